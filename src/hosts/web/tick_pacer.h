// The pace of the page's ticks. A browser runs the page only between its own tasks, so the
// program's loop, which never waits, must give control back to it: at a tick that comes early
// the host sleeps until the tick is due, and a program that runs behind the clock still yields
// now and then, so that the page takes input and draws.
//
// The browser's timers are coarse (a few milliseconds once they follow one another), so after a
// sleep the ticks that fell due meanwhile run back to back, and the rate stays the one asked for.
#pragma once

#include <optional>

namespace tw::web {

struct TickPacer {
  // How long before the tick at nowMs the page should yield, in milliseconds (0: only long
  // enough for the browser to take its waiting tasks); nothing when the tick goes on at once.
  std::optional<double> BeforeTick(double nowMs);
  // The page has yielded and the host runs again at nowMs.
  void Resumed(double nowMs);

  double periodMs = 1.0;
  double nextTickMs = 0.0;  // when the next tick is due
  double runningSinceMs = 0.0;
  bool started = false;
};

// A sleep shorter than this is not taken: the tick runs at once.
inline constexpr double kShortestSleepMs = 1.0;
// A run further behind than this starts counting again from now rather than racing to catch up.
inline constexpr double kMostBehindMs = 50.0;
// A run that never comes early yields at least this often.
inline constexpr double kLongestRunMs = 16.0;

}  // namespace tw::web
