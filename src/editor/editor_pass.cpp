// The editor entry and one pass of the editor loop.
#include "devices/mouse.h"
#include "editor/editor.h"
#include "tools/tools.h"

namespace tw {
Entry EnterEditor(Editor& ed, Device& dev) {
  ArmToolTraps(ed, dev, 10);  // F11 and F12 stay armed from the title screen
  MouseCall(dev, ed.mouseStub, 0);
  MouseCall(dev, ed.mouseStub, 1);
  MouseCall(dev, ed.mouseStub, 3);
  return Entry::EditorPass;
}

Entry EditorPass(Editor& ed, Device& dev, bool fromColourKeys) {
  if (!fromColourKeys) {
    MouseStatus(dev, ed.mouseStub, ed.mouseY, ed.mouseX, ed.mouseButtons);
    DrawReadout(ed, dev);
    if (ed.currentTool == kToolNumpad) return Entry::EnterNumpadMode;
    DrawToolLabel(ed, dev);
    DrawPictureFrame(ed, dev);
    ed.keyPressed = ReadKey(dev);
    ColourProbeKey(ed, dev);
    if (IsLetterKey(ed, 'R')) return Entry::LoadPicture;
    UpdateNameDisplay(ed, dev);
    DefaultColourKey(ed, dev);
    SizeAndAspectKeys(ed, dev);
    if (ed.keyPressed == "\x1b") {
      MouseCall(dev, ed.mouseStub, 2);
      ClearScreen(dev);
      return Entry::ShowTitle;
    }
    if (ClearScreenKey(ed, dev)) return Entry::ClearScreenConfirmation;
  }
  // The "Y" of the clear-screen confirmation goes on from here.
  ColourKeys(ed, dev);
  RunToolActions(ed, dev);
  if (IsLetterKey(ed, 'S')) return Entry::SavePicture;
  if (IsLetterKey(ed, 'A')) return Entry::SavePictureAs;
  return Entry::EditorPass;
}

}  // namespace tw
