// What every host does beside feeding the program its input, in one place: the undo history and
// its checkpoints, the copy of the picture as it was last saved or loaded (the unsaved mark), the
// picture last left and whether it was unsaved (the work the session holds), the title that shows
// both, the question before the program ends, a picture opened on the user's behalf, and recovery
// when a signal ends the run. The window, the tape player and the web page each keep one session
// and call these at the same moments of their ticks.
//
// The picture is the part of the screen a picture file holds (PictureFileArea): the status bar
// and the frame, which the editor draws again on every pass, are not part of it.
//
// A step of the history is every change of the picture between two checkpoints. A checkpoint is
// taken at a resting moment: a look at the keyboard at which a picture is being edited, no mouse
// button is down and no line is being read, when a host gives the device a key, a function key
// or a mouse press (the session first records the change since the last checkpoint as one step).
// A checkpoint is also taken whenever the picture stops being edited, by any way out of the
// editor and whatever the buttons and the line input are doing: the device keeps the screen as
// it stood at that moment, and the session's next tick checkpoints from that copy. So one stroke,
// one fill, one paste, a Q answered Y, a load or a starfield is one step, a line of text is one
// step once it has been entered, and the picture as it was left is always in the history.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devices/device.h"
#include "editions/edition.h"
#include "hosts/common/session/pointer_queue.h"
#include "hosts/common/session/scripted_open.h"
#include "hosts/common/session/undo_history.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_keys.h"

namespace tw {

// Whether the host asks its user before the program ends with unsaved work (the window, the web
// page), or never asks (the tape player, the soak, the fuzzers, the test hosts): then the session
// answers "end" itself and the program ends exactly when it would with no session.
enum class EndQuestion { kAnsweredBySession, kAskedByHost };

// The picture as last saved or loaded, row after row: what the unsaved mark compares the picture
// edited with. It follows the program's count of saves and loads, copied from the screen after
// each; away from the editor it is blank (all 0), so a new picture is unsaved once something is
// drawn on it.
struct FiledCopy {
  std::vector<uint8_t> rows;
  bool blank = true;  // rows is all 0: a new picture, or none
  long seen = 0;      // the program's count of saves and loads that rows follows
};

// The screen as it stood when a picture was last left, that picture's name, and whether it
// differed from its filed copy when it was left: the work held away from the editor. Another
// picture left as it was saved or loaded, under another name, keeps one left unsaved before it
// (that work is in the history only, and an end or a signal would lose it); under the same name,
// or unsaved itself, it takes its place. A picture left after the user answered for it
// (SettleUnsavedWork) leaves settled.
struct PictureLeft {
  long seen = 0;      // the device's count of pictures left that this follows
  bool kept = false;  // a picture was left since the session began
  std::vector<uint8_t> screen;
  std::string name;
  bool unsaved = false;
  bool settleNext = false;  // the user answered for the picture edited: it leaves settled
};

// Whether the picture left is work held: kept, and unsaved when it was left.
inline bool HoldsWork(const PictureLeft& left) {
  return left.kept && left.unsaved;
}
// Whether a picture now left, under `name` and unsaved or not, takes the place of the one kept.
inline bool TakesPlace(const PictureLeft& left, bool unsaved, const std::string& name) {
  return unsaved || !HoldsWork(left) || name == left.name;
}

struct HostSession {
  explicit HostSession(const EditionProfile& edition,
                       EndQuestion endQuestion = EndQuestion::kAnsweredBySession);

  const EditionProfile& edition;
  EndQuestion endQuestion;
  UndoHistory history;
  FiledCopy filed;
  PictureLeft left;

