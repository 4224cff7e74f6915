// Q asks whether the whole screen is to be cleared and waits for Y or N.
#include "devices/mouse.h"
#include "editor/editor.h"

namespace tw {

bool ClearScreenKey(Editor& ed, Device& dev) {
  if (!IsLetterKey(ed, 'Q')) return false;
  MouseCall(dev, ed.mouseStub, 2);
  return true;
}

Entry ClearScreenConfirmation(Editor& ed, Device& dev) {
  StatusBarClear(dev);
  MoveTextCursor(dev, 1, 1);
  SetTextColour(dev, 15);
  PrintText(dev, "Are you sure you want to clear the screen? (Y/N)", true);
  for (;;) {
    ed.keyPressed = ReadKey(dev);
    if (IsLetterKey(ed, 'Y')) {
      ClearScreen(dev);
      MouseCall(dev, ed.mouseStub, 1);
      MouseCall(dev, ed.mouseStub, 3);
      if (ed.currentTool == kToolNumpad) return Entry::EnterNumpadMode;
      return Entry::EditorPassFromColourKeys;
    }
    if (IsLetterKey(ed, 'N')) {
      StatusBarClear(dev);
      if (ed.currentTool == kToolNumpad) return Entry::EnterNumpadMode;
      return Entry::EnterEditor;
    }
  }
}

}  // namespace tw
