// New and Load ask for the picture name before the editor starts.
#include "devices/mouse.h"
#include "shell/program.h"

namespace tw {
namespace {

constexpr const char* kNewPrompt = "Enter filename up to eight characters";

Entry Reject(Device& dev, const char* message) {
  ClearScreen(dev);
  PrintText(dev, message, true);
  Pause(dev, 3);
  return Entry::ShowTitle;
}

}  // namespace

Entry AskNewName(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);
  MoveTextCursor(dev, 1, 1);
  // The 640 x 480 edition reads the name after the prompt on its line; the others below it.
  const bool promptOnLine = PerEdition(dev.edition, false, true, false);
  if (promptOnLine) {
    ed.pictureName = ReadLine(dev, kNewPrompt, true);
  } else {
    PrintText(dev, kNewPrompt, true);
    ed.pictureName = ReadLine(dev, "", true);
  }
  if (ed.pictureName.size() > 8) return Reject(dev, "Thats more than eight characters");
  if (ed.pictureName.empty()) {
    return Reject(dev, "You must enter a name up to eight characters long");
  }
  ClearScreen(dev);
  return Entry::EnterEditor;
}

Entry AskLoadName(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);
  MoveTextCursor(dev, 1, 1);
  ed.pictureName = ReadLine(dev, "Enter filename", true);
  if (ed.pictureName.empty()) {
    return Reject(dev, "You must enter a name up to eight characters long");
  }
  return Entry::LoadPicture;
}

}  // namespace tw
