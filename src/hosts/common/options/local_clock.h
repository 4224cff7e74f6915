// The clock of a host that runs on real time: seconds since local midnight, as the device's
// clock is set at every tick (SetClock).
#pragma once

#include <ctime>

namespace tw {

struct LocalClock {
  // Seconds since local midnight now. The local time is worked out once a second; within the
  // second the system clock's fraction is added.
  double SecondsSinceMidnight();

  std::time_t second = -1;  // the wall-clock second last worked out
  double base = 0.0;        // seconds since midnight at its start
};

}  // namespace tw
