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

// The report tells the host of the wait for as long as it lasts, however it is left (a
// function key's handler may leave it by a transfer).
void WaitForAnyKey(Device& dev) {
  struct Waiting {
    Device& dev;
    explicit Waiting(Device& d) : dev(d) { dev.report.waitingForAnyKey = true; }
    ~Waiting() { dev.report.waitingForAnyKey = false; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
  } waiting(dev);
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
