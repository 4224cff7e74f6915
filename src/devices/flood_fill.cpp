// Flood fill: every pixel 4-connected to the seed that is not in the border colour gets the paint
// colour. Pixels that already have the paint colour are painted through like any other, so the
// fill keeps marks of the pixels still open (fill_marks.h) and works on them alone: span by
// span, with a stack of spans still to look at, never recursing and allocating nothing per
// pixel. The screen is painted once at the end, where the fill closed marks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devices/device.h"
#include "devices/fill_marks.h"

namespace tw {

namespace {

// Pixels of a row from left to right that the fill has reached; the row `step` words of marks
// on (one row up or down) still has to be looked at between left and right. The pixels just
// outside a span on its own row are closed.
struct Span {
  uint64_t* row;  // the marks of the span's own row
  std::ptrdiff_t step;
  int left;
  int right;
};

// The spans still to look at, last in first out. Pushing is inline and checks for room only
// against the end of the storage; the storage grows out of line.
class SpanStack {
 public:
  SpanStack() : storage_(256), top_(storage_.data()), end_(top_ + storage_.size()) {}

  bool Empty() const { return top_ == storage_.data(); }
  Span Pop() { return *--top_; }
  void Push(const Span& s) {
    if (top_ == end_) [[unlikely]]
      Grow();
    *top_++ = s;
  }

 private:
  [[gnu::noinline]] void Grow() {
    const size_t used = storage_.size();
    storage_.resize(2 * used);
    top_ = storage_.data() + used;
    end_ = storage_.data() + storage_.size();
  }

  std::vector<Span> storage_;
  Span* top_;
  Span* end_;
};

// Follows a straight corridor: while the row ahead is open from s.left to s.right and closed
// just outside them, its run is s again one row on, and it touches nothing else. Gives back the
// span on the last row closed. Looks only at corridors whose sides lie in one word of marks.
Span Corridor(Span s) {
  const int first = s.left - 1, last = s.right + 1;
  if (MarkRow::Word(first) != MarkRow::Word(last)) return s;  // the word of -1 is word -1
  const uint64_t window =
      (~uint64_t{0} >> (63 - MarkRow::Bit(last))) & (~uint64_t{0} << MarkRow::Bit(first));
  const uint64_t run =
      window & ~(uint64_t{1} << MarkRow::Bit(first)) & ~(uint64_t{1} << MarkRow::Bit(last));
  uint64_t* word = s.row + s.step + MarkRow::Word(first);
  while ((*word & window) == run) {
    *word &= ~run;
    word += s.step;
    s.row += s.step;
  }
  return s;
}

// Looks at the row beyond s and closes every open run that touches it. A run that sticks out
// past the span's ends may turn back (a U bend), so the row behind it is looked at there. The
// span that goes on from the last run found is not pushed but given back in `next`, and the
// fill follows it at once: down a corridor the fill then goes row after row without the stack.
// The closed rows beyond the screen end every such walk.
bool Scan(SpanStack& pending, const Span& s, Span& next) {
  MarkRow row{s.row + s.step};
  const MarkRow back{s.row};
  int x = row.NextOpen(s.left, s.right);
  if (x > s.right) return false;
  const MarkRow ahead{row.bits + s.step};  // this row is on the screen: it has an open pixel
  // Only a run through the span's first pixel can begin before it; asking every first run costs
  // less than telling the two cases apart.
  int left = row.LeftEnd(x);
  for (;;) {
    const int right = row.RightEnd(x);
    row.Close(left, right);
    // The pixels just outside s on its own row are closed, so the row behind is looked at only
    // from two pixels outside s on.
    if (left < s.left - 1 && back.AnyOpen(left, s.left - 2)) {
      pending.Push({row.bits, -s.step, left, s.left - 2});
    }
    if (right > s.right + 1 && back.AnyOpen(s.right + 2, right)) {
      pending.Push({row.bits, -s.step, s.right + 2, right});
    }
    x = right + 2;  // right + 1 is closed
    if (x <= s.right) x = row.NextOpen(x, s.right);
    if (x > s.right) {
      next = {row.bits, s.step, left, right};
      return true;
    }
    if (ahead.AnyOpen(left, right)) pending.Push({row.bits, s.step, left, right});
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
  SpanStack pending;
  MarkRow seedRow{marks.Row(y)};
  const int left = seedRow.LeftEnd(x), right = seedRow.RightEnd(x);
  seedRow.Close(left, right);
  const auto down = static_cast<std::ptrdiff_t>(marks.wordsPerRow);
  pending.Push({seedRow.bits, down, left, right});
  pending.Push({seedRow.bits, -down, left, right});
  while (!pending.Empty()) {
    Span s = pending.Pop();
    Span next;
    for (;;) {
      s = Corridor(s);
      if (!Scan(pending, s, next)) break;
      s = next;
    }
  }
  PaintClosedMarks(dev, before, marks, ScreenColour(dev, paint));
}

}  // namespace tw
