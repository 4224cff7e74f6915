// The constants that set one edition apart from the others. Each deliverable links exactly one
// of the three records (edition13.cpp, edition12.cpp, edition9.cpp); nothing in the record
// changes while the program runs. A value that only one screen needs stays in that screen's own
// per-edition table, picked with PerEdition.
#pragma once

#include <cstdint>

namespace tw {

struct EditionProfile {
  int16_t mode;         // graphics mode: 13, 12 or 9
  int16_t width;        // screen width in pixels
  int16_t height;       // screen height in pixels
  int16_t colours;      // colours on screen
  int16_t textColumns;  // text grid
  int16_t textRows;
  int16_t cellWidth;  // text cell in pixels
  int16_t cellHeight;
  const char* titleLine;  // "Tintwell 13", ...
  const char* deliverableName;
  float mouseXDivisor;  // 0 when the horizontal mouse reading is used as it comes
  int16_t colourMin;    // drawing colour range of the colour keys
  int16_t colourMax;

  // What the device makes of the mode.
  bool planarBlocks;    // blocks are stored as four bit planes, one bit a pixel in each
  double circleAspect;  // the ellipse aspect used when none is given
  // What the program offers only in some editions.
  bool colourProbe;  // F shows the colour number under the pointer
};

// The value of a per-edition table that belongs to this edition.
template <class T>
constexpr const T& PerEdition(const EditionProfile& edition, const T& for13, const T& for12,
                              const T& for9) {
  switch (edition.mode) {
    case 13:
      return for13;
    case 12:
      return for12;
    default:
      return for9;
  }
}

extern const EditionProfile kEdition13;
extern const EditionProfile kEdition12;
extern const EditionProfile kEdition9;

}  // namespace tw
