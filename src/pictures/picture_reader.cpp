// Reading the picture file: integers three at a time, each record drawn as it is read.
#include "pictures/pictures.h"

namespace tw {

void ReadPictureFile(Editor& ed, Device& dev, InputFile* file) {
  // Each number goes straight into its variable; a record that is cut short or holds something
  // other than an integer ends the reading before it is drawn.
  int16_t* const fields[3] = {&ed.pointX, &ed.pointY, &ed.pointColour};
  for (;;) {
    for (int16_t* field : fields) {
      if (ReadInteger(dev, file, *field) != ReadResult::kNumber) return;
    }
    SetPixel(dev, ed.pointX, ed.pointY, ed.pointColour);
  }
}

}  // namespace tw
