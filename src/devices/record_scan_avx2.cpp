// The record scan with AVX2: the bytes of a window of 64 are sorted into digits, line ends and
// the rest by masks over the whole window, so that a record's checks come down to its digit mask
// being one of the shapes; two records share each register, and four are taken a window. A
// window that does not hold four records in the writer's form is taken by the scan a record at a
// time instead, which stops at the first record that is not.
#include "devices/record_scan.h"
#include "devices/record_shapes.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TINTWELL_RECORD_SCAN_AVX2 1
#include <immintrin.h>
#endif

namespace tw {

#if defined(TINTWELL_RECORD_SCAN_AVX2)
namespace {

using record_shapes::kShapes;
using record_shapes::SlotOf;

// The bytes of a window, bit i for byte i.
struct WindowBits {
  uint64_t digits;
  uint64_t lineEnds;  // LF
  uint64_t returns;   // CR
  uint64_t known;     // digits, blanks, CR and LF
};

__attribute__((target("avx2"))) inline uint64_t Bits(__m256i lanes, unsigned half) {
  return uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(lanes))} << (32 * half);
}

__attribute__((target("avx2,bmi,bmi2"))) inline WindowBits ReadWindow(const char* p) {
  WindowBits w{};
#pragma GCC unroll 2
  for (unsigned half = 0; half < 2; ++half) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
    const __m256i d = _mm256_sub_epi8(x, _mm256_set1_epi8('0'));
    const __m256i digit = _mm256_cmpeq_epi8(_mm256_min_epu8(d, _mm256_set1_epi8(9)), d);
    const __m256i lf = _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\n'));
    const __m256i cr = _mm256_cmpeq_epi8(x, _mm256_set1_epi8('\r'));
    const __m256i blank = _mm256_cmpeq_epi8(x, _mm256_set1_epi8(' '));
    const __m256i known = _mm256_or_si256(_mm256_or_si256(digit, blank), _mm256_or_si256(cr, lf));
    w.digits |= Bits(digit, half);
    w.lineEnds |= Bits(lf, half);
    w.returns |= Bits(cr, half);
    w.known |= Bits(known, half);
  }
  return w;
}

// The numbers of the records at a and b, of the shapes in slots sa and sb, as 32-bit values:
// x, y, the colour and 0 of a in the low half, of b in the high half.
__attribute__((target("avx2,bmi,bmi2"))) inline __m256i PairValues(const char* a, const char* b,
                                                                   unsigned sa, unsigned sb) {
  const __m256i bytes =
      _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(b), reinterpret_cast<const __m128i*>(a));
  const __m256i lanes =
      _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(kShapes[sb].lanes.data()),
                          reinterpret_cast<const __m128i*>(kShapes[sa].lanes.data()));
  const __m256i placed = _mm256_shuffle_epi8(_mm256_sub_epi8(bytes, _mm256_set1_epi8('0')), lanes);
  const __m256i pairs = _mm256_maddubs_epi16(placed, _mm256_set1_epi16(0x010A));  // 10 a + b
  return _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00010064));                 // 100 a + b
}

// The first four records of the window at w, when it holds four whole ones and each is in the
// writer's form: their numbers into out (thirteen values written, the last to be overwritten),
// and the bytes they take into `taken`. Returns whether it had.
__attribute__((target("avx2,bmi,bmi2"))) inline bool TakeFour(const char* w, int16_t* out,
                                                              unsigned& taken) {
  const WindowBits bits = ReadWindow(w);
  const uint64_t ends[4] = {bits.lineEnds, _blsr_u64(bits.lineEnds),
                            _blsr_u64(_blsr_u64(bits.lineEnds)),
                            _blsr_u64(_blsr_u64(_blsr_u64(bits.lineEnds)))};
  if (ends[3] == 0) return false;  // fewer than four line ends
  unsigned start[5] = {0};
#pragma GCC unroll 4
  for (unsigned k = 0; k < 4; ++k) start[k + 1] = static_cast<unsigned>(_tzcnt_u64(ends[k])) + 1;
  // Every byte up to the fourth line end is a digit, a blank, CR or LF, and each CR comes right
  // before a LF and each LF right after a CR: the bytes of a record before its CR are then digits
  // and blanks, and its digit mask says which.
  const uint64_t range = _bzhi_u64(~uint64_t{0}, start[4]);
  uint64_t miss = (~bits.known | ((bits.returns << 1) ^ bits.lineEnds)) & range;
  unsigned slot[4];
#pragma GCC unroll 4
  for (unsigned k = 0; k < 4; ++k) {
    const unsigned beforeCr = start[k + 1] - start[k] - 2;  // at least 0 where miss is none
    const uint64_t key = _bzhi_u64(bits.digits >> start[k], beforeCr);
    slot[k] = SlotOf(key);
    miss |= key ^ kShapes[slot[k]].digits;
  }
  if (miss != 0) return false;
  const __m256i v01 = PairValues(w + start[0], w + start[1], slot[0], slot[1]);
  const __m256i v23 = PairValues(w + start[2], w + start[3], slot[2], slot[3]);
  const __m256i packed = _mm256_packs_epi32(v01, v23);  // 0 and 2 in the low half, 1 and 3 high
  const __m128i low = _mm256_castsi256_si128(packed);
  const __m128i high = _mm256_extracti128_si256(packed, 1);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3), high);
  _mm_storeh_pi(reinterpret_cast<__m64*>(out + 6), _mm_castsi128_ps(low));
  _mm_storeh_pi(reinterpret_cast<__m64*>(out + 9), _mm_castsi128_ps(high));
  taken = start[4];
  return true;
}

}  // namespace

__attribute__((target("avx2,bmi,bmi2"))) ScanStop ScanRecordsAvx2(const char* begin,
                                                                  const char* end, int16_t* out,
                                                                  size_t room) {
  if (end - begin < static_cast<ptrdiff_t>(kRecordSlack)) return {0, 0};
  const char* const last = end - kRecordSlack;  // the last window start with all its bytes
  const char* window = begin;
  while (window < last && (*window == ' ' || *window == '\r' || *window == '\n')) ++window;
  size_t count = 0;
  while (window <= last && room - count >= 3) {
    unsigned taken = 0;
    while (window <= last && room - count >= 13 && TakeFour(window, out + count, taken)) {
      count += 12;
      window += taken;
    }
    if (window > last) break;
    // This window a record at a time, up to the first that is not in the form.
    const ScanStop one = ScanRecordsSsse3(window, window + kRecordSlack, out + count, room - count);
    window += one.consumed;
    count += one.count;
    if (one.count == 0) break;
  }
  return {static_cast<size_t>(window - begin), count};
}

bool RecordScanAvx2Available() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("bmi");
}

#else

bool RecordScanAvx2Available() {
  return false;
}
ScanStop ScanRecordsAvx2(const char*, const char*, int16_t*, size_t) {
  return {0, 0};
}

#endif

}  // namespace tw
