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
  if (ahead >= kShortestSleepMs) return std::max(ahead, runningSinceMs + kBurstMs - nowMs);
  if (nowMs - nextTickMs > kMostBehindMs) nextTickMs = nowMs;
  if (nowMs - runningSinceMs >= kLongestRunMs) return 0.0;
  return std::nullopt;
}

void TickPacer::Resumed(double nowMs) {
  runningSinceMs = nowMs;
}

}  // namespace tw::web
