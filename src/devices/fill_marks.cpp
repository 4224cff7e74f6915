// The flood fill's two passes over the whole screen: the marks made from the pixels, and the
// paint put where the fill closed marks. Both go sixteen pixels at a time with SSE2 where the
// processor has it, and eight at a time in a 64-bit word where it does not.
#include "devices/fill_marks.h"

#include <cstring>

#include "devices/fast_paths.h"

#if defined(TINTWELL_SSE2)
#include <emmintrin.h>
#endif

namespace tw {

namespace {

#if !defined(TINTWELL_SSE2)
constexpr uint64_t kLowBits = 0x0101010101010101;
constexpr uint64_t kHighBits = kLowBits << 7;

uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The top bit of each byte of t that is not zero; no byte disturbs another.
uint64_t NonZeroBytes(uint64_t t) {
  return (((t & ~kHighBits) + ~kHighBits) | t) & kHighBits;
}

// Bit k set for each of the eight pixels from p that is not in the border colour.
uint64_t OpenBits8(const uint8_t* p, uint8_t border) {
  const uint64_t differs = NonZeroBytes(Load8(p) ^ (kLowBits * border));
  return ((differs >> 7) * 0x0102040810204080) >> 56;  // gathered into bits 0..7
}

// The eight pixels from p painted where bits 0..7 of `bits` are set.
void PaintBits8(uint8_t* p, uint64_t bits, uint8_t paint) {
  // Byte k of the spread holds bit k of `bits` in its own place k; every byte that holds one
  // becomes 0xFF.
  const uint64_t spread = ((bits & 0xFF) * kLowBits) & 0x8040201008040201;
  const uint64_t mask = (NonZeroBytes(spread) >> 7) * 0xFF;
  const uint64_t v = (Load8(p) & ~mask) | (kLowBits * paint & mask);
  std::memcpy(p, &v, sizeof v);
}
#endif

// Bit k set for each of the sixteen pixels from p that is not in the border colour.
uint64_t OpenBits16(const uint8_t* p, uint8_t border) {
#if defined(TINTWELL_SSE2)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto same = static_cast<unsigned>(
      _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(border)))));
  return ~same & 0xFFFF;
#else
  return OpenBits8(p, border) | OpenBits8(p + 8, border) << 8;
#endif
}

// The sixteen pixels from p painted where bits 0..15 of `bits` are set.
void PaintBits16(uint8_t* p, uint64_t bits, uint8_t paint) {
#if defined(TINTWELL_SSE2)
  // Each byte k gets byte k / 8 of `bits`, and keeps the bit k % 8 of it.
  __m128i v = _mm_cvtsi32_si128(static_cast<int>(bits & 0xFFFF));
  v = _mm_unpacklo_epi8(v, v);
  v = _mm_unpacklo_epi16(v, v);
  v = _mm_unpacklo_epi32(v, v);
  const __m128i select = _mm_set1_epi64x(static_cast<long long>(0x8040201008040201));
  const __m128i mask = _mm_cmpeq_epi8(_mm_and_si128(v, select), select);
  __m128i* const at = reinterpret_cast<__m128i*>(p);
  const __m128i old = _mm_loadu_si128(at);
  const __m128i colour = _mm_set1_epi8(static_cast<char>(paint));
  _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(mask, colour), _mm_andnot_si128(mask, old)));
#else
  PaintBits8(p, bits, paint);
  PaintBits8(p + 8, bits >> 8, paint);
#endif
}

// The 64 pixels from p painted where `bits` are set; `count` of them are on the row.
void PaintWord(uint8_t* p, uint64_t bits, size_t count, uint8_t paint) {
  if (count == 64) {
    if (bits == ~uint64_t{0}) {
      std::memset(p, paint, 64);
      return;
    }
    for (unsigned i = 0; i < 64; i += 16) {
      if ((bits >> i & 0xFFFF) != 0) PaintBits16(p + i, bits >> i, paint);
    }
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    if (bits >> i & 1) p[i] = paint;
  }
}

}  // namespace

FillMarks::FillMarks(const Device& dev, uint8_t border)
    : wordsPerRow(1 + static_cast<size_t>(dev.width) / 64 + 1),
      words(wordsPerRow * static_cast<size_t>(dev.height + 2), 0) {
  const auto width = static_cast<size_t>(dev.width);
  for (int y = 0; y < dev.height; ++y) {
    const uint8_t* pixels = dev.pixels.data() + static_cast<size_t>(y) * width;
    uint64_t* row = Row(y);
    size_t x = 0;
    for (; x + 16 <= width; x += 16) row[x / 64] |= OpenBits16(pixels + x, border) << (x % 64);
    for (; x < width; ++x) row[x / 64] |= uint64_t{pixels[x] != border} << (x % 64);
  }
}

void PaintClosedMarks(Device& dev, const FillMarks& before, const FillMarks& after, uint8_t paint) {
  const auto width = static_cast<size_t>(dev.width);
  const size_t pixelWords = (width + 63) / 64;
  for (size_t y = 0; y < static_cast<size_t>(dev.height); ++y) {
    const size_t first = (y + 1) * before.wordsPerRow + 1;
    uint8_t* pixels = dev.pixels.data() + y * width;
    for (size_t k = 0; k < pixelWords; ++k) {
      const uint64_t painted = before.words[first + k] & ~after.words[first + k];
      if (painted != 0) {
        const size_t x = k * 64;
        PaintWord(pixels + x, painted, width - x < 64 ? width - x : 64, paint);
      }
    }
  }
}

}  // namespace tw
