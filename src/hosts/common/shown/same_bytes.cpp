// Sixty-four bytes a round as eight words, their differences gathered before one test: the
// compiler makes vector compares of it natively, and WebAssembly takes eight bytes a load.
#include "hosts/common/shown/same_bytes.h"

#include <cstring>

namespace tw {

bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
  constexpr size_t kRound = 64;
  size_t i = 0;
  for (; i + kRound <= n; i += kRound) {
    uint64_t differ = 0;
    for (size_t k = 0; k < kRound; k += 8) {
      uint64_t wa, wb;
      std::memcpy(&wa, a + i + k, 8);
      std::memcpy(&wb, b + i + k, 8);
      differ |= wa ^ wb;
    }
    if (differ != 0) return false;
  }
  for (; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace tw
