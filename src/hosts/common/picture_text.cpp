// The picture file's text from the screen's pixels, with the program's own record format.
#include "hosts/common/picture_text.h"

#include "devices/device.h"
#include "pictures/picture_records.h"

namespace tw {

std::string PictureFileText(const Device& dev) {
  // The inside of the picture frame: the frame, the status bar and column 0 are not stored.
  const int lastX = dev.width - 2;
  const int lastY = dev.height - 2;
  std::string text;
  char record[kMaxRecordBytes];
  for (int x = 1; x <= lastX; ++x) {
    for (int y = 19; y <= lastY; ++y) {
      const int colour = dev.pixels[static_cast<size_t>(y) * dev.width + x];
      if (colour > 0) text.append(record, FormatRecord(x, y, colour, record));
    }
  }
  return text;
}

}  // namespace tw
