// What every host does beside feeding the program its input, in one place: the undo history and
// its checkpoints, the copy of the picture as it was last saved or loaded (the unsaved mark), the
// title that shows both, and recovery when a signal ends the run. The window, the tape player and
// the web page each keep one session and call these at the same moments of their ticks.
//
// The picture is the part of the screen a picture file holds (PictureFileArea): the status bar
// and the frame, which the editor draws again on every pass, are not part of it.
//
// A step of the history is every change of the picture between two resting moments. A resting
// moment is a look at the keyboard at which a picture is being edited, no mouse button is down
// and no line is being read: when a host gives the device a key, a function key or a mouse press
// at such a moment, the session first records the change since the last checkpoint as one step.
// So one stroke, one fill, one paste, a Q answered Y, a load or a starfield is one step, and a
// line of text is one step once it has been entered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/device.h"
#include "editions/edition.h"
#include "hosts/common/host_command.h"
#include "hosts/common/tape_keys.h"
#include "hosts/common/undo_history.h"

namespace tw {

struct HostSession {
  explicit HostSession(const EditionProfile& edition);

  const EditionProfile& edition;
  UndoHistory history;
  std::vector<uint8_t> filed;  // the picture as last saved or loaded, row after row
  bool filedBlank = true;      // filed is all 0: a new picture, or none
  long filedSeen = 0;          // the program's count of saves and loads that filed follows
};

// At the start of every tick, before its input: takes a copy of the picture after each save or
// load the program made, and a blank one away from the editor. When a signal asked the run to end
// (end_signals.h), writes an unsaved picture to a recovery file, says so on standard error and
// ends the run (throws HostStop with status 128 + the signal's number).
void SessionTick(HostSession& session, Device& dev);

// Writes an unsaved picture to a recovery file (NAME-recovered.SSF, never replacing a file), as
// standard error then says; nothing when nothing is unsaved.
void KeepUnsavedWork(HostSession& session, Device& dev);
// Ends the run from the host's side (a signal, a window destroyed from outside): an unsaved
// picture is first kept (KeepUnsavedWork); then HostStop{status}.
[[noreturn]] void EndRunKeepingWork(HostSession& session, Device& dev, int status);

// The host's input, at a tick. Every host gives the device its keys, function keys, mouse and
// clock only through these, so that none can miss a checkpoint: each takes one when the picture
// rests, then hands the input on to the device.
void SessionKey(HostSession& session, Device& dev, std::string key);
void SessionFunctionKey(HostSession& session, Device& dev, int key);
// A key as the tape format names it: a function key to its trap, any other to the keyboard.
void SessionPress(HostSession& session, Device& dev, const TapeKey& key);
// The driver's raw position and the buttons held.
void SessionMouse(HostSession& session, Device& dev, int rawX, int rawY, int buttons);
void SessionClock(HostSession& session, Device& dev, double seconds);

// The host's own Undo and Redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z in the window). They are taken
// while a picture is being edited and no line is being read; then the picture goes back to the
// last checkpoint before this step or on to the next, and true is returned. Otherwise nothing
// happens and false is returned: the host gives the program the key instead, as it always has.
// The program is not told: its next pass draws the status bar as always.
bool RunHostCommand(HostSession& session, Device& dev, HostCommand command);

// Whether the picture being edited differs from its copy as last saved or loaded (or from a
// blank picture, when it never was).
bool Unsaved(const HostSession& session, const Device& dev);

// The title the window shows: "Tintwell 12 - CAT", with " *" while the picture is unsaved; just
// "Tintwell 12" away from the editor. A notice ("saved TINT12-0001.png") is added at the end.
std::string SessionTitle(const HostSession& session, const Device& dev,
                         std::string_view notice = {});

}  // namespace tw
