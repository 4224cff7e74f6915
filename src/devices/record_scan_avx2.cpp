// The record scan with AVX2: the bytes of a window of 64 are sorted into digits, line ends and
// the rest by masks over the whole window, so that a record's checks come down to its digit mask
// being one of the shapes; two records share each register, and four are taken a window. A
// window that does not hold four records in the writer's form is taken by the scan a record at a
// time instead, which stops at the first record that is not.
#include <span>

#include "devices/device.h"
#include "devices/fast_paths.h"
#include "devices/record_scan.h"
#include "devices/record_shapes.h"

#if defined(TINTWELL_X86_TARGETS)
#include <immintrin.h>
#endif

namespace tw {

#if defined(TINTWELL_X86_TARGETS)
namespace {

using record_shapes::ShapeAt;
using record_shapes::SlotOffset;

// The bytes of a window, bit i for byte i.
struct WindowBits {
  uint64_t digits;
  uint64_t lineEnds;  // LF
  uint64_t known;     // digits, blanks, CR and LF
};

__attribute__((target("avx2"))) inline uint64_t Bits(__m256i lanes, unsigned half) {
  return uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(lanes))} << (32 * half);
}

__attribute__((target("avx2,bmi,bmi2"))) inline WindowBits ReadWindow(const char* p) {
  // The blank, CR and LF, each in the place of its low four bits, so that a byte is one of them
  // when the shuffle by its own bits gives it back (a byte with the high bit set gives 0).
  const __m256i separators =
      _mm256_setr_epi8(' ', -127, -126, -125, -124, -123, -122, -121, -120, -119, '\n', -117, -116,
                       '\r', -114, -113, ' ', -127, -126, -125, -124, -123, -122, -121, -120, -119,
                       '\n', -117, -116, '\r', -114, -113);
  WindowBits w{};
#pragma GCC unroll 2
  for (unsigned half = 0; half < 2; ++half) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
    const __m256i d = _mm256_sub_epi8(x, _mm256_set1_epi8('0'));
    const __m256i digit = _mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d);
    const __m256i lf = _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\n'));
    const __m256i separator = _mm256_cmpeq_epi8(_mm256_shuffle_epi8(separators, x), x);
    w.digits |= Bits(digit, half);
    w.lineEnds |= Bits(lf, half);
    w.known |= Bits(_mm256_or_si256(digit, separator), half);
  }
  return w;
}

// The numbers of the records at a and b, of the shapes in slots sa and sb, as 32-bit values:
// x, y, the colour and 0 of a in the low half, of b in the high half. The slots are given by
// their places in the table.
__attribute__((target("avx2,bmi,bmi2"))) inline __m256i PairValues(const char* a, const char* b,
                                                                   size_t sa, size_t sb) {
  const __m256i bytes =
      _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(b), reinterpret_cast<const __m128i*>(a));
  const __m256i lanes =
      _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(ShapeAt(sb).lanes.data()),
                          reinterpret_cast<const __m128i*>(ShapeAt(sa).lanes.data()));
  const __m256i placed = _mm256_shuffle_epi8(_mm256_sub_epi8(bytes, _mm256_set1_epi8('0')), lanes);
  const __m256i pairs = _mm256_maddubs_epi16(placed, _mm256_set1_epi16(0x010A));  // 10 a + b
  return _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00010064));                 // 100 a + b
}

// Where the first four records of a window start (and the fifth), and the places of their
// shapes' slots.
struct FourRecords {
  uint64_t start[5];
  size_t slot[4];
};

