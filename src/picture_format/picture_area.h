// The part of the screen a picture file holds: the inside of the picture frame, below the status
// bar. The frame, the status bar and column 0 are not part of the picture.
#pragma once

#include "editions/edition.h"

namespace tw {

struct PictureArea {
  int x1, y1, x2, y2;  // both corners included
};

inline PictureArea PictureFileArea(const EditionProfile& edition) {
  return {1, 19, edition.width - 2, edition.height - 2};
}

}  // namespace tw
