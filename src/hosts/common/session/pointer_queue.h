// The pointer's events between two ticks, queued by the host as they come and taken at its tick
// in order. A button released that went down at this same tick stays queued for the next tick,
// so even the shortest click is seen at one tick with the button down; what came after the
// release waits with it, the host's own events queued in between too.
#pragma once

#include <deque>
#include <functional>

#include "devices/device.h"

namespace tw {

struct HostSession;

// One event: the pointer moved, a button went down or up (its driver bit), every button let go
// (the host lost the focus), or an event of the host's own, kept in order among the others. A
// pointer event with `hostPart` is one of the host's own events as well: the host sees it first.
struct PointerInput {
  enum Kind { kMove, kDown, kUp, kLetGo, kHost };
  Kind kind = kHost;
  double x = 0.0, y = 0.0;  // in the host's own units (window or page pixels)
  int bit = 0;
  bool hostPart = false;
};

// The queue and the pointer as its events so far left it.
struct PointerQueue {
  std::deque<PointerInput> waiting;
  double x = 0.0, y = 0.0;  // where the last event taken left the pointer, in the host's units
  int buttons = 0;          // the driver's buttons held
  int rawX = 0, rawY = 0;   // in the driver's range, as mapped at the last event taken
  int buttonsAsKeys = 0;    // pressed as a key on a "press any key" screen, until let go
};

// How the host takes its queue at a tick.
struct PointerTake {
  // The host's own part of an event (kHost, or `hostPart`), in order: true when the host took a
  // pointer event whole (the view's pan), and the driver does not see it.
  std::function<bool(const PointerInput&)> hostEvent;
  // The host's position to the driver's range, with the buttons held.
  std::function<void(double x, double y, int buttons, int& rawX, int& rawY)> toDriver;
  // The pointer is mapped once, where the take leaves it, with the view as it stands then (a
  // still pointer follows the view); otherwise every event is mapped as the host stood at it.
  bool mapWhereItRests = false;
  // On a "press any key" screen a press is the key " " (a tap is all a phone has), and the
  // driver never sees that button until it is let go.
  bool pressIsAKey = false;
};

// Queued for the next tick. A move right after a move replaces it: moves between two ticks
// count only where they end (not when either is the host's own as well).
void SessionPointerMove(HostSession& session, double x, double y, bool hostPart = false);
void SessionPointerDown(HostSession& session, double x, double y, int bit, bool hostPart = false);
void SessionPointerUp(HostSession& session, double x, double y, int bit, bool hostPart = false);
void SessionPointerLetGo(HostSession& session);
void SessionHostEvent(HostSession& session);

// At the tick: takes the queue in order up to a release of a button that went down to the driver
// at this tick, then gives the device the mouse (SessionMouse).
void SessionTakePointer(HostSession& session, Device& dev, const PointerTake& take);

}  // namespace tw
