#include "hosts/window/tick_pacer.h"

namespace tw::window {

TickPacer::Step TickPacer::NextTick(Clock::time_point now) {
  Clock::time_point due = next;
  if (now - due > mostBehind) due = now;
  next = due + period;
  if (due <= now) return {due, now, false};  // due already: at once
  if (now - lastInput < quietAfter) return {due, due, false};
  // Quiet: this tick waits until the batch's last tick is due, and the rest of the batch then
  // finds itself due already.
  return {due, due + batch - period, true};
}

}  // namespace tw::window
