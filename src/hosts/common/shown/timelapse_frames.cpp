// Making a timelapse's frames: the image of each look at the screen, compared with the last frame.
#include "hosts/common/shown/timelapse_frames.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "hosts/common/shown/pointer_arrow.h"
#include "hosts/common/shown/screen_placement.h"

namespace tw {
namespace {

constexpr int kShownWidth = 640;

// Channel by channel, as flipping all bits of a colour does: 255 - c equals c ^ 0xFF for a byte.
Rgb Inverse(const Rgb& c) {
  return {static_cast<uint8_t>(255 - c[0]), static_cast<uint8_t>(255 - c[1]),
          static_cast<uint8_t>(255 - c[2])};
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

// The image of the screen (with the pointer, when asked for) at the sequence's size.
void MakeImage(FrameSequence& s, std::span<const uint8_t> screen, const PointerAt& pointer) {
  const int w = s.edition.width, h = s.edition.height;
  std::span<const uint8_t> source = screen;
  if (s.options.pointer && pointer.shown) {
    // The arrow goes onto a copy, because the caller's pixels are the ones later changes are
    // applied to, and an arrow drawn there would stay behind as a trail.
    s.screen.assign(screen.begin(), screen.end());
    DrawArrow(s, pointer, w, h, s.screen);
    source = s.screen;
  }
  s.image.resize(static_cast<size_t>(s.size.width) * s.size.height);
  if (!s.options.shown) {
    std::copy(source.begin(), source.end(), s.image.begin());
    return;
  }
  // Whole rows repeated: shown row y is screen row y * h / height; each pixel repeated across.
  const int factor = s.size.width / w;
  for (int y = 0; y < s.size.height; ++y) {
    // The division has to come before the multiplication by w, so that the offset lands on the
    // start of a row. For 320x200 shown at 640x480, y = 3 gives 3 * 200 / 480 = 1, then 1 * 320.
    const uint8_t* from = &source[static_cast<size_t>(y) * h / s.size.height * w];
    uint8_t* out = &s.image[static_cast<size_t>(y) * s.size.width];
    for (int x = 0; x < w; ++x) std::fill_n(out + static_cast<size_t>(x) * factor, factor, from[x]);
  }
}

// The smallest rectangle holding every pixel where a and b differ; false when none does.
bool ChangedRectangle(std::span<const uint8_t> a, std::span<const uint8_t> b, ImageSize size,
                      TimelapseFrame& frame) {
  // left and right start beyond the opposite edges, so the first differing row sets both.
  int top = -1, bottom = -1, left = size.width, right = -1;
  for (int y = 0; y < size.height; ++y) {
    const uint8_t* ra = &a[static_cast<size_t>(y) * size.width];
    const uint8_t* rb = &b[static_cast<size_t>(y) * size.width];
    // Rows that are equal must be skipped here: the two scans below have no bound of their own and
    // stop only because the row holds a differing pixel.
    if (std::memcmp(ra, rb, static_cast<size_t>(size.width)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int l = 0;
    while (ra[l] == rb[l]) ++l;
    int r = size.width - 1;
    while (ra[r] == rb[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return false;
  frame.left = left;
  frame.top = top;
  frame.width = right - left + 1;
  frame.height = bottom - top + 1;
  return true;
}

void CutOut(std::span<const uint8_t> image, ImageSize size, TimelapseFrame& frame) {
  frame.pixels.resize(static_cast<size_t>(frame.width) * frame.height);
  for (int y = 0; y < frame.height; ++y) {
    std::memcpy(&frame.pixels[static_cast<size_t>(y) * frame.width],
                &image[static_cast<size_t>(frame.top + y) * size.width + frame.left],
                static_cast<size_t>(frame.width));
  }
}

// A frame is held back until the next one is known, since its time may still grow while the screen
// stays the same.
void PutPending(FrameSequence& s) {
  if (!s.pending) return;
  s.put(*s.pending);
  ++s.framesPut;
  s.pending.reset();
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

FrameSequence::FrameSequence(const EditionProfile& e, std::vector<Rgb> colours,
                             const TimelapseOptions& o, PutFrame p)
    : edition(e),
      palette(std::move(colours)),
      options(o),
      put(std::move(p)),
      size(TimelapseImageSize(e, o.shown)) {
  // The colours the arrow needs are looked up once here, so drawing it takes one table read per
  // pixel instead of a palette search.
  black = NearestColour(palette, Rgb{0, 0, 0});
  white = NearestColour(palette, Rgb{255, 255, 255});
  for (size_t i = 0; i < palette.size(); ++i)
    inverted[i] = static_cast<uint8_t>(NearestColour(palette, Inverse(palette[i])));
}

// s.shown holds the image as the frames so far leave it, and the new image is compared with that.
// Once it is filled a frame is pending, which the unchanged case relies on, so no screen may be
// added after FinishTimelapse has emptied s.pending.
void AddTimelapseScreen(FrameSequence& s, std::span<const uint8_t> screen, const PointerAt& pointer,
                        int centiseconds) {
  MakeImage(s, screen, pointer);
  TimelapseFrame frame;
  if (s.shown.empty()) {
    frame = {0, 0, s.size.width, s.size.height, {}, 0};
  } else if (!ChangedRectangle(s.shown, s.image, s.size, frame)) {
    // The same as the last frame: its time grows, up to what one frame can hold.
    const int room = kLongestFrameCentiseconds - s.pending->centiseconds;
    // With room for 30 and 100 to add, the pending frame takes 30 and 70 remain for a new frame.
    s.pending->centiseconds += std::min(room, centiseconds);
    centiseconds -= std::min(room, centiseconds);
    if (centiseconds == 0) return;
    // The time left over needs a frame of its own, so a single pixel is repeated in place, which
    // changes nothing on the picture.
    frame = {0, 0, 1, 1, {}, 0};
  }
  // The earlier frame must go out before s.pending is overwritten below, which also keeps the
  // frames in order.
  PutPending(s);
  CutOut(s.image, s.size, frame);
  frame.centiseconds = centiseconds;
  s.pending = std::move(frame);
  // The new image becomes the one to compare with; the old buffer is reused, as MakeImage
  // overwrites all of it.
  std::swap(s.shown, s.image);
}

void FinishTimelapse(FrameSequence& s) {
  PutPending(s);
}

// The cursor moves only forward, so the planned looks are taken in rising order and the end comes
// last. A history that never kept a screen puts no frames.
void TimelapseOfHistory(FrameSequence& sequence, const ScreenHistory& history, long endTick) {
  if (history.startTick < 0) return;
  const TimelapsePlan plan = PlanTimelapse(history.startTick, endTick, sequence.options.seconds);
  HistoryCursor cursor = StartOfHistory(history);
  for (long i = 0; i < plan.frames; ++i) {
    AdvanceTo(cursor, SampleTick(plan, i));
    AddTimelapseScreen(sequence, cursor.pixels, cursor.pointer, kTimelapseFrameCentiseconds);
  }
  AdvanceTo(cursor, endTick);
  // The closing look has its own, separate time. If nothing changed since the last planned look,
  // that time is added to the pending frame as far as it has room.
  AddTimelapseScreen(sequence, cursor.pixels, cursor.pointer, kTimelapseLastFrameCentiseconds);
  FinishTimelapse(sequence);
}

}  // namespace tw
