// Pacing the ticks against the page's clock.
#include "hosts/web/tick_pacer.h"

#include <algorithm>

namespace tw::web {

std::optional<double> TickPacer::BeforeTick(double nowMs) {
  if (!started) {
    started = true;
    nextTickMs = runningSinceMs = nowMs;
    return std::nullopt;
  }
  nextTickMs += periodMs;
  const double ahead = nextTickMs - nowMs;
  const double burst = Still(nowMs) ? kStillBurstMs : Quiet(nowMs) ? kQuietBurstMs : kBurstMs;
  // Woken at 0 with a 1 ms period and a 16.7 ms burst, a tick at 0.2 due at 2 sleeps 16.5 ms, not
  // 1.8.
  if (ahead >= kShortestSleepMs) return std::max(ahead, runningSinceMs + burst - nowMs);
  // The limit exceeds the longest burst, so ticks falling due during a planned sleep are still
  // made up.
  if (nowMs - nextTickMs > kMostBehindMs) nextTickMs = nowMs;
  if (nowMs - runningSinceMs >= kLongestRunMs) return 0.0;
  return std::nullopt;
}

// Needed after a yield: with the old start time, BeforeTick would soon return 0 at every late
// tick.
void TickPacer::Resumed(double nowMs) {
  runningSinceMs = nowMs;
}

void TickPacer::InputCame(double nowMs) {
  lastInputMs = nowMs;
}

void TickPacer::ScreenChanged(double nowMs) {
  lastChangeMs = nowMs;
}

bool TickPacer::Quiet(double nowMs) const {
  return nowMs - lastInputMs >= kQuietAfterMs;
}

bool TickPacer::Still(double nowMs) const {
  return Quiet(nowMs) && nowMs - lastChangeMs >= kStillAfterMs;
}

}  // namespace tw::web