  // The mouse as the host last gave it (SessionMouse), for when a scripted click lets go.
  int hostRawX = 0, hostRawY = 0, hostButtons = 0;
  ScriptedOpen open;
  PointerQueue pointer;  // the host's pointer events waiting for its tick (pointer_queue.h)
};

// At the start of every tick, before its input: takes a copy of the picture after each save or
// load the program made, and a blank one away from the editor; checkpoints the picture just left
// and keeps it; holds the program's end for the host's question (or answers it); feeds a scripted
// open (OpenPictureForHost). When a signal asked the run to end (end_signals.h), writes the
// unsaved work to a recovery file, says so on standard error and ends the run (throws HostStop
// with status 128 + the signal's number).
void SessionTick(HostSession& session, Device& dev);

// The exit status of a run that ended with unsaved work that could be written nowhere.
inline constexpr int kUnsavedWorkLost = 3;

// Writes the unsaved work to a recovery file, NAME-recovered.SSF (RecoveryStem in host_save.h:
// untitled-recovered.SSF for a picture with no name), created only as a new file: in the current
// folder, or when that cannot take it in $XDG_STATE_HOME/tintwell/ (~/.local/state/tintwell/
// by default), made when missing. Standard error says where it went, with the full path outside
// the current folder, or why it could be written nowhere. True when nothing was unsaved or it was
// written; false when it could be written nowhere.
bool KeepUnsavedWork(HostSession& session, Device& dev);
// Ends the run from the host's side (a signal, a window destroyed from outside): unsaved work is
// first kept (KeepUnsavedWork); then HostStop{status}, or HostStop{kUnsavedWorkLost} when it
// could be written nowhere.
[[noreturn]] void EndRunKeepingWork(HostSession& session, Device& dev, int status);

// The host's input, at a tick. Every host gives the device its keys, function keys, mouse and
// clock only through these, so that none can miss a checkpoint: each takes one when the picture
// rests, then hands the input on to the device.
void SessionKey(HostSession& session, Device& dev, std::string key);
void SessionFunctionKey(HostSession& session, Device& dev, int key);
// A key as the tape format names it: a function key to its trap, any other to the keyboard.
void SessionPress(HostSession& session, Device& dev, const TapeKey& key);
// The driver's raw position and the buttons held. While a scripted open clicks, its click stands
// in for the host's mouse.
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

// The work the session holds: the picture being edited when it is unsaved; otherwise (away from
// the editor, or while the picture edited has nothing unsaved of its own, as after a New or a
// Load by mistake) the picture last left when it was unsaved as it was left.
bool HoldsUnsavedWork(const HostSession& session, const Device& dev);
// Whether the held picture is the one on the screen (being edited), not the one last left.
bool HeldWorkIsShown(const HostSession& session, const Device& dev);
// The held picture's name (the one being edited, or the one last left); "untitled" for none.
std::string UnsavedWorkName(const HostSession& session, const Device& dev);
// The three above at once, the picture compared with its copy once: what a host looks at a few
// times a second.
struct WorkLook {
  bool unsaved = false;  // Unsaved
  bool holds = false;    // HoldsUnsavedWork
  std::string name;      // UnsavedWorkName while work is held; empty otherwise
};
WorkLook LookAtWork(const HostSession& session, const Device& dev);
// Writes the held picture (the screen's when it is shown, otherwise the one kept when it was
// left) to fileStem + ".SSF" through the program's own writer, as every save is written: the old
// file stays as it was unless the whole new one was written. A stem holding a '/' or a NUL, or
// nothing held, writes nothing. True when the file is wholly on the disk. The unsaved mark stays
// as it was: the program did not save.
bool WriteUnsavedWork(HostSession& session, Device& dev, const std::string& fileStem);

// The user has answered for the held work, saving it or giving it up (Save or Don't Save in a
// host's question): it is held no more, and the picture being edited, when it is the work held,
// leaves the editor settled, so that no later question asks about it again.
void SettleUnsavedWork(HostSession& session, Device& dev);

// The question before the end: the program is about to end (Escape or Exit on the title screen)
// while the session holds unsaved work, and the host asks. The program runs ticks meanwhile;
// AnswerEnd(true) lets it end, AnswerEnd(false) shows the title screen again.
bool EndWaitsForAnswer(const HostSession& session, const Device& dev);
void AnswerEnd(HostSession& session, Device& dev, bool end);

// Opens a picture as a user would, at the next ticks, through the session's own input: Escape
// out of the editor or numpad mode (waiting while a line is read or a button is down), a click on
// Load in the title menu, the name typed and Enter. A name with a final ".SSF" (any letter case)
// is taken without it. A name the program cannot take (none, longer than the name prompt's 255
// characters, a character outside plain ASCII or a '/') is refused at once, with the reason, and
// nothing is fed; longer names than New's eight are taken, as Load takes them (CAT-recovered).
// Returns the open's status (OpenState::kWaiting when taken); it replaces an open not yet fed. The
// host should have asked about unsaved work first; the picture left is in the history anyway.
OpenStatus OpenPictureForHost(HostSession& session, std::string name);

// The title the window shows: "Tintwell 12 - CAT", with " *" while the picture is unsaved
// ("untitled" for a picture with no name); just "Tintwell 12" away from the editor. A notice
// ("saved TINT12-0001.png") is added at the end.
std::string SessionTitle(const HostSession& session, const Device& dev,
                         std::string_view notice = {});

}  // namespace tw
