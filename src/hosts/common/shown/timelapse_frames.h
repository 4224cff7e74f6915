// A timelapse's frames, from the screens it looks at: each screen as an image of colour numbers
// in the edition's palette (the raw screen, or the 4:3 shape the window shows with whole rows
// repeated, the pointer over it if asked for), then only the rectangle that changed since the
// last frame. A screen that shows the same as the frame before adds its time to that frame, so a
// stretch with no change is one frame. Nothing here knows the file format.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/screen_history.h"
#include "hosts/common/shown/timelapse_plan.h"

namespace tw {

// The longest time one frame can hold (a GIF's delay is 16 bits of centiseconds); a longer
// stretch with no change goes on in a frame of one unchanged pixel.
inline constexpr int kLongestFrameCentiseconds = 65535;

// The size of a timelapse's images: the screen's, or the 4:3 shape the window shows at the
// smallest whole factor that makes it at least 640 wide (640 x 480 for every edition).
struct ImageSize {
  int width;
  int height;
};
ImageSize TimelapseImageSize(const EditionProfile& edition, bool shown);

// A frame: its rectangle of the image, its pixels row by row, and how long it shows.
struct TimelapseFrame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> pixels;
  int centiseconds = 0;
};

using PutFrame = std::function<void(const TimelapseFrame& frame)>;

struct FrameSequence {
  FrameSequence(const EditionProfile& edition, std::vector<Rgb> palette,
                const TimelapseOptions& options, PutFrame put);

  const EditionProfile& edition;
  std::vector<Rgb> palette;
  TimelapseOptions options;
  PutFrame put;
  ImageSize size;
  // What the pointer's edge and inside turn each colour into (by the arrow's masks).
  int black = 0, white = 0;
  std::array<uint8_t, 256> inverted{};
  std::vector<uint8_t> screen;            // the screen with the pointer over it
  std::vector<uint8_t> image;             // the image being made
  std::vector<uint8_t> shown;             // the image of the last frame
  std::optional<TimelapseFrame> pending;  // the last frame, while its time may still grow
  long framesPut = 0;
};

// One look at the screen (width x height of the edition) with the pointer, shown for
// `centiseconds`.
void AddTimelapseScreen(FrameSequence& sequence, std::span<const uint8_t> screen,
                        const PointerAt& pointer, int centiseconds);
// Puts the last frame out.
void FinishTimelapse(FrameSequence& sequence);

// The whole kept session as a timelapse up to `endTick`: the plan's frames from the history, then
// the screen as last kept held for 3 seconds; then the last frame is put out.
void TimelapseOfHistory(FrameSequence& sequence, const ScreenHistory& history, long endTick);

}  // namespace tw
