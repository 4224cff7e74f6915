// Setting a run of pixels to one colour: the device's boxes and the flood fill paint thousands of
// short runs, for which a call of the library's memset costs more than the few stores it makes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tw {

// Sixteen-byte stores where the processor has them; WebAssembly without its vector instructions
// makes each one sixteen byte stores, so there the runs go eight bytes a store.
#if defined(__wasm__) && !defined(__wasm_simd128__)
inline constexpr bool kSixteenByteStores = false;
#else
inline constexpr bool kSixteenByteStores = true;
#endif

// n bytes from p set to v: short runs as a few overlapping wide stores, long ones by memset.
inline void FillBytes(uint8_t* p, uint8_t v, size_t n) {
  if (n >= 64) {
    std::memset(p, v, n);
  } else if (kSixteenByteStores && n >= 32) {
    // Four sixteen-byte stores, the last two ending at the run's end.
    typedef uint8_t Bytes16 __attribute__((vector_size(16)));
    const Bytes16 w = {v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v};
    std::memcpy(p, &w, 16);
    std::memcpy(p + 16, &w, 16);
    std::memcpy(p + n - 32, &w, 16);
    std::memcpy(p + n - 16, &w, 16);
  } else if (n >= 8) {
    const uint64_t w = uint64_t{0x0101010101010101} * v;
    for (size_t i = 0; i + 8 < n; i += 8) std::memcpy(p + i, &w, 8);
    std::memcpy(p + n - 8, &w, 8);
  } else if (n >= 4) {
    const uint32_t w = 0x01010101u * v;
    std::memcpy(p, &w, 4);
    std::memcpy(p + n - 4, &w, 4);
  } else if (n >= 2) {
    const auto w = static_cast<uint16_t>(0x0101u * v);
    std::memcpy(p, &w, 2);
    std::memcpy(p + n - 2, &w, 2);
  } else if (n == 1) {
    *p = v;
  }
}

}  // namespace tw
