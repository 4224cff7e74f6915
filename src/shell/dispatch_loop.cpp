// The dispatch loop: the one place where control moves from one entry point to the next.
#include <memory>

#include "devices/files.h"
#include "editor/editor.h"
#include "extras/extras.h"
#include "pictures/pictures.h"
#include "shell/program.h"

namespace tw {
namespace {

// The entry points at which a picture is on the screen being edited: the editor, numpad mode
// and the commands they start.
bool EditsPicture(Entry entry) {
  switch (entry) {
    case Entry::EnterEditor:
    case Entry::EditorPass:
    case Entry::EditorPassFromColourKeys:
    case Entry::ClearScreenConfirmation:
    case Entry::EnterNumpadMode:
    case Entry::NumpadPass:
    case Entry::LoadPicture:
    case Entry::SavePicture:
    case Entry::SavePictureAs:
      return true;
    default:
      return false;
  }
}

}  // namespace

Entry RunEntry(Editor& ed, Device& dev, Entry entry) {
  switch (entry) {
    case Entry::StartUp:
      return StartUp(ed, dev);
    case Entry::ShowTitle:
      return ShowTitle(ed, dev);
    case Entry::RunTitleMenu:
      return RunTitleMenu(ed, dev);
    case Entry::AskNewName:
      return AskNewName(ed, dev);
    case Entry::AskLoadName:
      return AskLoadName(ed, dev);
    case Entry::ListPictures:
      return ListPictures(ed, dev);
    case Entry::ShowFileNotFound:
      return ShowFileNotFound(ed, dev);
    case Entry::EnterEditor:
      return EnterEditor(ed, dev);
    case Entry::EditorPass:
      return EditorPass(ed, dev, false);
    case Entry::EditorPassFromColourKeys:
      return EditorPass(ed, dev, true);
    case Entry::ClearScreenConfirmation:
      return ClearScreenConfirmation(ed, dev);
    case Entry::EnterNumpadMode:
      return EnterNumpadMode(ed, dev);
    case Entry::NumpadPass:
      return NumpadPass(ed, dev);
    case Entry::LoadPicture:
      return LoadPicture(ed, dev);
    case Entry::SavePicture:
      return SavePicture(ed, dev);
    case Entry::SavePictureAs:
      return SavePictureAs(ed, dev);
    case Entry::Exit:
      break;
  }
  return Entry::Exit;
}

void DispatchLoop(Editor& ed, Device& dev, Entry first) {
  Entry entry = first;
  for (;;) {
    if (entry == Entry::Exit) {
      // The host may hold the end for its question; an answer to stay shows the title again.
      if (ProgramMayEnd(dev)) return;
      entry = Entry::ShowTitle;
    }
    // A load from the title menu edits a picture only once the file is drawn: one that fails
    // leaves no picture behind, only the screens that asked for it.
    const bool loadFromTitle = entry == Entry::LoadPicture && !dev.report.editing;
    ReportEditing(dev, EditsPicture(entry) && !loadFromTitle, ed.pictureName);
    const ScreenPoint load = TitleMenuPoint(dev.edition, TitleItem::kLoad);
    ReportTitleMenu(dev, entry == Entry::RunTitleMenu, load.x, load.y);
    ReportTool(dev, ed.currentTool, entry == Entry::NumpadPass);
    try {
      entry = RunEntry(ed, dev, entry);
    } catch (const Transfer& transfer) {
      entry = transfer.next;
    }
  }
}

void RunProgram(Device& dev) {
  // What saves of earlier runs left behind when they were killed goes before anything else.
  RemoveStaleTemporaryFiles();
  auto ed = std::make_unique<Editor>();  // the editor variables, made once per run
  DispatchLoop(*ed, dev, Entry::StartUp);
}

}  // namespace tw
