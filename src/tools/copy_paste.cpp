// Copy and Paste: the left button marks one corner, the right button the opposite one; the block
// between them is read into copyBuffer, the label becomes "Paste", and from then on every pass
// with the left button down stamps the block with its top-left corner at the pointer. A block
// that does not fit the buffer is not stored, and a paste that would cross the right or bottom
// edge draws nothing: the device reports both and the steps go on.
#include <algorithm>
#include <span>

#include "devices/device.h"
#include "program/status_bar.h"
#include "tools/pointer_hidden.h"
#include "tools/tools.h"

namespace tw {

void ResetCopyBuffer(Editor& ed) {
  ed.copyBuffer.fill(0);
}

void CopyToolAction(Editor& ed, Device& dev) {
  // The first corner: nothing is drawn and the pointer stays shown.
  if (ed.currentTool == kToolCopy && ed.mouseButtons == 1) {
    ed.copyStartX = ed.mouseX;
    ed.copyStartY = ed.mouseY;
    ed.currentTool = kToolCopyCorner;
  }
  if (ed.currentTool == kToolCopyCorner && ed.mouseButtons == 2) {
    ed.copyEndX = ed.mouseX;
    ed.copyEndY = ed.mouseY;
    HidePointer(ed, dev);
    // The label is drawn before the block is read, so a block over the label holds "Paste".
    DrawPasteLabel(ed, dev);
    GetBlock(dev, std::min(ed.copyStartX, ed.copyEndX), std::min(ed.copyStartY, ed.copyEndY),
             std::max(ed.copyStartX, ed.copyEndX), std::max(ed.copyStartY, ed.copyEndY),
             std::span<int16_t>(ed.copyBuffer));
    ShowPointer(ed, dev);
    ed.currentTool = kToolPaste;
  }
  if (ed.currentTool == kToolPaste && ed.mouseButtons == 1) {
    HidePointer(ed, dev);
    PutBlock(dev, ed.mouseX, ed.mouseY, std::span<const int16_t>(ed.copyBuffer));
    ShowPointer(ed, dev);
  }
}

}  // namespace tw
