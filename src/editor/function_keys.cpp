// The function-key handlers. Most clear the status bar, choose a tool and return to the step
// they interrupted; F7 never returns but goes to numpad mode; F10 asks for a starfield.
#include "editor/editor.h"
#include "program/function_key_table.h"
#include "tools/tools.h"

namespace tw {

void SelectToolKey(Editor& ed, Device& dev, int16_t code) {
  StatusBarClear(dev);
  ed.currentTool = code;
}

void FunctionKeyHandler(Editor& ed, Device& dev, int key) {
  // The tool each key chooses is in kFunctionKeys; F7, F10 and F12 do more.
  switch (key) {
    case 7:
      StatusBarClear(dev);
      ed.currentTool = ToolOfKey(7);
      throw Transfer{Entry::EnterNumpadMode};
    case 10:
      StatusBarClear(dev);
      AskStarfield(ed, dev);
      return;
    case 12:
      ResetCopyBuffer(ed);
      SelectToolKey(ed, dev, ToolOfKey(12));
      return;
    default:
      if (ToolOfKey(key) != kNoTool) SelectToolKey(ed, dev, ToolOfKey(key));
      return;
  }
}

void ArmToolTraps(Editor& ed, Device& dev, int lastKey) {
  for (int key = 1; key <= lastKey; ++key) {
    TrapFunctionKey(dev, key, [&ed, &dev, key] { FunctionKeyHandler(ed, dev, key); });
  }
}

}  // namespace tw
