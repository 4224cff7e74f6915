// The page's tick clock.
#include "hosts/web/tick_clock.h"

namespace tw::web {
namespace {

constexpr double kSecondsADay = 86400.0;

}  // namespace

bool TickClock::Due(double nowMs) const {
  // A page clock that went back (it never should) is not trusted either.
  return !synced || nowMs - syncedMs >= kTickClockSyncMs || nowMs < syncedMs;
}

void TickClock::Sync(double nowMs, double wallSeconds) {
  syncedMs = nowMs;
  syncedSeconds = wallSeconds;
  synced = true;
}

double TickClock::SecondsAt(double nowMs) const {
  const double seconds = syncedSeconds + (nowMs - syncedMs) / 1000.0;
  return seconds >= kSecondsADay ? seconds - kSecondsADay : seconds;
}

}  // namespace tw::web
