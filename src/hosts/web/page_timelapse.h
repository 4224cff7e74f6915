// The page's timelapse: the session kept as the window keeps it (screen_history.h), and its
// frames, planned as the window's Ctrl+F6 plans them, handed to the page script (timelapse.js),
// which writes them as an animated GIF in the edition's palette.
#pragma once

#include "hosts/common/shown/screen_history.h"

namespace tw {

struct Device;

namespace web {

// The kept session's frames up to `tick`, the screen now last, in the 4:3 shape the window shows,
// then the end of the timelapse.
void HandOutTimelapse(const Device& dev, ScreenHistory& kept, long tick);

}  // namespace web
}  // namespace tw
