// The Text tool: a left click reads one line from the keyboard at the text cell nearest to the
// pointer, echoed in the drawing colour. The echoed characters stay on the screen as pixels; the
// line itself is not kept. While the line is typed the editor loop does not run.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/text_cell.h"
#include "tools/tools.h"

namespace tw {
namespace {

struct TextGeometry {
  int largestY;  // a larger y is lowered to it
  int rowDivisor;
};

const TextGeometry& GeometryFor(const EditionProfile& edition) {
  static constexpr TextGeometry k13{185, 8};
  static constexpr TextGeometry k12{425, 15};  // 15, not the cell height 16
  static constexpr TextGeometry k9{300, 13};   // 13, not the cell height 14
  return PerEdition(edition, k13, k12, k9);
}

// value / divisor rounded to the nearest integer, a half going to the even neighbour. Exact in
// integers, so it does not depend on the floating-point rounding mode.
int NearestQuotient(int value, int divisor) {
  int q = value / divisor;
  int r = value % divisor;
  if (r < 0) {  // floor division for negative values
    --q;
    r += divisor;
  }
  if (2 * r > divisor || (2 * r == divisor && q % 2 != 0)) ++q;
  return q;
}

}  // namespace

TextCell TextCellAt(const EditionProfile& edition, int x, int y) {
  const TextGeometry& g = GeometryFor(edition);
  if (y > g.largestY) y = g.largestY;
  return {NearestQuotient(y, g.rowDivisor), NearestQuotient(x, 8)};
}

void TextToolAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolText || ed.mouseButtons != 1) return;
  ed.pointX = ed.mouseX;
  ed.pointY = ed.mouseY;
  ed.pointColour = ed.drawColour;
  HidePointer(ed, dev);
  SetTextColour(dev, ed.pointColour);
  const int largestY = GeometryFor(dev.edition).largestY;
  if (ed.pointY > largestY) ed.pointY = static_cast<int16_t>(largestY);
  const TextCell cell = TextCellAt(dev.edition, ed.pointX, ed.pointY);
  // Row or column 0 fails here and the line is read where the cursor stands.
  MoveTextCursor(dev, cell.row, cell.col);
  ReadLine(dev, "", false);
  ShowPointer(ed, dev);
}

}  // namespace tw
