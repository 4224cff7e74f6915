// Spray: one point per pass with the left button alone down. The generator is reseeded from the
// clock before every point; both offsets are subtracted, so a point lands on the pointer or above
// and to the left of it, never below or to its right.
#include <cmath>

#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void SprayAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolSpray || ed.mouseButtons != 1) return;
  const int x = ed.mouseX;
  const int y = ed.mouseY;
  const int colour = ed.drawColour;
  HidePointer(ed, dev);
  SeedRandom(dev, Clock(dev));
  // Single precision, as the generator returns it; both offsets lie in 0..spraySize - 1.
  const float spread = static_cast<float>(ed.spraySize);
  const int dx = static_cast<int>(std::floor(Random(dev) * spread));
  const int dy = static_cast<int>(std::floor(Random(dev) * spread));
  SetPixel(dev, x - dx, y - dy, colour);
  ShowPointer(ed, dev);
}

}  // namespace tw
