// Line: left button for the start point, right button for the end point, and the line is drawn
// when every button is up again, in the drawing colour of that moment. The three states live in
// currentTool (3, 4, 0); each waits for another mask, so at most one step happens per pass.
// Choosing the points draws nothing and does not hide the pointer.
#include "devices/device.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void LineActions(Editor& ed, Device& dev) {
  if (ed.currentTool == kToolLine && ed.mouseButtons == 1) {
    ed.lineStartX = ed.mouseX;
    ed.lineStartY = ed.mouseY;
    ed.currentTool = kToolLineEnd;
  }
  if (ed.currentTool == kToolLineEnd && ed.mouseButtons == 2) {
    ed.lineEndX = ed.mouseX;
    ed.lineEndY = ed.mouseY;
    ed.currentTool = kToolLineRelease;
  }
  if (ed.currentTool == kToolLineRelease && ed.mouseButtons == 0) {
    HidePointer(ed, dev);
    DrawLine(dev, ed.lineStartX, ed.lineStartY, ed.lineEndX, ed.lineEndY, ed.drawColour);
    ShowPointer(ed, dev);
    ed.currentTool = kToolLine;
  }
}

}  // namespace tw
