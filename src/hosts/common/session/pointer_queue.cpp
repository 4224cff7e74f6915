/*
 * Collects pointer and host events between ticks and replays them in arrival order. The entry
 * points only append to session.pointer.waiting through Queue; SessionTakePointer drains it at the
 * tick. Each event may go to the host's callback first; unless the host took it, TakeEvent folds
 * it into the position and buttons, and toDriver maps the result for SessionMouse. That state
 * outlives the take, so a held button stays held until a release or let-go is taken.
 */
#include "hosts/common/session/pointer_queue.h"

#include "hosts/common/session/host_session.h"

namespace tw {
namespace {

void Queue(HostSession& session, PointerInput input) {
  std::deque<PointerInput>& waiting = session.pointer.waiting;
  // Only the newest entry is compared, so a press or release between two moves keeps both
  // positions.
  if (input.kind == PointerInput::kMove && !input.hostPart && !waiting.empty() &&
      waiting.back().kind == PointerInput::kMove && !waiting.back().hostPart) {
    waiting.back() = input;
    return;
  }
  waiting.push_back(input);
}

// One pointer event into the pointer's state; returns the buttons that went down to the driver.
int TakeEvent(HostSession& session, Device& dev, const PointerInput& input, bool pressIsAKey) {
  PointerQueue& pointer = session.pointer;
  if (input.kind == PointerInput::kLetGo) {
    pointer.buttons = 0;  // a button let go elsewhere would otherwise stay down
    pointer.buttonsAsKeys = 0;
    return 0;
  }
  pointer.x = input.x;
  pointer.y = input.y;
  if (input.kind == PointerInput::kDown && pressIsAKey && dev.report.waitingForAnyKey) {
    pointer.buttonsAsKeys |= input.bit;
    SessionKey(session, dev, " ");
  } else if (input.kind == PointerInput::kDown && !(pointer.buttonsAsKeys & input.bit)) {
    pointer.buttons |= input.bit;
    // The caller uses this bit to hold back the button's release; a press turned into a key
    // returns 0, so its release can be taken at the same tick.
    return input.bit;
  } else if (input.kind == PointerInput::kUp) {
    pointer.buttons &= ~input.bit;
    pointer.buttonsAsKeys &= ~input.bit;
  }
  return 0;
}

}  // namespace

void SessionPointerMove(HostSession& session, double x, double y, bool hostPart) {
  Queue(session, {PointerInput::kMove, x, y, 0, hostPart});
}

void SessionPointerDown(HostSession& session, double x, double y, int bit, bool hostPart) {
  Queue(session, {PointerInput::kDown, x, y, bit, hostPart});
}

void SessionPointerUp(HostSession& session, double x, double y, int bit, bool hostPart) {
  Queue(session, {PointerInput::kUp, x, y, bit, hostPart});
}

void SessionPointerLetGo(HostSession& session) {
  Queue(session, {PointerInput::kLetGo});
}

void SessionHostEvent(HostSession& session) {
  Queue(session, {PointerInput::kHost});
}

void SessionTakePointer(HostSession& session, Device& dev, const PointerTake& take) {
  PointerQueue& pointer = session.pointer;
  int pressedNow = 0;
  while (!pointer.waiting.empty()) {
    const PointerInput input = pointer.waiting.front();
    // With press 1, move, release 1 queued, pressedNow becomes 1, the move is taken, and the
    // release stops the loop before the pop, so SessionMouse still gets button 1.
    if (input.kind == PointerInput::kUp && (pressedNow & input.bit)) break;
    pointer.waiting.pop_front();
    const bool hostTook = (input.kind == PointerInput::kHost || input.hostPart) && take.hostEvent &&
                          take.hostEvent(input);
    if (input.kind == PointerInput::kHost || hostTook) continue;
    pressedNow |= TakeEvent(session, dev, input, take.pressIsAKey);
    if (input.kind != PointerInput::kLetGo && !take.mapWhereItRests && take.toDriver)
      take.toDriver(pointer.x, pointer.y, pointer.buttons, pointer.rawX, pointer.rawY);
  }
  if (take.mapWhereItRests && take.toDriver)
    take.toDriver(pointer.x, pointer.y, pointer.buttons, pointer.rawX, pointer.rawY);
  SessionMouse(session, dev, pointer.rawX, pointer.rawY, pointer.buttons);
}

}  // namespace tw
