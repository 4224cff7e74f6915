// The quickest part of reading integers: whole records in the form the picture file's writer
// gives them, " X  Y  C \r\n" with numbers of one to three digits, each record taken at once with
// the processor's byte shuffles. Anything else is left to the 64-byte scan (number_scan.h) and
// the file layer's byte-by-byte reading; the scan stops where those can carry on exactly as if
// they had read everything themselves.
#pragma once

#include <cstddef>
#include <cstdint>

#include "devices/number_scan.h"

namespace tw {

// The scan looks for line ends 64 bytes at a time and loads 16 bytes at each record's start, so
// it needs this many bytes from a window's start; it starts no window with fewer.
inline constexpr size_t kRecordWindow = 64;
inline constexpr size_t kRecordSlack = kRecordWindow + 16;

// Whether the processor has the byte shuffles that ScanRecords uses (SSSE3). Where it has not,
// ScanRecords takes nothing and the 64-byte scan does all the work.
bool RecordScanAvailable();

// Skips the blanks, CR and LF at `begin`, then takes records one after another, storing their
// three numbers, up to `room` numbers. A record is an optional blank, three numbers of one to
// three digits with two blanks between them, blanks, CR and LF. Each one ends with a line end,
// after which no comma can belong to the number before it, so the scan can stop at the start of
// any record: at the first that is not in that form, when the room is used up, or before a window
// that would need more bytes than the range gives.
ScanStop ScanRecords(const char* begin, const char* end, int16_t* out, size_t room);

// The two ways ScanRecords has, each to be called only where the processor has what it uses:
// with SSSE3, a record at a time; with AVX2 and BMI2, the records of a window four at a time and
// two in each register, falling back to the first way for a window that does not hold four
// records in the writer's form.
bool RecordScanSsse3Available();
bool RecordScanAvx2Available();
ScanStop ScanRecordsSsse3(const char* begin, const char* end, int16_t* out, size_t room);
ScanStop ScanRecordsAvx2(const char* begin, const char* end, int16_t* out, size_t room);

struct Device;

// Takes the records ScanRecords would take and draws each, x, y and colour, as SetPixels draws
// it, in order, with no step boundary of its own. Of their numbers only the last record's are
// stored, in their places (out[count - 3] to out[count - 1]); the places before may be written
// with anything, and none past `room`.
ScanStop DrawRecords(const char* begin, const char* end, Device& dev, int16_t* out, size_t room);
// Its ways: with AVX2, the records of a window drawn straight from the registers; elsewhere, the
// records taken by ScanRecords and then drawn.
ScanStop DrawRecordsAvx2(const char* begin, const char* end, Device& dev, int16_t* out,
                         size_t room);
ScanStop DrawRecordsStored(const char* begin, const char* end, Device& dev, int16_t* out,
                           size_t room);

}  // namespace tw
