// S writes the picture under its name; A asks for a new name, writes the picture under it and
// loads it back. When A's file cannot be written, the picture stays on the screen under its old
// name, as after a failed S.
#include "devices/mouse.h"
#include "pictures/pictures.h"

namespace tw {
namespace {

struct TextPosition {
  int row;
  int col;
};

// Where "Saving..." stands: row 2 in the narrow screen, row 1 on the wide ones, where S and A
// put it in different columns at 640 x 350.
TextPosition SaveNoticePosition(const Device& dev, bool saveAs) {
  static constexpr TextPosition k13{2, 18}, k12{1, 50}, k9Save{1, 55}, k9SaveAs{1, 50};
  return PerEdition(dev.edition, k13, k12, saveAs ? k9SaveAs : k9Save);
}

// The clear before the name prompt and before the notice.
void ClearForPrompt(Device& dev) {
  FillBox(dev, 0, 0, 630, PerEdition(dev.edition, 17, 18, 17), 0);
}

void ClearSaveNotice(Device& dev) {
  FillBox(dev, 0, 0, 630, 17, 0);
}

// Writes the picture and removes the notice; returns whether the picture was saved.
bool WriteAndClear(Editor& ed, Device& dev) {
  const bool saved = WritePictureFile(ed, dev);
  ClearSaveNotice(dev);
  return saved;
}

// A save that did not reach the disk says so where the notice stood, for three seconds or until
// a key, and is removed again the same way.
void ReportSaveFailed(Device& dev, TextPosition notice) {
  SetTextColour(dev, 15);
  MoveTextCursor(dev, notice.row, notice.col);
  PrintText(dev, "Save failed!!!", true);
  Pause(dev, 3);
  ClearSaveNotice(dev);
}

}  // namespace

Entry SavePicture(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);  // shown again by the editor's entry
  const TextPosition notice = SaveNoticePosition(dev, false);
  SetTextColour(dev, ed.labelColour);
  MoveTextCursor(dev, notice.row, notice.col);
  PrintText(dev, "Saving...", true);
  if (!WriteAndClear(ed, dev)) ReportSaveFailed(dev, notice);
  return Entry::EnterEditor;
}

Entry SavePictureAs(Editor& ed, Device& dev) {
  MouseCall(dev, ed.mouseStub, 2);
  const std::string oldName = ed.pictureName;
  static constexpr const char* kLongPrompt = "Enter filename up to eight characters";
  static constexpr const char* kShortPrompt = "Enter filename";
  const char* prompt = PerEdition(dev.edition, kShortPrompt, kLongPrompt, kShortPrompt);
  for (;;) {
    ClearForPrompt(dev);
    MoveTextCursor(dev, 1, 1);
    SetTextColour(dev, 7);
    ed.pictureName = ReadLine(dev, prompt, true);
    if (ed.pictureName.size() > 8) {
      FillBox(dev, 0, 0, 630, 18, 0);
      MoveTextCursor(dev, 1, 1);
      PrintText(dev, "To many characters", true);
      Pause(dev, 3);
      continue;
    }
    if (!ed.pictureName.empty()) break;
  }
  ClearForPrompt(dev);
  const TextPosition notice = SaveNoticePosition(dev, true);
  SetTextColour(dev, ed.drawColour);  // not the label colour: colour 0 hides the notice
  MoveTextCursor(dev, notice.row, notice.col);
  PrintText(dev, "Saving...", true);
  if (!WriteAndClear(ed, dev)) {
    ed.pictureName = oldName;  // before the message, which a function key may leave
    ReportSaveFailed(dev, notice);
    return Entry::EnterEditor;
  }
  return Entry::LoadPicture;
}

}  // namespace tw
