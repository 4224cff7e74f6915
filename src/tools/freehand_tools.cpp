// Pencil, Brush and Eraser: on every pass with the left button alone down they paint once at the
// pointer position of the pass. There is no stroke between passes.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {
namespace {

// The filled square of side 2 * brushSize + 1 centred on the pointer; the device clips it.
void PaintSquare(Editor& ed, Device& dev, int colour) {
  const int x = ed.mouseX;
  const int y = ed.mouseY;
  const int half = ed.brushSize;
  HidePointer(ed, dev);
  FillBox(dev, x - half, y - half, x + half, y + half, colour);
  ShowPointer(ed, dev);
}

}  // namespace

void PencilAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolPencil || ed.mouseButtons != 1) return;
  const int x = ed.mouseX;
  const int y = ed.mouseY;
  const int colour = ed.drawColour;
  HidePointer(ed, dev);
  SetPixel(dev, x, y, colour);
  ShowPointer(ed, dev);
}

void BrushAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolBrush || ed.mouseButtons != 1) return;
  PaintSquare(ed, dev, ed.drawColour);
}

void EraserAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolEraser || ed.mouseButtons != 1) return;
  PaintSquare(ed, dev, 0);
}

}  // namespace tw
