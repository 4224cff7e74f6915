// The page's timelapse: the session kept as the window keeps it (screen_history.h), and its
// frames handed to the page script (timelapse.js), which plays them onto a canvas of its own
// faster than real time and records that as a WebM video with the browser's MediaRecorder.
#pragma once

#include "hosts/common/shown/screen_history.h"

namespace tw {

struct Device;

namespace web {

// The kept session's frames up to `tick`, the screen now last, in the 4:3 shape the window shows
// (a video's pixels are square), then the end of the timelapse.
void HandOutTimelapse(const Device& dev, ScreenHistory& kept, long tick);

}  // namespace web
}  // namespace tw
