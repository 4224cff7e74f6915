// Pointer-hidden drawing: every tool action that draws hides the mouse pointer first and shows it
// again afterwards, and leaves the stub's function byte at 3 for the next MouseStatus.
#pragma once

#include "devices/mouse.h"
#include "program/editor_state.h"

namespace tw {

inline void HidePointer(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);
}

inline void ShowPointer(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 1);
  MouseCall(dev, ed.mouseStub, 3);
}

}  // namespace tw
