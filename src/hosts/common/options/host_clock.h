// The pace every host keeps: a tick is a thousandth of a second, and the tape player and the test
// hosts move the device's clock on by that much at each tick. The program reads the clock in
// steps of the PC timer's tick (kTimerTickSeconds in the device).
#pragma once

namespace tw {

inline constexpr int kTicksPerSecond = 1000;
inline constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

// The timer step that seconds since midnight fall in, as the program's clock reading sees them.
long ClockStep(double seconds);

}  // namespace tw
