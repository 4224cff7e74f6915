// The window's part of the host session (hosts/common/session/host_session.h): the undo keys, the
// window title, and the close guard with the platform's own message boxes. The window host calls
// these from its tick; the session itself is shared with every other host.
#pragma once

#include <SDL_keyboard.h>
#include <SDL_messagebox.h>
#include <SDL_video.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/common/session/host_session.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_recorder.h"

namespace tw::window {

// ---- the undo keys (sdl_undo_keys.cpp, no display needed) ------------------------------------

// Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z redo. Nothing for any other key.
std::optional<HostCommand> UndoKeyCommand(const SDL_Keysym& keysym);

// A key-down that is an undo key the session takes: undoes or redoes (and records it), and
// returns true. Otherwise false, and the key goes to the program as any other key does: so in a
// line input Ctrl+Z reaches the program as it always has.
bool TakeUndoKey(HostSession& session, Device& dev, TapeRecorder* recorder,
                 const SDL_Keysym& keysym);

// ---- the title (sdl_title.cpp) ----------------------------------------------------------------

struct ShownTitle {
  std::string text;
  std::chrono::steady_clock::time_point lastLook{};
};

// Shows the session's title (SessionTitle) when it changed, looking at most ten times a second.
void ShowSessionTitle(SDL_Window* window, const HostSession& session, const Device& dev,
                      ShownTitle& shown, std::string_view notice = {});

// ---- closing (sdl_close_guard.cpp) ------------------------------------------------------------

// Shows SDL's message box until it is answered or an end signal comes (end_signals.h); then the
// box is taken away unanswered, and the signal, still noted, ends the run at the next tick with
// the unsaved work kept. SDL_ShowMessageBox's result.
int ShowBoxUntilEndSignal(const SDL_MessageBoxData& box, int& answer);

// SDL's hints for a run with a session, set before SDL_Init: SDL installs no signal handlers of
// its own (the session's end signals take their place) and sends no quit event of its own when
// the window is closed (the close guard answers the close).
void SetSessionHints();

// Whether the window may close. With no unsaved work held (HoldsUnsavedWork), at once. Otherwise
// a message box asks "Save CAT before closing?" in the editor, "Save CAT before quitting?" on the
// other screens (about the picture last left): Save writes CAT.SSF and closes only when that
// worked (a failure is said in a second box, and the window stays); Don't Save closes; Cancel, or
// closing the box, keeps the window.
bool MayClose(SDL_Window* window, HostSession& session, Device& dev);

// With unsaved work held, asks "Save CAT before ENDING?" (ending: "opening DOG", ...) and saves
// on Save; true when the work may be left: nothing held, Don't Save, or a Save that worked. A save
// that fails is said in a second box.
bool MayEnd(SDL_Window* window, HostSession& session, Device& dev, const char* ending);

// At every tick: when the program is about to end with unsaved work held (EndWaitsForAnswer),
// asks "Save CAT before quitting?" as MayClose does, and answers the program: it ends after
// Don't Save and after a Save that worked; after Cancel, or a Save that failed, it shows the
// title screen again.
void AnswerProgramEnd(SDL_Window* window, HostSession& session, Device& dev);

}  // namespace tw::window
