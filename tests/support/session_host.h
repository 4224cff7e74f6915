// A host for the host session's tests: every tick runs the session's tick, moves the clock on by
// one tick, and gives the next step of its script, or ends the run (HostStop 99) when the script
// has run out and `endWhenDone` is set.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/session/host_session.h"

namespace tw {

struct SessionHost : Host {
  using Step = std::function<void(HostSession&, Device&)>;
  SessionHost(const EditionProfile& edition, EndQuestion question) : session(edition, question) {}

  HostSession session;
  std::deque<Step> steps;  // one a tick; an empty one gives nothing
  Step everyTick;          // after the session's tick, before the step
  bool endWhenDone = true;
  long ticks = 0;

  void Tick(Device& dev) override {
    ++ticks;
    SessionTick(session, dev);
    SessionClock(session, dev, dev.clockSeconds + kTickSeconds);
    if (everyTick) everyTick(session, dev);
    if (steps.empty()) {
      if (endWhenDone) throw HostStop{99};
      return;
    }
    Step step = std::move(steps.front());
    steps.pop_front();
    if (step) step(session, dev);
  }

  void Wait(int ticks_) {
    for (int i = 0; i < ticks_; ++i) steps.emplace_back();
  }
  void Mouse(int x, int y, int buttons) {
    steps.emplace_back([x, y, buttons](HostSession& s, Device& dev) {
      SessionMouse(s, dev, DriverXFromColumn(dev.edition, x), y, buttons);
    });
  }
  // A click as a tape gives it, and three ticks for the program to take it.
  void Click(int x, int y) {
    Mouse(x, y, 1);
    Mouse(x, y, 0);
    Wait(3);
  }
  // Keys given at one tick, then three ticks.
  void Keys(const std::string& text) {
    steps.emplace_back([text](HostSession& s, Device& dev) {
      for (char c : text) SessionKey(s, dev, std::string(1, c));
    });
    Wait(3);
  }
  void Then(Step step) { steps.push_back(std::move(step)); }
};

}  // namespace tw
