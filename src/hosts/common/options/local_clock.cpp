// Seconds since local midnight from the system clock.
#include "hosts/common/options/local_clock.h"

#include <algorithm>
#include <chrono>

namespace tw {

double LocalClock::SecondsSinceMidnight() {
  using namespace std::chrono;
  const system_clock::time_point now = system_clock::now();
  const std::time_t nowSecond = system_clock::to_time_t(now);
  // The -1 that `second` starts with makes the first call work out the local time.
  if (nowSecond != second) {
    std::tm local{};
    localtime_r(&nowSecond, &local);
    second = nowSecond;
    base = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  }
  const double fraction = duration<double>(now - system_clock::from_time_t(nowSecond)).count();
  // Held below 1 so that a reading never runs into the next second, and at 0 or more in case
  // to_time_t rounds up.
  return base + std::clamp(fraction, 0.0, 0.999999);
}

}  // namespace tw
