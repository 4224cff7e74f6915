// The one error handler and the "File not found!!!" screen it leads to.
#include "shell/program.h"

namespace tw {

void OnRuntimeError(Device& dev, int code) {
  // A missing file abandons the command and shows the error screen; any other failure only
  // skips the operation that failed.
  if (code == kFileNotFound) {
    BeginErrorHandling(dev);  // no trap runs until the title screen is reached
    throw Transfer{Entry::ShowFileNotFound};
  }
}

void WaitForAnyKey(Device& dev) {
  while (ReadKey(dev).empty()) {
  }
}

Entry ShowFileNotFound(Editor&, Device& dev) {
  ClearScreen(dev);
  SetTextColour(dev, 15);
  MoveTextCursor(dev, 1, 1);
  PrintText(dev, "File not found!!!", true);
  MoveTextCursor(dev, 3, 1);
  PrintText(dev, "Press any key...", true);
  WaitForAnyKey(dev);
  ClearScreen(dev);
  return Entry::ShowTitle;
}

}  // namespace tw
