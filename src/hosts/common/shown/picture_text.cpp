// The picture file's text from the screen's pixels, with the program's own record format.
#include "hosts/common/shown/picture_text.h"

#include "devices/device.h"
#include "picture_format/picture_area.h"
#include "picture_format/picture_records.h"

namespace tw {

std::string PictureFileText(const Device& dev) {
  // The inside of the picture frame: the frame, the status bar and column 0 are not stored.
  const PictureArea area = PictureFileArea(dev.edition);
  std::string text;
  char record[kMaxRecordBytes];
  for (int x = area.x1; x <= area.x2; ++x) {
    for (int y = area.y1; y <= area.y2; ++y) {
      const int colour = dev.pixels[static_cast<size_t>(y) * dev.width + x];
      if (colour > 0) text.append(record, FormatRecord(x, y, colour, record));
    }
  }
  return text;
}

}  // namespace tw
