// A host for unit tests: every tick runs the test's own callback (or nothing).
#pragma once

#include <functional>

#include "devices/device.h"

namespace tw {

struct TestHost : Host {
  std::function<void(Device&)> onTick;
  long ticks = 0;
  void Tick(Device& dev) override {
    ++ticks;
    dev.clockSeconds += 0.001;
    if (onTick) onTick(dev);
  }
};

}  // namespace tw
