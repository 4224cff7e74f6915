#include "hosts/common/host_save.h"

#include <memory>
#include <utility>

#include "devices/files.h"
#include "pictures/pictures.h"

namespace tw {

bool SavePictureForHost(Device& dev, const std::string& pictureName) {
  // The host saves between two looks of the program at the keyboard; a failure is only returned.
  auto own = std::make_unique<Editor>();
  own->pictureName = pictureName;
  bool saved = false;
  RunForHost(dev, [&] { saved = WritePictureFile(*own, dev); });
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
