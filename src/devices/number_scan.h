// The quick part of reading integers from a file's buffer: runs of plain decimal numbers between
// blanks, CR and LF, taken many at a time. Anything else (a sign, a comma, a long number, a
// letter, the last bytes of the buffer) is left to the file layer's byte-by-byte reading, which
// follows every rule of ReadInteger; the scan stops where that reading can carry on exactly as
// if it had read everything itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw {

// Bytes the scan may look at past the last window it examines; ScanIntegers never starts a
// window that would need more than the range gives.
inline constexpr size_t kScanWindow = 64;
inline constexpr size_t kScanSlack = kScanWindow + 8;

struct ScanStop {
  size_t consumed;  // bytes taken from the start of the range
  size_t count;     // numbers stored
};

// Scans numbers from `begin` on, where ReadInteger would begin (before the blanks, CR and LF
// that come ahead of a number), storing up to `room` of them in `out`. The scan stops at the
// start of a number, or at a point that reading can resume from as it stands: whatever follows
// is read the same either way.
ScanStop ScanIntegers(const char* begin, const char* end, int16_t* out, size_t room);

// The window's bytes as two masks, bit i for byte i: digits, and blanks, CR and LF. Exposed so
// that both ways of computing them can be checked against each other.
struct WindowMasks {
  uint64_t digits;
  uint64_t separators;
};
WindowMasks ClassifyWindow(const char* window);
WindowMasks ClassifyWindowPortable(const char* window);

}  // namespace tw
