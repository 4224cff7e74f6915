// The program: start-up, the dispatch loop over the entry points, and the shell's screens.
#pragma once

#include "devices/device.h"
#include "program/editor_state.h"
#include "program/entry.h"

namespace tw {

// Runs the program on a device until it ends by itself (Exit, Escape on the title screen).
void RunProgram(Device& dev);
// The dispatch loop: runs entry points from `first` until one names Exit.
void DispatchLoop(Editor& ed, Device& dev, Entry first);
// Runs one entry point and returns the next.
Entry RunEntry(Editor& ed, Device& dev, Entry entry);

Entry StartUp(Editor& ed, Device& dev);
Entry ShowTitle(Editor& ed, Device& dev);
Entry RunTitleMenu(Editor& ed, Device& dev);
Entry AskNewName(Editor& ed, Device& dev);
Entry AskLoadName(Editor& ed, Device& dev);
Entry ListPictures(Editor& ed, Device& dev);
Entry ShowFileNotFound(Editor& ed, Device& dev);
void OnRuntimeError(Device& dev, int code);
// Reads keys until one is pressed; the key is consumed.
void WaitForAnyKey(Device& dev);

// The middle of a title menu item, in the columns and rows the program reads the mouse in: where
// a host clicks Load to open a picture as a user would (ReportTitleMenu tells it), and where the
// soak and the browser tests click.
struct ScreenPoint {
  int x, y;
};
enum class TitleItem { kNew, kLoad, kList, kExit };
ScreenPoint TitleMenuPoint(const EditionProfile& edition, TitleItem item);

}  // namespace tw
