#include "hosts/common/host_save.h"

#include <cstdint>
#include <utility>

#include "devices/files.h"
#include "picture_format/picture_file.h"

namespace tw {

bool SavePictureForHost(Device& dev, const std::string& pictureName) {
  // The host saves between two looks of the program at the keyboard; a failure is only returned.
  // Its working point is its own: the program's stays as the program left it.
  int16_t x = 0, y = 0, colour = 0;
  bool saved = false;
  RunForHost(dev, [&] {
    saved = WritePictureFile(dev, PictureFileName(pictureName), WorkingPoint{x, y, colour});
  });
  return saved;
}

std::string RecoveryName(const std::string& pictureName) {
  const std::string stem = pictureName + "-recovered";
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
    // The file layer matches names in any letter case, and so does this.
    if (MatchingFiles(name + ".SSF").empty()) return name;
  }
}

}  // namespace tw
