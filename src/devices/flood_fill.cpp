// Flood fill: every pixel 4-connected to the seed that is not in the border colour gets the paint
// colour. Pixels that already have the paint colour are painted through like any other, so the
// fill keeps marks of the pixels still open (fill_marks.h) and works on them alone: span by
// span, with a stack of spans still to look at, never recursing and allocating nothing per
// pixel. The screen is painted once at the end, where the fill closed marks.
#include <vector>

#include "devices/device.h"
#include "devices/fill_marks.h"

namespace tw {

namespace {

// A run reached by the fill on row y, from left to right; the row y + dir still has to be looked
// at between left and right.
struct Span {
  int left;
  int right;
  int y;
  int dir;
};

// Looks at the row beyond s and closes every open run that touches it. A run that sticks out
// past the span's ends may turn back (a U bend), so the row behind it is looked at there. The
// span that goes on from the last run found is not pushed but given back in `next`, and the
// fill follows it at once: down a corridor the fill then goes row after row without the stack.
// The closed rows beyond the screen end every such walk.
bool Scan(FillMarks& marks, std::vector<Span>& pending, const Span& s, Span& next) {
  const int y = s.y + s.dir;
  MarkRow row{marks.Row(y)};
  int x = row.NextOpen(s.left, s.right);
  if (x > s.right) return false;
  // Only a run through the span's first pixel can begin before it.
  int left = x == s.left ? row.LeftEnd(x) : x;
  for (;;) {
    const int right = row.RightEnd(x);
    row.Close(left, right);
    if (left < s.left) pending.push_back({left, s.left - 1, y, -s.dir});
    if (right > s.right) pending.push_back({s.right + 1, right, y, -s.dir});
    x = right + 2;  // right + 1 is closed
    if (x <= s.right) x = row.NextOpen(x, s.right);
    if (x > s.right) {
      next = {left, right, y, s.dir};
      return true;
    }
    pending.push_back({left, right, y, s.dir});
    left = x;
  }
}

}  // namespace

void FloodFill(Device& dev, int x, int y, int paint, int border) {
  StepBoundary(dev);
  if (!OnScreen(dev, x, y)) return;
  const uint8_t borderColour = ScreenColour(dev, border);
  if (dev.pixels[static_cast<size_t>(y) * static_cast<size_t>(dev.width) +
                 static_cast<size_t>(x)] == borderColour) {
    return;
  }
  FillMarks marks(dev, borderColour);
  const FillMarks before = marks;
  std::vector<Span> pending;
  pending.reserve(256);
  MarkRow seedRow{marks.Row(y)};
  const int left = seedRow.LeftEnd(x), right = seedRow.RightEnd(x);
  seedRow.Close(left, right);
  pending.push_back({left, right, y, 1});
  pending.push_back({left, right, y, -1});
  while (!pending.empty()) {
    Span s = pending.back();
    pending.pop_back();
    Span next;
    while (Scan(marks, pending, s, next)) s = next;
  }
  PaintClosedMarks(dev, before, marks, ScreenColour(dev, paint));
}

}  // namespace tw
