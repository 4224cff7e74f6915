// The pace of the page's ticks. A browser runs the page only between its own tasks, so the
// program's loop, which never waits, must give control back to it. Ticks go in bursts, about one
// a display frame: at a tick that comes early the host sleeps until a frame's time has passed
// since it last woke, and the ticks that fell due meanwhile then run back to back, so the rate
// stays the one asked for while the tab wakes some sixty times a second instead of a thousand.
// When no input has come for a while the bursts grow to a tenth of a second, and the host's wait
// for the next burst ends as soon as input comes (page_calls.h), so an idle tab wakes ten times a
// second; once the screen has also stayed the same for a second the page is still, and the
// bursts grow to a quarter of a second (each wake takes the program's whole stack up again, which
// costs as much as some thirty ticks). A program that runs behind the clock still yields now and
// then, so that the page takes input and draws. Why the window paces its ticks otherwise:
// docs/architecture.md, under Ticks.
#pragma once

#include <optional>

namespace tw::web {

struct TickPacer {
  // How long before the tick at nowMs the page should yield, in milliseconds (0: only long
  // enough for the browser to take its waiting tasks); nothing when the tick goes on at once.
  std::optional<double> BeforeTick(double nowMs);
  // The page has yielded and the host runs again at nowMs.
  void Resumed(double nowMs);
  // Input came at nowMs.
  void InputCame(double nowMs);
  // The screen shown changed at nowMs.
  void ScreenChanged(double nowMs);
  // Whether the ticks run in the long bursts of a quiet page at nowMs.
  bool Quiet(double nowMs) const;
  // Whether the page is quiet and its screen has not changed for a while either.
  bool Still(double nowMs) const;

  double periodMs = 1.0;
  double nextTickMs = 0.0;  // when the next tick is due
  double runningSinceMs = 0.0;
  double lastInputMs = -1e300;   // none yet
  double lastChangeMs = -1e300;  // none yet
  bool started = false;
};

// A tick due sooner than this after now goes on at once.
inline constexpr double kShortestSleepMs = 1.0;
// The ticks of this long run in one burst: a display frame at 60 Hz.
inline constexpr double kBurstMs = 1000.0 / 60.0;
// After this long with no input the page is quiet: the ticks of this long run in one burst.
inline constexpr double kQuietAfterMs = 250.0;
inline constexpr double kQuietBurstMs = 100.0;
// After this long quiet with the screen the same the page is still: the ticks of this long run in
// one burst.
inline constexpr double kStillAfterMs = 1000.0;
inline constexpr double kStillBurstMs = 250.0;
// A run further behind than this starts counting again from now rather than racing to catch up.
inline constexpr double kMostBehindMs = kStillBurstMs + 50.0;
// A run that never comes early yields at least this often.
inline constexpr double kLongestRunMs = 16.0;

}  // namespace tw::web
