// The function-key handlers. Most clear the status bar, choose a tool and return to the step
// they interrupted; F7 never returns but goes to numpad mode; F10 asks for a starfield.
#include "editor/editor.h"
#include "tools/tools.h"

namespace tw {

void SelectToolKey(Editor& ed, Device& dev, int16_t code) {
  StatusBarClear(dev);
  ed.currentTool = code;
}

void FunctionKeyHandler(Editor& ed, Device& dev, int key) {
  // The tool each key chooses; F7 and F10 have handlers of their own.
  static constexpr int16_t kToolOfKey[13] = {
      0,           kToolPencil, kToolLine, kToolCircle, kToolFill, kToolSpray, kToolEraser,
      kToolNumpad, kToolBrush,  kToolText, 0,           kToolBox,  kToolCopy};
  switch (key) {
    case 7:
      StatusBarClear(dev);
      ed.currentTool = kToolNumpad;
      throw Transfer{Entry::EnterNumpadMode};
    case 10:
      StatusBarClear(dev);
      AskStarfield(ed, dev);
      return;
    case 12:
      ResetCopyBuffer(ed);
      SelectToolKey(ed, dev, kToolCopy);
      return;
    default:
      if (key >= 1 && key <= 12) SelectToolKey(ed, dev, kToolOfKey[key]);
      return;
  }
}

void ArmToolTraps(Editor& ed, Device& dev, int lastKey) {
  for (int key = 1; key <= lastKey; ++key) {
    TrapFunctionKey(dev, key, [&ed, &dev, key] { FunctionKeyHandler(ed, dev, key); });
  }
}

}  // namespace tw
