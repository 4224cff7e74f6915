// The pace of the window's ticks, worked out apart from SDL: one tick every period by the clock,
// each with the time it was due. While input keeps coming, every tick waits for its own moment.
// Once none has come for a while, the ticks go in batches: the host sleeps until a batch's last
// tick is due, or until input comes, and then runs the batch's ticks one after another, each
// still reading the time it was due. So the program sees the same number of passes a second by
// its clock, and an idle window wakes a few dozen times a second instead of a thousand.
// Why the page paces its ticks otherwise: docs/architecture.md, under Ticks.
#pragma once

#include <chrono>

namespace tw::window {

struct TickPacer {
  using Clock = std::chrono::steady_clock;

  Clock::duration period;  // between two ticks
  // How long a batch of quiet ticks lasts, and how long with no input makes the ticks quiet.
  Clock::duration batch = std::chrono::milliseconds(32);
  Clock::duration quietAfter = std::chrono::milliseconds(100);
  // A run this far behind (a long fill, a busy machine) starts counting again from now rather
  // than racing to catch up.
  Clock::duration mostBehind = std::chrono::milliseconds(50);

  Clock::time_point next{};       // when the next tick is due
  Clock::time_point lastInput{};  // when input last came

  TickPacer(Clock::duration tickPeriod, Clock::time_point start)
      : period(tickPeriod), next(start), lastInput(start) {}

  // What the host does for the next tick: wait until `wakeAt` (waking early when input comes,
  // if `wakeForInput`), but never run the tick before `due`, the time it is due and reads.
  struct Step {
    Clock::time_point due;
    Clock::time_point wakeAt;
    bool wakeForInput;
  };
  Step NextTick(Clock::time_point now);

  void InputCame(Clock::time_point when) { lastInput = when; }
};

}  // namespace tw::window
