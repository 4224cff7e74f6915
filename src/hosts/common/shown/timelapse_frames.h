// A timelapse's frames, from the screens it looks at: each screen as an image of colour numbers
// in the edition's palette (the 4:3 shape the window shows with whole rows repeated, or the raw
// screen, the pointer over it if asked for), then only the rectangle that changed since the last
// frame, scaled once for that rectangle alone, with the pixels in it that did not change left
// transparent. A screen that shows the same as the frame before adds its time to that frame, so
// a stretch with no change is one frame. Nothing here knows the file format.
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

// The colours a frame can name: the palette's count rounded up to a power of two (a GIF's
// colour table), at least 2.
int TimelapseTableColours(size_t paletteColours);

// A frame: its rectangle of the image, its pixels row by row, how long it shows, and the colour
// number that stands for "as the frame before" (-1 when every pixel is given).
struct TimelapseFrame {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> pixels;
  int centiseconds = 0;
  int transparent = -1;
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
  int tableColours;
  // What the pointer's edge and inside turn each colour into (by the arrow's masks).
  int black = 0, white = 0;
  std::array<uint8_t, 256> inverted{};
  std::vector<uint8_t> framed;            // the screen of the last frame, the pointer over it
  PointerAt framedPointer;                // the pointer as the last frame drew it
  std::vector<uint8_t> next;              // the screen being looked at with the pointer over it
  std::vector<uint8_t> row;               // a row of the frame being made
  std::optional<TimelapseFrame> pending;  // the last frame, while its time may still grow
  long framesPut = 0;
};

// One look at the screen (width x height of the edition) with the pointer, shown for
// `centiseconds`. `changed`, when given, holds every pixel that may differ from the last look.
void AddTimelapseScreen(FrameSequence& sequence, std::span<const uint8_t> screen,
                        const PointerAt& pointer, int centiseconds,
                        const ScreenBox* changed = nullptr);
// The last frame shows longer: the same screen looked at again.
void AddTimelapseTime(FrameSequence& sequence, int centiseconds);
// Puts the last frame out.
void FinishTimelapse(FrameSequence& sequence);

// The ticks of the kept changes that are work: those that change the screen outside the status
// bar's pointer read-out, and, when the timelapse draws the pointer, those that move it.
std::vector<long> TicksOfWork(const ScreenHistory& history, const EditionProfile& edition,
                              bool pointer);

// The whole kept session as a timelapse up to `endTick`, planned from its work (timelapse_plan.h),
// the screen as last kept last; then the last frame is put out. False, with the frames left
// unfinished, once `stop` (asked before each frame) says to stop.
bool TimelapseOfHistory(FrameSequence& sequence, const ScreenHistory& history, long endTick,
                        const std::function<bool()>& stop = nullptr);

}  // namespace tw
