// Circle: on every pass with the left button alone down, an ellipse of radius toolSize around the
// pointer. An aspect of 0 draws the device's default shape; any aspect above 0, however tiny, is
// handed to the device.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void CircleAction(Editor& ed, Device& dev) {
  if (ed.currentTool != kToolCircle || ed.mouseButtons != 1) return;
  const int x = ed.mouseX;
  const int y = ed.mouseY;
  const int colour = ed.drawColour;
  const double radius = ed.toolSize;
  const float aspect = ed.aspect;
  HidePointer(ed, dev);
  if (aspect > 0.0f) {
    DrawEllipse(dev, x, y, radius, colour, static_cast<double>(aspect));
  } else {
    DrawEllipse(dev, x, y, radius, colour);
  }
  ShowPointer(ed, dev);
}

}  // namespace tw
