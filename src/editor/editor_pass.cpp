// The editor entry and one pass of the editor loop.
#include "devices/mouse.h"
#include "editor/editor.h"
#include "shell/program.h"
#include "tools/tools.h"

namespace tw {
namespace {

bool KeyIs(const Editor& ed, const char* upper, const char* lower) {
  return ed.keyPressed == upper || ed.keyPressed == lower;
}

}  // namespace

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
    if (dev.edition.mode == 13) ColourProbeKey(ed, dev);
    if (KeyIs(ed, "R", "r")) return Entry::LoadPicture;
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
  if (KeyIs(ed, "S", "s")) return Entry::SavePicture;
  if (KeyIs(ed, "A", "a")) return Entry::SavePictureAs;
  return Entry::EditorPass;
}

}  // namespace tw
