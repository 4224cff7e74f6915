// Load: clears the screen and draws the picture from its file.
#include "devices/mouse.h"
#include "pictures/pictures.h"

namespace tw {

Entry LoadPicture(Editor& ed, Device& dev) {
  // A missing file leaves through the error handler here, with the screen as it was.
  InputFileHandle file = OpenInputFile(dev, PictureFileName(ed));
  if (!file) {
    // The file is there but cannot be read (a folder of that name, no permission): the load
    // ends as for a missing file, before anything on the screen is lost.
    RaiseError(dev, kFileNotFound);
    return Entry::EnterEditor;
  }
  MouseCall(dev, ed.mouseStub, 2);
  ClearScreen(dev);
  // "Loading..." is removed by printing it over itself in colour 0. At 40 columns it does not
  // fit from column 38 and so stands at the start of row 2.
  const auto loadingNotice = [&](int colour) {
    SetTextColour(dev, colour);
    MoveTextCursor(dev, 1, 38);
    PrintText(dev, "Loading...", true);
  };
  loadingNotice(15);
  ReadPictureFile(ed, dev, file.get());
  ReportPictureFiled(dev);  // the screen holds what the file gives
  loadingNotice(0);
  CloseInputFile(dev, std::move(file));
  // In numpad mode the 640 x 480 edition goes straight back to it, leaving the pointer as it is.
  const bool backToNumpad = PerEdition(dev.edition, false, true, false);
  if (backToNumpad && ed.currentTool == kToolNumpad) return Entry::EnterNumpadMode;
  return Entry::EnterEditor;
}

}  // namespace tw