// Finds the first four records of the window at w; false unless it holds four whole ones and
// each is in the writer's form.
__attribute__((target("avx2,bmi,bmi2"), always_inline)) inline bool FindFour(const char* w,
                                                                             FourRecords& r) {
  const WindowBits bits = ReadWindow(w);
  const uint64_t ends[4] = {bits.lineEnds, _blsr_u64(bits.lineEnds),
                            _blsr_u64(_blsr_u64(bits.lineEnds)),
                            _blsr_u64(_blsr_u64(_blsr_u64(bits.lineEnds)))};
  if (ends[3] == 0) return false;  // fewer than four line ends
  r.start[0] = 0;
#pragma GCC unroll 4
  for (unsigned k = 0; k < 4; ++k) r.start[k + 1] = _tzcnt_u64(ends[k]) + 1;
  // Every byte up to the fourth line end is a digit, a blank, CR or LF, which the careful reading
  // all takes alike as the end of a number: a record whose digits before its LF have one of the
  // shapes then reads as its three numbers, whatever those separators are.
  uint64_t miss = _bzhi_u64(~bits.known, static_cast<unsigned>(r.start[4]));
#pragma GCC unroll 4
  for (unsigned k = 0; k < 4; ++k) {
    // The digits from its start up to its LF.
    const uint64_t key =
        _bzhi_u64(bits.digits, static_cast<unsigned>(r.start[k + 1] - 1)) >> r.start[k];
    r.slot[k] = SlotOffset(key);
    miss |= key ^ ShapeAt(r.slot[k]).digits;
  }
  return miss == 0;
}

// The numbers of the four records as 16-bit values: x, y, the colour and 0 of the first and the
// third in the low half, of the second and the fourth in the high half.
__attribute__((target("avx2,bmi,bmi2"))) inline __m256i FourValues(const char* w,
                                                                   const FourRecords& r) {
  const __m256i v01 = PairValues(w + r.start[0], w + r.start[1], r.slot[0], r.slot[1]);
  const __m256i v23 = PairValues(w + r.start[2], w + r.start[3], r.slot[2], r.slot[3]);
  return _mm256_packs_epi32(v01, v23);
}

// The numbers of the four records into out, in order (thirteen values written, the last to be
// overwritten).
__attribute__((target("avx2"))) inline void StoreFour(__m256i values, int16_t* out) {
  const __m128i low = _mm256_castsi256_si128(values);
  const __m128i high = _mm256_extracti128_si256(values, 1);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3), high);
  _mm_storeh_pi(reinterpret_cast<__m64*>(out + 6), _mm_castsi128_ps(low));
  _mm_storeh_pi(reinterpret_cast<__m64*>(out + 9), _mm_castsi128_ps(high));
}

// Takes the records by storing their numbers.
struct Storing {
  __attribute__((target("avx2,bmi,bmi2"))) bool Four(const char* w, int16_t* out,
                                                     unsigned& taken) const {
    FourRecords r;
    if (!FindFour(w, r)) return false;
    StoreFour(FourValues(w, r), out);
    taken = static_cast<unsigned>(r.start[4]);
    return true;
  }
  ScanStop Window(const char* w, int16_t* out, size_t room) const {
    return ScanRecordsSsse3(w, w + kRecordSlack, out, room);
  }
};

// Takes the records by drawing them, four a window straight from the registers: the places in
// the screen of the four pixels and their colours come from one 16-bit multiply-add.
struct Drawing {
  Device& dev;
  uint8_t* pixels;
  __m256i limits;   // x and y below these on the screen, and a colour below 256
  __m256i colours;  // no colour above the screen's highest
  __m256i place;    // x + y * width, and the colour on its own

  __attribute__((target("avx2"))) explicit Drawing(Device& d) : dev(d), pixels(d.pixels.data()) {
    const auto w = static_cast<int16_t>(d.width);
    const auto h = static_cast<int16_t>(d.height);
    const int16_t top = ScreenColour(d, 255);
    limits = _mm256_setr_epi16(w, h, 256, 1, w, h, 256, 1, w, h, 256, 1, w, h, 256, 1);
    colours = _mm256_setr_epi16(-1, -1, top, 0, -1, -1, top, 0, -1, -1, top, 0, -1, -1, top, 0);
    place = _mm256_setr_epi16(1, w, 1, 0, 1, w, 1, 0, 1, w, 1, 0, 1, w, 1, 0);
  }

