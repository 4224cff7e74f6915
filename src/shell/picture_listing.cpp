// List: the picture files of the current directory, until a key is pressed.
#include "devices/mouse.h"
#include "shell/program.h"

namespace tw {

Entry ListPictures(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);
  ClearScreen(dev);
  SetTextColour(dev, 15);
  PrintText(dev, "PRESS ANY KEY TO EXIT", true);
  SetTextColour(dev, 10);
  ListFiles(dev, "*.SSF");
  WaitForAnyKey(dev);
  ClearScreen(dev);
  return Entry::ShowTitle;
}

}  // namespace tw
