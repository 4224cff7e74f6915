// Comparing screens: whether two stretches of pixels are the same, as fast in WebAssembly as
// natively (the library's memcmp compares four bytes at a time there, one at a time once they
// differ).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw {

// Whether the n bytes from a and from b are the same.
bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n);

}  // namespace tw
