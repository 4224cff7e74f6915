// The window's own session, kept for a timelapse from its start: the screen as it changed, looked
// at once a timelapse frame at real time (every 50 ticks) to begin with, within the history's
// bound (64 MB: the looks are thinned as the session grows, and a session that still does not
// fit keeps its most recent part). Ctrl+F6 writes it as TINT12-timelapse-0001.gif (the next free
// number) beside the screenshots. Nothing here calls SDL.
#pragma once

#include <string>

#include "hosts/common/screen_history.h"
#include "hosts/common/timelapse_plan.h"

namespace tw {

struct Device;

namespace window {

struct KeptSession {
  ScreenHistory history{kTicksPerTimelapseFrameAtRealTime};
  TimelapseOptions options;  // --timelapse-seconds, --timelapse-pointer, --timelapse-shown
  long tick = 0;             // ticks so far
  int nextNumber = 1;        // the timelapse number tried first
};

// At every tick, with the screen as the program left it.
void KeepSessionTick(KeptSession& kept, const Device& dev);

// The session up to now as a GIF under the first free name; the notice for the title ("saved
// TINT12-timelapse-0001.gif", or why it could not be, which also goes to standard error).
std::string SaveKeptTimelapse(KeptSession& kept, const Device& dev);

}  // namespace window
}  // namespace tw
