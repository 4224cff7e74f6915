// The quick scan of plain numbers: a window of 64 bytes is sorted into digits and separators in
// a few wide steps, and every number whose digits and the byte after them lie inside the window
// is then converted straight from its bytes. The scan only ever takes numbers of at most five
// digits followed by a blank, CR or LF, which ReadInteger reads as their plain value.
#include "devices/number_scan.h"

#include <bit>
#include <cstring>

#include "devices/fast_paths.h"

#if defined(TINTWELL_SSE2)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;

uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The top bit of every byte of x that equals b. No byte's result disturbs another's.
uint64_t BytesEqual(uint64_t x, uint8_t b) {
  const uint64_t t = x ^ (kOnes * b);
  return ~(((t & ~kHighBits) + ~kHighBits) | t) & kHighBits;
}

// The top bit of every byte of x that is an ASCII digit.
uint64_t BytesDigit(uint64_t x) {
  const uint64_t low = x & ~kHighBits;
  const uint64_t atLeast0 = low + kOnes * (0x80 - '0');
  const uint64_t above9 = low + kOnes * (0x80 - '9' - 1);
  return atLeast0 & ~above9 & ~x & kHighBits;
}

// The top bits of the eight bytes gathered into bits 0..7, byte 0 to bit 0.
uint64_t GatherTopBits(uint64_t m) {
  return ((m >> 7) * 0x0102040810204080) >> 56;
}

// The value of the number of 1 to 4 digits at p, where `run` holds bit k for each of the four
// bytes from p that is a digit (bit 0 is always set). The four bytes from p may be read.
inline uint32_t NumberValue(const char* p, uint64_t run) {
  // How far to shift the bytes so that the digits stand at the top, the first one lowest, with
  // zeros ahead of them: by the number of digits, which the low bits of `run` give.
  static constexpr uint8_t kShift[16] = {0, 24, 0, 16, 0, 24, 0, 8, 0, 24, 0, 16, 0, 24, 0, 0};
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  v <<= kShift[run & 15];
  v = ((v & 0x0F0F0F0F) * 2561) >> 8;                    // pairs of digits
  return (((v & 0x00FF00FF) * 6553601) >> 16) & 0xFFFF;  // the two pairs
}

}  // namespace

WindowMasks ClassifyWindowPortable(const char* window) {
  WindowMasks m{0, 0};
  for (unsigned k = 0; k < kScanWindow / 8; ++k) {
    const uint64_t x = Load8(window + 8 * k);
    const uint64_t separators = BytesEqual(x, ' ') | BytesEqual(x, '\r') | BytesEqual(x, '\n');
    m.digits |= GatherTopBits(BytesDigit(x)) << (8 * k);
    m.separators |= GatherTopBits(separators) << (8 * k);
  }
  return m;
}

namespace {

inline WindowMasks Classify(const char* window) {
#if defined(TINTWELL_SSE2)
  WindowMasks m{0, 0};
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (unsigned k = 0; k < kScanWindow / 16; ++k) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + 16 * k));
    const __m128i d = _mm_sub_epi8(x, zero);
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(d, nine), d);
    const __m128i separator = _mm_or_si128(
        _mm_cmpeq_epi8(x, blank), _mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
    m.digits |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(digit))) << (16 * k);
    m.separators |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(separator)))
                    << (16 * k);
  }
  return m;
#else
  return ClassifyWindowPortable(window);
#endif
}

// The lowest and the highest set bit of a word that has one.
inline unsigned LowestBit(uint64_t v) {
  return static_cast<unsigned>(__builtin_ctzll(v));
}
inline unsigned HighestBit(uint64_t v) {
  return 63u - static_cast<unsigned>(__builtin_clzll(v));
}

}  // namespace

WindowMasks ClassifyWindow(const char* window) {
  return Classify(window);
}

ScanStop ScanIntegers(const char* begin, const char* end, int16_t* out, size_t room) {
  // Reading can always resume at the start of a number: the blanks, CR and LF before it hold no
  // comma that could still belong to the number ahead of them. So the scan stops at one, and
  // when it has to stop in the gap after a number it gives that last number back.
  constexpr size_t kMostNumbers = kScanWindow / 2;  // a window holds at most this many
  ScanStop resume{0, 0};  // the start of the last number taken, and the count before it
  const char* window = begin;
  bool atNumber = true;  // the window begins at a number's start (or at `begin`)
  size_t count = 0;
  while (static_cast<size_t>(end - window) >= kScanSlack && room - count >= kMostNumbers) {
    const WindowMasks m = Classify(window);
    const uint64_t d = m.digits;
    // Anything but digits and separators, or a number of five digits or more, is for the
    // careful reading.
    if ((d | m.separators) != ~uint64_t{0} || (d & d >> 1 & d >> 2 & d >> 3 & d >> 4) != 0) break;
    uint64_t starts = d & ~(d << 1);
    // A number at the window's end may go on past it: the next window then begins with it.
    // (Worked out without a branch, since it happens about every other window.)
    const uint64_t open = d >> 63;
    const unsigned last = HighestBit(starts | 1);  // at least 1 when open: the number is short
    starts &= ~(open << last);
    const char* next = window + (open ? last : kScanWindow);
    atNumber = open != 0;
    if (starts != 0) {
      const size_t lastTaken = static_cast<size_t>(window - begin) + HighestBit(starts);
      do {
        const unsigned s = LowestBit(starts);
        starts &= starts - 1;
        out[count++] = static_cast<int16_t>(NumberValue(window + s, d >> s));
      } while (starts != 0);
      resume = {lastTaken, count - 1};
    }
    window = next;
  }
  if (atNumber) return {static_cast<size_t>(window - begin), count};
  return resume;
}

}  // namespace tw
