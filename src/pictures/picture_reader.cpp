// Reading the picture file: integers three at a time, each record drawn as it is read.
#include "pictures/picture_records.h"
#include "pictures/pictures.h"

namespace tw {

void ReadPictureRecords(Editor& ed, Device& dev, InputFile* file, HeldTransfer& held) {
  // Each number goes straight into its variable; a record that is cut short or holds something
  // other than an integer ends the reading before it is drawn.
  int16_t* const fields[3] = {&ed.pointX, &ed.pointY, &ed.pointColour};
  for (;;) {
    for (int16_t* field : fields) {
      const ReadResult result = Holding(held, [&] { return ReadInteger(dev, file, *field); });
      if (result != ReadResult::kNumber) return;
    }
    Holding(held, [&] { SetPixel(dev, ed.pointX, ed.pointY, ed.pointColour); });
  }
}

void ReadPictureFile(Editor& ed, Device& dev, InputFile* file) {
  HeldTransfer held;
  ReadPictureRecords(ed, dev, file, held);
  Release(held);
}

}  // namespace tw
