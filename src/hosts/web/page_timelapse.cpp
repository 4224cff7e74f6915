// The timelapse's frames to the page script, one call each, then one for the end.
#include "hosts/web/page_timelapse.h"

#include <emscripten.h>

#include <string>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/screenshot_names.h"
#include "hosts/common/shown/timelapse_frames.h"
#include "hosts/web/page_contract.h"

namespace tw::web {
namespace {

// clang-format off
TINTWELL_PAGE_JS(void, JsTimelapseFrame, timelapseFrame, (int left, int top, int width, int height,
                 const uint8_t* pixels, int centiseconds, int transparent), {
  timelapseFrame(left, top, width, height, HEAPU8.slice(pixels, pixels + width * height),
                 centiseconds, transparent);
});

TINTWELL_PAGE_JS(void, JsTimelapseDone, timelapseDone, (int width, int height,
                 const uint8_t* palette, int colours, const char* name), {
  timelapseDone(width, height, HEAPU8.slice(palette, palette + 3 * colours), UTF8ToString(name));
});
// clang-format on

}  // namespace

void HandOutTimelapse(const Device& dev, ScreenHistory& kept, long tick) {
  KeepScreen(kept, dev, tick);  // the last frame is the screen now
  const std::vector<Rgb> palette = EditionPalette(dev);
  const TimelapseOptions options;  // the window's 4:3 shape, no pointer, as Ctrl+F6 by default
  FrameSequence sequence(dev.edition, palette, options, [](const TimelapseFrame& frame) {
    JsTimelapseFrame(frame.left, frame.top, frame.width, frame.height, frame.pixels.data(),
                     frame.centiseconds, frame.transparent);
  });
  TimelapseOfHistory(sequence, kept, tick);
  std::vector<uint8_t> colours;
  for (const Rgb& c : palette) colours.insert(colours.end(), c.begin(), c.end());
  const ImageSize size = TimelapseImageSize(dev.edition, options.shown);
  std::string name = TimelapseName(dev.edition, 1);
  name = name.substr(0, name.find("-0001")) + ".gif";
  JsTimelapseDone(size.width, size.height, colours.data(), static_cast<int>(palette.size()),
                  name.c_str());
}

}  // namespace tw::web
