// Where the screen sits: the whole factor, the 4:3 stretch, the centred placement, and the mouse
// mapped back through the same scaling to the driver's position.
#include "hosts/common/shown/screen_placement.h"

#include <algorithm>
#include <cmath>

#include "devices/mouse.h"

namespace tw {

bool StretchedTo43(const EditionProfile& edition, bool squarePixels) {
  return !squarePixels && edition.width * 3 != edition.height * 4;
}

Shown ShownSize(const EditionProfile& edition, bool squarePixels, int factor) {
  const int w = edition.width * factor;
  if (StretchedTo43(edition, squarePixels)) return {w, w * 3 / 4};
  return {w, edition.height * factor};
}

int LargestFactor(const EditionProfile& edition, bool squarePixels, int roomW, int roomH) {
  int factor = 1;
  for (;;) {
    const Shown next = ShownSize(edition, squarePixels, factor + 1);
    if (next.width > roomW || next.height > roomH) return factor;
    ++factor;
  }
}

Placement PlaceInWindow(const EditionProfile& edition, bool squarePixels, int outW, int outH) {
  const Shown size =
      ShownSize(edition, squarePixels, LargestFactor(edition, squarePixels, outW, outH));
  return {(outW - size.width) / 2, (outH - size.height) / 2, size};
}

SharpPlacement FillRoom(const EditionProfile& edition, bool squarePixels, bool wholePixels,
                        int outW, int outH, Shown largest) {
  Placement whole = PlaceInWindow(edition, squarePixels, std::min(outW, largest.width),
                                  std::min(outH, largest.height));
  whole.x = (outW - whole.size.width) / 2;
  whole.y = (outH - whole.size.height) / 2;
  const SharpPlacement fallback{whole, whole.size};
  if (wholePixels) return fallback;
  // The shape: the displayed size at one factor.
  const Shown shape = ShownSize(edition, squarePixels, 1);
  const long byHeight = static_cast<long>(outH) * shape.width / shape.height;
  const int width = static_cast<int>(std::min<long>(outW, byHeight));
  const int height = static_cast<int>(static_cast<long>(width) * shape.height / shape.width);
  if (width < shape.width || height < shape.height) return fallback;
  const int across = (width + edition.width - 1) / edition.width;
  const int down = (height + edition.height - 1) / edition.height;
  const Shown built{edition.width * across, edition.height * down};
  if (built.width > largest.width || built.height > largest.height) return fallback;
  return {{(outW - width) / 2, (outH - height) / 2, {width, height}}, built};
}

void WindowToDriver(const EditionProfile& edition, const Placement& place, double px, double py,
                    int& rawX, int& rawY) {
  // The reading is the one that maps back to the column under the pointer: in 320x200 the
  // driver's even readings only, so the program's halving never rounds to the next column.
  const double fx = (px - place.x) * edition.width / place.size.width;
  const double fy = (py - place.y) * edition.height / place.size.height;
  const int column = std::clamp(static_cast<int>(std::floor(fx)), 0, edition.width - 1);
  rawX = DriverXFromColumn(edition, column);
  rawY = std::clamp(static_cast<int>(std::floor(fy)), 0, edition.height - 1);
}

}  // namespace tw
