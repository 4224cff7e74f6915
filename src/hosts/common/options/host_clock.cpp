/*
 * Wraps a time into one day and counts the whole timer steps before it.
 */
#include "hosts/common/options/host_clock.h"

#include <cmath>

#include "devices/device.h"

namespace tw {

long ClockStep(double seconds) {
  constexpr double kDay = 86400.0;
  double t = std::fmod(seconds, kDay);
  // fmod keeps the sign: -1 becomes 86399.
  if (t < 0) t += kDay;
  return static_cast<long>(std::floor(t / kTimerTickSeconds));
}

}  // namespace tw
