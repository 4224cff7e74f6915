// A host for unit tests: every tick runs the test's own callback (or nothing).
#pragma once

#include <functional>
#include <set>
#include <utility>

#include "devices/device.h"
#include "hosts/common/options/host_clock.h"

namespace tw {

struct TestHost : Host {
  std::function<void(Device&)> onTick;
  long ticks = 0;
  void Tick(Device& dev) override {
    ++ticks;
    SetClock(dev, dev.clockSeconds + kTickSeconds);
    if (onTick) onTick(dev);
  }
};

using Points = std::set<std::pair<int, int>>;

// Every pixel that is not colour 0.
inline Points Painted(const Device& dev) {
  Points out;
  for (int y = 0; y < dev.height; ++y) {
    for (int x = 0; x < dev.width; ++x) {
      if (dev.pixels[static_cast<size_t>(y) * dev.width + x] != 0) out.insert({x, y});
    }
  }
  return out;
}

}  // namespace tw
