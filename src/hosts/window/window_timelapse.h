// The window's own session, kept for a timelapse from its start: the screen as it changed, looked
// at once a timelapse frame at real time (every 50 ticks) to begin with, within the history's
// bound (64 MB: the looks are thinned as the session grows, and a session that still does not
// fit keeps its most recent part). Ctrl+F6 writes it as TINT12-timelapse-0001.gif (the next free
// number) beside the screenshots, on a thread of its own from a copy of what is kept, so the
// program goes on meanwhile; the title says so when it is done. Closing the window waits for one
// still being written; after a signal it is stopped within a frame (stopWriting) and its partial
// file removed, so the program ends at once. Nothing here calls SDL.
#pragma once

#include <atomic>
#include <future>
#include <string>

#include "hosts/common/shown/screen_history.h"
#include "hosts/common/shown/timelapse_plan.h"

namespace tw {

struct Device;

namespace window {

// A timelapse written: the notice for the title, and the number to try next.
struct WrittenTimelapse {
  std::string notice;
  int nextNumber = 1;
};

struct KeptSession {
  KeptSession() = default;
  KeptSession(const KeptSession&) = delete;
  KeptSession& operator=(const KeptSession&) = delete;
  ~KeptSession();  // waits for a timelapse being written (or stopped)

  ScreenHistory history{kTicksPerTimelapseFrameAtRealTime};
  TimelapseOptions options;  // --timelapse-seconds, --timelapse-pointer, --timelapse-shown
  long tick = 0;             // ticks so far
  int nextNumber = 1;        // the timelapse number tried first
  std::future<WrittenTimelapse> writing;  // the one being written
  std::atomic<bool> stopWriting{false};   // set: the one being written stops, leaving nothing
};

// At every tick, with the screen as the program left it.
void KeepSessionTick(KeptSession& kept, const Device& dev);

// Ctrl+F6: starts writing the session up to now, the screen now last. The notice to show at once:
// nothing, or that one is still being written (then no other is started).
std::string StartKeptTimelapse(KeptSession& kept, const Device& dev);

// At every tick: once the timelapse being written is done, the notice for the title ("saved
// TINT12-timelapse-0001.gif", or why it could not be, which standard error also says); nothing
// otherwise.
std::string WrittenKeptTimelapse(KeptSession& kept);

}  // namespace window
}  // namespace tw
