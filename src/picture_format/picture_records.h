// The record format of the picture file.
#pragma once

#include <cstddef>

namespace tw {

// The longest record: three numbers of at most a sign, five digits and a blank, and CR LF.
inline constexpr size_t kMaxRecordBytes = 3 * 7 + 2;

// The record of one pixel: x, y and colour, each as PrintNumber prints it, then CR LF. Writes
// it to out (kMaxRecordBytes at least) and returns its length. Numbers are 16-bit.
size_t FormatRecord(int x, int y, int colour, char* out);

}  // namespace tw
