// Box: left button for the first corner, and the outline is drawn at once when the right button
// is seen down, from the first corner to the pointer. No wait for the release.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void BoxActions(Editor& ed, Device& dev) {
  if (ed.currentTool == kToolBox && ed.mouseButtons == 1) {
    ed.boxStartX = ed.mouseX;
    ed.boxStartY = ed.mouseY;
    ed.currentTool = kToolBoxCorner;
  }
  if (ed.mouseButtons == 2 && ed.currentTool == kToolBoxCorner) {
    HidePointer(ed, dev);
    DrawBox(dev, ed.boxStartX, ed.boxStartY, ed.mouseX, ed.mouseY, ed.drawColour);
    ed.currentTool = kToolBox;  // before the pointer is shown again
    ShowPointer(ed, dev);
  }
}

}  // namespace tw
