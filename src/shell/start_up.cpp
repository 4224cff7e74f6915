// Start-up: runs once, then shows the title screen.
#include "devices/mouse.h"
#include "shell/program.h"
#include "tools/tools.h"

namespace tw {

Entry StartUp(Editor& ed, Device& dev) {
  ResetCopyBuffer(ed);
  BuildMouseStub(ed.mouseStub);
  ClearScreen(dev);
  SetMode(dev, dev.edition.mode);
  InstallErrorHandler(dev, [&dev](int code) { OnRuntimeError(dev, code); });
  return Entry::ShowTitle;
}

}  // namespace tw
