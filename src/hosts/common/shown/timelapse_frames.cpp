// Making a timelapse's frames: the rectangle of each look at the screen that differs from the
// last frame, scaled alone, its unchanged pixels transparent where a colour number is free.
#include "hosts/common/shown/timelapse_frames.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "hosts/common/shown/pointer_arrow.h"
#include "hosts/common/shown/screen_placement.h"

namespace tw {
namespace {

constexpr int kShownWidth = 640;
// The status bar's pointer read-out: the top text row's first cells (x, y and the colour, five
// cells each at the most).
constexpr int kReadoutCells = 16;

// Channel by channel, as flipping all bits of a colour does: 255 - c equals c ^ 0xFF for a byte.
Rgb Inverse(const Rgb& c) {
  return {static_cast<uint8_t>(255 - c[0]), static_cast<uint8_t>(255 - c[1]),
          static_cast<uint8_t>(255 - c[2])};
}

ScreenBox ArrowBox(const PointerAt& pointer) {
  return {pointer.x, pointer.y, pointer.x + kArrowSize - 1, pointer.y + kArrowSize - 1};
}

// The arrow over the screen at its hot spot, in the colours the arrow's masks make of those
// under it (the nearest the palette has).
void DrawArrow(const FrameSequence& s, const PointerAt& pointer, int width, int height,
               std::vector<uint8_t>& screen) {
  // The two masks give four cases: a cleared screen bit makes the pixel black, or white if the
  // cursor bit is set too; a kept one stays as it is, or turns to its inverse if the cursor bit is
  // set. Parts of the arrow off the screen are skipped.
  for (int r = 0; r < kArrowSize; ++r) {
    const int y = pointer.y + r;
    if (y < 0 || y >= height) continue;
    for (int c = 0; c < kArrowSize; ++c) {
      const int x = pointer.x + c;
      if (x < 0 || x >= width) continue;
      const uint16_t bit = ArrowBit(c);
      const bool keep = (kArrowScreenMask[static_cast<size_t>(r)] & bit) != 0;
      const bool flip = (kArrowCursorMask[static_cast<size_t>(r)] & bit) != 0;
      uint8_t& p = screen[static_cast<size_t>(y) * width + x];
      if (!keep)
        p = static_cast<uint8_t>(flip ? s.white : s.black);
      else if (flip)
        p = s.inverted[p];
    }
  }
}

// The screen to frame: as it is, or with the pointer over it.
std::span<const uint8_t> WithPointer(FrameSequence& s, std::span<const uint8_t> screen,
                                     const PointerAt& pointer) {
  if (!s.options.pointer || !pointer.shown) return screen;
  s.next.assign(screen.begin(), screen.end());
  DrawArrow(s, pointer, s.edition.width, s.edition.height, s.next);
  return s.next;
}

// The smallest box inside `region` holding every pixel where a and b differ (empty when none).
ScreenBox ChangedBox(std::span<const uint8_t> a, std::span<const uint8_t> b, int width, int height,
                     ScreenBox region) {
  region.left = std::max(region.left, 0);
  region.top = std::max(region.top, 0);
  region.right = std::min(region.right, width - 1);
  region.bottom = std::min(region.bottom, height - 1);
  ScreenBox box;
  if (region.Empty()) return box;
  const size_t length = static_cast<size_t>(region.right - region.left + 1);
  for (int y = region.top; y <= region.bottom; ++y) {
    const uint8_t* ra = &a[static_cast<size_t>(y) * width];
    const uint8_t* rb = &b[static_cast<size_t>(y) * width];
    if (std::memcmp(ra + region.left, rb + region.left, length) == 0) continue;
    int l = region.left;
    while (ra[l] == rb[l]) ++l;
    int r = region.right;
    while (ra[r] == rb[r]) --r;
    box.Add({l, y, r, y});
  }
  return box;
}

// The image's rows made from the screen rows top to bottom: shown row oy is screen row
// oy * height / shown height.
std::pair<int, int> ImageRows(const FrameSequence& s, int top, int bottom) {
  const long h = s.edition.height, shown = s.size.height;
  return {static_cast<int>((top * shown + h - 1) / h),
          static_cast<int>(((bottom + 1) * shown - 1) / h)};
}

// The lowest colour number the frame's changed pixels do not use, or -1.
int FreeColour(const std::array<bool, 256>& used, int tableColours) {
  for (int i = 0; i < tableColours; ++i)
    if (!used[static_cast<size_t>(i)]) return i;
  return -1;
}

// The colour numbers that the box's changed pixels take, and whether any pixel stays.
bool ColoursOfChange(const FrameSequence& s, std::span<const uint8_t> source, const ScreenBox& box,
                     std::array<bool, 256>& used) {
  bool anySame = false;
  for (int y = box.top; y <= box.bottom; ++y) {
    const size_t at = static_cast<size_t>(y) * s.edition.width;
    for (int x = box.left; x <= box.right; ++x) {
      const uint8_t v = source[at + x];
      const bool same = s.framed[at + x] == v;
      anySame |= same;
      used[v] |= !same;
    }
  }
  return anySame;
}

// The frame's pixels for screen row y of the box, each repeated `factor` times across: the new
// colour, or the transparent one where the pixel stays as it was.
void FrameRow(FrameSequence& s, std::span<const uint8_t> source, const ScreenBox& box, int y,
              int factor, int transparent) {
  const size_t at = static_cast<size_t>(y) * s.edition.width + box.left;
  const uint8_t* from = &source[at];
  const uint8_t* before = &s.framed[at];
  const int pixels = box.right - box.left + 1;
  s.row.resize(static_cast<size_t>(pixels) * factor);
  uint8_t* out = s.row.data();
  const auto t = static_cast<uint8_t>(transparent);
  for (int x = 0; x < pixels; ++x) {
    const uint8_t v = transparent >= 0 && before[x] == from[x] ? t : from[x];
    if (factor == 1)
      out[x] = v;
    else
      std::fill_n(out + static_cast<size_t>(x) * factor, factor, v);
  }
}

// The frame of the box of the screen: its image rectangle scaled from `source`, each screen row
// once, the pixels that stay as they were transparent when a colour number is free for it; the
// framed screen takes the new pixels.
TimelapseFrame FrameOf(FrameSequence& s, std::span<const uint8_t> source, const ScreenBox& box,
                       bool transparency = true) {
  const int w = s.edition.width, factor = s.size.width / w;
  const auto [firstRow, lastRow] = ImageRows(s, box.top, box.bottom);
  TimelapseFrame frame{box.left * factor,
                       firstRow,
                       (box.right - box.left + 1) * factor,
                       lastRow - firstRow + 1,
                       {},
                       0,
                       -1};
  std::array<bool, 256> used{};
  if (transparency && ColoursOfChange(s, source, box, used))
    frame.transparent = FreeColour(used, s.tableColours);
  const size_t rowLength = static_cast<size_t>(frame.width);
  frame.pixels.resize(rowLength * frame.height);
  int made = -1;  // the screen row in s.row
  for (int row = 0; row < frame.height; ++row) {
    const int y =
        static_cast<int>(static_cast<long>(firstRow + row) * s.edition.height / s.size.height);
    if (y != made) FrameRow(s, source, box, y, factor, frame.transparent);
    made = y;
    std::memcpy(&frame.pixels[static_cast<size_t>(row) * rowLength], s.row.data(), rowLength);
  }
  for (int y = box.top; y <= box.bottom; ++y) {
    const size_t at = static_cast<size_t>(y) * w + box.left;
    std::memcpy(&s.framed[at], &source[at], static_cast<size_t>(box.right - box.left + 1));
  }
  return frame;
}

// A frame is held back until the next one is known, since its time may still grow while the screen
// stays the same.
void PutPending(FrameSequence& s) {
  if (!s.pending) return;
  s.put(*s.pending);
  ++s.framesPut;
  s.pending.reset();
}

// A new frame, after the one before is put out.
void Begin(FrameSequence& s, TimelapseFrame frame, int centiseconds) {
  PutPending(s);
  frame.centiseconds = centiseconds;
  s.pending = std::move(frame);
}

// The first frame: the whole image, every pixel given.
void FirstFrame(FrameSequence& s, std::span<const uint8_t> source, int centiseconds) {
  s.framed.assign(source.begin(), source.end());
  Begin(s, FrameOf(s, source, {0, 0, s.edition.width - 1, s.edition.height - 1}, false),
        centiseconds);
}

// The image's top left pixel, as the last frame left it.
uint8_t UnchangedPixel(const FrameSequence& s) {
  return s.framed[0];
}

}  // namespace

ImageSize TimelapseImageSize(const EditionProfile& edition, bool shown) {
  if (!shown) return {edition.width, edition.height};
  // Rounded up to a whole factor: a width of 320 gives 2 and 640 gives 1. ShownSize then adds the
  // 4:3 stretch, so 320x200 becomes 640x480.
  const int factor = std::max(1, (kShownWidth + edition.width - 1) / edition.width);
  const Shown size = ShownSize(edition, false, factor);
  return {size.width, size.height};
}

int TimelapseTableColours(size_t paletteColours) {
  int count = 2;
  while (static_cast<size_t>(count) < paletteColours) count *= 2;
  return count;
}

FrameSequence::FrameSequence(const EditionProfile& e, std::vector<Rgb> colours,
                             const TimelapseOptions& o, PutFrame p)
    : edition(e),
      palette(std::move(colours)),
      options(o),
      put(std::move(p)),
      size(TimelapseImageSize(e, o.shown)),
      tableColours(std::min(256, TimelapseTableColours(palette.size()))) {
  black = NearestColour(palette, Rgb{0, 0, 0});
  white = NearestColour(palette, Rgb{255, 255, 255});
  for (size_t i = 0; i < palette.size(); ++i)
    inverted[i] = static_cast<uint8_t>(NearestColour(palette, Inverse(palette[i])));
}

void AddTimelapseTime(FrameSequence& s, int centiseconds) {
  if (!s.pending) return;
  // The time grows, up to what one frame can hold; then a frame of one unchanged pixel.
  const int room = kLongestFrameCentiseconds - s.pending->centiseconds;
  s.pending->centiseconds += std::min(room, centiseconds);
  centiseconds -= std::min(room, centiseconds);
  if (centiseconds == 0) return;
  Begin(s, TimelapseFrame{0, 0, 1, 1, {UnchangedPixel(s)}, 0, -1}, 0);
  AddTimelapseTime(s, centiseconds);
}

void AddTimelapseScreen(FrameSequence& s, std::span<const uint8_t> screen, const PointerAt& pointer,
                        int centiseconds, const ScreenBox* changed) {
  const std::span<const uint8_t> source = WithPointer(s, screen, pointer);
  if (s.framed.empty()) {
    FirstFrame(s, source, centiseconds);
    s.framedPointer = pointer;
    return;
  }
  ScreenBox region =
      changed ? *changed : ScreenBox{0, 0, s.edition.width - 1, s.edition.height - 1};
  if (s.options.pointer && !(pointer == s.framedPointer)) {
    if (s.framedPointer.shown) region.Add(ArrowBox(s.framedPointer));
    if (pointer.shown) region.Add(ArrowBox(pointer));
  }
  s.framedPointer = pointer;
  const ScreenBox box = ChangedBox(s.framed, source, s.edition.width, s.edition.height, region);
  if (box.Empty()) {
    AddTimelapseTime(s, centiseconds);
    return;
  }
  Begin(s, FrameOf(s, source, box), centiseconds);
}

void FinishTimelapse(FrameSequence& s) {
  PutPending(s);
}

std::vector<long> TicksOfWork(const ScreenHistory& history, const EditionProfile& edition,
                              bool pointer) {
  const int readoutRight = kReadoutCells * edition.cellWidth;
  std::vector<long> ticks;
  PointerAt before = history.startPointer;
  for (const ScreenChange& change : history.changes) {
    bool work = pointer && !(change.pointer == before) && (change.pointer.shown || before.shown);
    for (size_t i = 0; i < change.runs.size() && !work; ++i) {
      const ScreenRun& run = change.runs[i];
      work = run.y >= edition.cellHeight || run.x + run.length > readoutRight;
    }
    before = change.pointer;
    if (work) ticks.push_back(change.tick);
  }
  return ticks;
}

bool TimelapseOfHistory(FrameSequence& sequence, const ScreenHistory& history, long endTick,
                        const std::function<bool()>& stop) {
  if (history.startTick < 0) return true;
  const std::vector<long> work = TicksOfWork(history, sequence.edition, sequence.options.pointer);
  const std::vector<PlannedFrame> plan =
      PlanTimelapse(history.startTick, endTick, work, history.keepEvery, sequence.options.seconds);
  HistoryCursor cursor = StartOfHistory(history);
  for (const PlannedFrame& planned : plan) {
    if (stop && stop()) return false;
    const size_t before = cursor.next;
    AdvanceTo(cursor, planned.tick);
    if (sequence.framed.empty() || cursor.next != before) {
      AddTimelapseScreen(sequence, cursor.pixels, cursor.pointer, planned.centiseconds,
                         &cursor.changed);
      cursor.changed = {};
    } else {
      AddTimelapseTime(sequence, planned.centiseconds);
    }
  }
  FinishTimelapse(sequence);
  return true;
}

}  // namespace tw
