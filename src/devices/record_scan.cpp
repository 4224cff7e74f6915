// The record scan. The line ends of a window of 64 bytes give where its records start and end, so
// the records are independent of each other. At each record's start, one load of 16 bytes holds
// all its digits; their mask is hashed to find the record's shape, which is checked exactly, and
// the shape's shuffle puts the digits of the three numbers into fixed lanes, each number as four
// digits with zeros ahead of it. Two multiply-adds then give the three values.
#include "devices/record_scan.h"

#include <cstring>
#include <span>

#include "devices/device.h"
#include "devices/fast_paths.h"
#include "devices/record_shapes.h"

#if defined(TINTWELL_X86_TARGETS)
#include <immintrin.h>
#endif

namespace tw {

#if defined(TINTWELL_X86_TARGETS)
namespace {

using record_shapes::kShapes;
using record_shapes::RecordShape;
using record_shapes::SlotOf;

// The line ends of the 64 bytes at p, bit i for byte i.
__attribute__((target("ssse3"))) inline uint64_t LineEnds(const char* p) {
  const __m128i lf = _mm_set1_epi8('\n');
  uint64_t mask = 0;
  for (unsigned k = 0; k < kRecordWindow / 16; ++k) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    mask |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf))))
            << (16 * k);
  }
  return mask;
}

// The record of `length` bytes at p, whose last byte is a LF: its numbers into out (four values
// written, the fourth to be overwritten) when it has one of the shapes, with nothing but blanks
// around its numbers and a CR before the LF. Returns whether it had.
__attribute__((target("ssse3"))) inline bool TakeRecord(const char* p, unsigned length,
                                                        int16_t* out) {
  const unsigned beforeCr = length - 2;  // huge when length < 2
  if (beforeCr - 1 > 15) return false;   // the load must hold all but the CR and the LF
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i d = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
  const __m128i isBlank = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
  const auto digits = static_cast<uint32_t>(_mm_movemask_epi8(isDigit));
  const auto blanks = static_cast<uint32_t>(_mm_movemask_epi8(isBlank));
  const uint32_t care = (1u << beforeCr) - 1;
  const uint32_t key = digits & care;
  const RecordShape& shape = kShapes[SlotOf(key)];
  if ((key != shape.digits) | (((digits | blanks) & care) != care) | (p[beforeCr] != '\r')) {
    return false;
  }
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(shape.lanes.data()));
  const __m128i placed = _mm_shuffle_epi8(d, lanes);
  const __m128i pairs = _mm_maddubs_epi16(placed, _mm_set1_epi16(0x010A));   // 10 a + b
  const __m128i values = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));  // 100 a + b
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packs_epi32(values, values));
  return true;
}

// Takes the records of the window at `window` one by one, as many as it holds whole; stops at the
// first that is not in the form. Returns the bytes taken; `count` grows by the numbers stored.
__attribute__((target("ssse3"))) size_t TakeWindow(const char* window, int16_t* out, size_t room,
                                                   size_t& count, bool& failed) {
  int16_t spare[4];  // the last record when the room has no place for the fourth value
  uint64_t ends = LineEnds(window);
  unsigned start = 0;
  failed = ends == 0;  // no line end in 64 bytes: not a record
  while (ends != 0 && room - count >= 3) {
    const auto lineEnd = static_cast<unsigned>(__builtin_ctzll(ends));
    ends &= ends - 1;
    int16_t* const to = room - count >= 4 ? out + count : spare;
    if (!TakeRecord(window + start, lineEnd + 1 - start, to)) {
      failed = true;
      break;
    }
    if (to == spare) std::memcpy(out + count, spare, 3 * sizeof spare[0]);
    count += 3;
    start = lineEnd + 1;
  }
  return start;
}

}  // namespace

__attribute__((target("ssse3"))) ScanStop ScanRecordsSsse3(const char* begin, const char* end,
                                                           int16_t* out, size_t room) {
  const char* window = begin;
  const char* const last = end - kRecordSlack;  // the last window start with all its bytes
  if (begin > last) return {0, 0};
  while (window < last && (*window == ' ' || *window == '\r' || *window == '\n')) ++window;
  size_t count = 0;
  // Three records a window, the fewest a window of records in the writer's form holds whole,
  // so that the loop's branches go the same way every time; they are checked all at once.
  while (window <= last && room - count >= 10) {
    const uint64_t ends0 = LineEnds(window);
    const uint64_t ends1 = ends0 & (ends0 - 1);
    const uint64_t ends2 = ends1 & (ends1 - 1);
    if (ends2 == 0) break;  // fewer than three line ends
    const auto e0 = static_cast<unsigned>(__builtin_ctzll(ends0));
    const auto e1 = static_cast<unsigned>(__builtin_ctzll(ends1));
    const auto e2 = static_cast<unsigned>(__builtin_ctzll(ends2));
    const bool first = TakeRecord(window, e0 + 1, out + count);
    const bool second = TakeRecord(window + e0 + 1, e1 - e0, out + count + 3);
    const bool third = TakeRecord(window + e1 + 1, e2 - e1, out + count + 6);
    const bool taken = first && second && third;
    if (!taken) break;  // the records are taken again one by one below, up to the odd one
    count += 9;
    window += e2 + 1;
  }
  bool failed = false;
  while (!failed && window <= last && room - count >= 3) {
    window += TakeWindow(window, out, room, count, failed);
  }
  return {static_cast<size_t>(window - begin), count};
}

bool RecordScanSsse3Available() {
  return ProcessorHas(Instructions::kSsse3);
}

#else

bool RecordScanSsse3Available() {
  return false;
}
ScanStop ScanRecordsSsse3(const char*, const char*, int16_t*, size_t) {
  return {0, 0};
}

#endif

bool RecordScanAvailable() {
  return RecordScanSsse3Available();
}

ScanStop ScanRecords(const char* begin, const char* end, int16_t* out, size_t room) {
  if (RecordScanAvx2Available()) return ScanRecordsAvx2(begin, end, out, room);
  if (RecordScanSsse3Available()) return ScanRecordsSsse3(begin, end, out, room);
  return {0, 0};
}

ScanStop DrawRecordsStored(const char* begin, const char* end, Device& dev, int16_t* out,
                           size_t room) {
  const ScanStop taken = ScanRecords(begin, end, out, room);
  PutPixels(dev, std::span<const int16_t>(out, taken.count));
  return taken;
}

ScanStop DrawRecords(const char* begin, const char* end, Device& dev, int16_t* out, size_t room) {
  if (RecordScanAvx2Available()) return DrawRecordsAvx2(begin, end, dev, out, room);
  return DrawRecordsStored(begin, end, dev, out, room);
}

}  // namespace tw