  __attribute__((target("avx2,bmi,bmi2"))) bool Four(const char* w, int16_t* out,
                                                     unsigned& taken) const {
    FourRecords r;
    if (!FindFour(w, r)) return false;
    taken = static_cast<unsigned>(r.start[4]);
    const __m256i values = FourValues(w, r);
    const __m256i inside = _mm256_cmpgt_epi16(limits, values);
    // One of them off the screen, or with a colour whose low 8 bits are to be taken.
    if (_mm256_movemask_epi8(inside) != -1) {
      StoreFour(values, out);
      PutPixels(dev, std::span<const int16_t>(out, 12));
      return true;
    }
    // The last record's numbers in their places; the colours clamped as the screen takes them.
    _mm_storeh_pi(reinterpret_cast<__m64*>(out + 9),
                  _mm_castsi128_ps(_mm256_extracti128_si256(values, 1)));
    const __m256i clamped = _mm256_min_epu16(values, colours);
    // Each pixel's place and colour as two 32-bit values: the first and the third record in
    // the low half, the second and the fourth in the high half.
    alignas(32) uint32_t placed[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(placed), _mm256_madd_epi16(clamped, place));
    uint8_t* const screen = pixels;  // read once: the stores may alias it
    screen[placed[0]] = static_cast<uint8_t>(placed[1]);
    screen[placed[4]] = static_cast<uint8_t>(placed[5]);
    screen[placed[2]] = static_cast<uint8_t>(placed[3]);
    screen[placed[6]] = static_cast<uint8_t>(placed[7]);
    return true;
  }
  ScanStop Window(const char* w, int16_t* out, size_t room) const {
    const ScanStop one = ScanRecordsSsse3(w, w + kRecordSlack, out, room);
    PutPixels(dev, std::span<const int16_t>(out, one.count));
    return one;
  }
};

// The windows from `begin` on, four records each where they hold four in the writer's form, or
// else a record at a time, up to the first record that is not in the form.
template <class Take>
__attribute__((target("avx2,bmi,bmi2"))) ScanStop ScanWindows(const char* begin, const char* end,
                                                              int16_t* out, size_t room,
                                                              const Take& given) {
  const Take take = given;  // a copy of its own, which the pixels stored cannot alias
  if (end - begin < static_cast<ptrdiff_t>(kRecordSlack)) return {0, 0};
  const char* const last = end - kRecordSlack;  // the last window start with all its bytes
  const char* window = begin;
  while (window < last && (*window == ' ' || *window == '\r' || *window == '\n')) ++window;
  size_t count = 0;
  while (window <= last && room - count >= 3) {
    unsigned taken = 0;
    while (window <= last && room - count >= 13 && take.Four(window, out + count, taken)) {
      count += 12;
      window += taken;
    }
    if (window > last) break;
    const ScanStop one = take.Window(window, out + count, room - count);
    window += one.consumed;
    count += one.count;
    if (one.count == 0) break;
  }
  return {static_cast<size_t>(window - begin), count};
}

}  // namespace

ScanStop ScanRecordsAvx2(const char* begin, const char* end, int16_t* out, size_t room) {
  return ScanWindows(begin, end, out, room, Storing{});
}

ScanStop DrawRecordsAvx2(const char* begin, const char* end, Device& dev, int16_t* out,
                         size_t room) {
  return ScanWindows(begin, end, out, room, Drawing(dev));
}

bool RecordScanAvx2Available() {
  return ProcessorHas(Instructions::kAvx2Bmi2);
}

#else

bool RecordScanAvx2Available() {
  return false;
}
ScanStop ScanRecordsAvx2(const char*, const char*, int16_t*, size_t) {
  return {0, 0};
}
ScanStop DrawRecordsAvx2(const char*, const char*, Device&, int16_t*, size_t) {
  return {0, 0};
}

#endif

}  // namespace tw
