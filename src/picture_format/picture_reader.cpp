// Reading the picture file: integers three at a time, each record drawn as it is read.
#include <cstdint>
#include <span>

#include "picture_format/picture_file.h"

namespace tw {

bool ReadPictureFile(Device& dev, InputFile* file, WorkingPoint point) {
  // Each number goes into its variable; a record that is cut short or holds something other than
  // an integer ends the reading before it is drawn. The numbers are taken from the file a few
  // thousand at a time and their records drawn as they are read: nothing in between looks at
  // the keyboard, so the records are drawn exactly as one read and drawn at a time would draw
  // them. Only the last numbers reach the variables, so only those need to be kept.
  constexpr size_t kRecords = 1024;
  int16_t values[3 * kRecords];
  int16_t* const fields[3] = {&point.x, &point.y, &point.colour};
  for (;;) {
    ReadResult stop = ReadResult::kNumber;
    const size_t count = ReadAndDrawRecords(dev, file, values, stop);
    const size_t whole = count - count % 3;
    for (size_t i = whole >= 3 ? whole - 3 : whole; i < count; ++i) *fields[i % 3] = values[i];
    // Whether the file was all records is told by how the reading stopped, not by where: a
    // number out of range is taken from the file before it is refused, so when it is the file's
    // last, nothing is left after it.
    if (stop != ReadResult::kNumber) return stop == ReadResult::kEnd && whole == count;
  }
}

}  // namespace tw
