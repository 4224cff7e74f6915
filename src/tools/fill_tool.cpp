// Fill: the right button picks the border colour from the screen, the left button floods the
// region around the pointer with the drawing colour up to that border. The border lasts for the
// whole run, across pictures, until the next right click; before the first one it is 0.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void FillToolAction(Editor& ed, Device& dev) {
  if (ed.currentTool == kToolFill && ed.mouseButtons == 2) {
    HidePointer(ed, dev);
    ed.fillBorderColour = static_cast<int16_t>(GetPixel(dev, ed.mouseX, ed.mouseY));
    ShowPointer(ed, dev);
  }
  if (ed.currentTool == kToolFill && ed.mouseButtons == 1) {
    ed.pointX = ed.mouseX;
    ed.pointY = ed.mouseY;
    ed.pointColour = ed.drawColour;
    HidePointer(ed, dev);
    FloodFill(dev, ed.pointX, ed.pointY, ed.pointColour, ed.fillBorderColour);
    ShowPointer(ed, dev);
  }
}

}  // namespace tw
