// The clock the page's ticks give the program: seconds since local midnight. Each look at the
// system's clock is a call out of WebAssembly, and the page's own clock is read at every tick
// anyway (the pace), so the system's clock is looked at a few times a second and the page's
// clock counts the time between.
#pragma once

namespace tw::web {

struct TickClock {
  // Whether the system's clock should be looked at again at nowMs (page milliseconds).
  bool Due(double nowMs) const;
  // The system's seconds since midnight at nowMs.
  void Sync(double nowMs, double wallSeconds);
  // Seconds since midnight at nowMs, from the last look on, past midnight from 0 again.
  double SecondsAt(double nowMs) const;

  double syncedMs = 0.0;
  double syncedSeconds = 0.0;
  bool synced = false;
};

// How long the page's clock alone counts the time.
inline constexpr double kTickClockSyncMs = 250.0;

}  // namespace tw::web
