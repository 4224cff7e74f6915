// Reading the picture file: integers three at a time, each record drawn as it is read.
#include <cstdint>

#include "pictures/pictures.h"

namespace tw {

void ReadPictureFile(Editor& ed, Device& dev, InputFile* file) {
  // Each number goes into its variable; a record that is cut short or holds something other than
  // an integer ends the reading before it is drawn. The records are read and drawn a thousand at
  // a time: nothing in between looks at the keyboard, so they are drawn exactly as one read and
  // drawn at a time would draw them, and the variables hold what such reading leaves in them at
  // the end of each thousand.
  constexpr size_t kRecords = 1024;
  for (;;) {
    ReadResult stop = ReadResult::kNumber;
    int16_t last[3] = {ed.pointX, ed.pointY, ed.pointColour};
    ReadAndDrawRecords(dev, file, kRecords, last, stop);
    ed.pointX = last[0];
    ed.pointY = last[1];
    ed.pointColour = last[2];
    if (stop != ReadResult::kNumber) return;
  }
}

}  // namespace tw
