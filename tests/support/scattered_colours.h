// A picture of every colour of the edition scattered over the screen, a third of it colour 0:
// colours side by side that no run or pattern gives, for the tests that write a picture out and
// read it back.
#pragma once

#include <cstdint>

#include "devices/device.h"

namespace tw {

// Fills the screen from the seed given, the same picture for the same seed.
inline void Scatter(Device& dev, uint32_t seed) {
  for (uint8_t& p : dev.pixels) {
    seed = seed * 1103515245u + 12345u;
    const uint32_t r = (seed >> 8) % (3u * dev.edition.colours / 2);
    p = static_cast<uint8_t>(r < static_cast<uint32_t>(dev.edition.colours) ? r : 0);
  }
}

}  // namespace tw
