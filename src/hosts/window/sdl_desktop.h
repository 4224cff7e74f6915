// What the window does as a desktop program beside showing the program: the title with its
// notices, screenshots (Print Screen, Ctrl+F5), timelapses of the session (Ctrl+F6), fullscreen
// (Alt+Enter, --fullscreen), the help box (Ctrl+H, Shift+F1), a size that fits the desktop with
// the window manager's frame, a clear end when the window is destroyed from outside, and the
// choice of video driver. The window host (sdl_window.cpp, sdl_events.cpp) calls these at a few
// points; the keys and sizes themselves are worked out in window_desktop.cpp.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "editions/edition.h"
#include "hosts/common/options/host_options.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/title_notice.h"
#include "hosts/window/portal_chooser.h"
#include "hosts/window/window_timelapse.h"
#include "hosts/window/x11_clipboard.h"

namespace tw {

struct Device;

namespace window {

struct Desktop {
  TitleNotice notice;     // shown after the session's title (sdl_title.cpp)
  int nextShot = 1;       // the screenshot number tried first
  bool rawShots = false;  // the raw screen (--raw-shots), not 640x480 as shown
  KeptSession kept;       // the session for a timelapse (Ctrl+F6)
  // The window manager's frame is known some moments after the window is shown; until then, and
  // for a few seconds at most, the window is looked at again at every tick (WatchFrame).
  bool watchingFrame = false;
  uint64_t frameWatchEnds = 0;  // SDL_GetTicks64
  SDL_Rect usable{};
  Clipboard clipboard;  // Ctrl+C, Ctrl+V (sdl_picture_keys.cpp)
  FileChooser chooser;  // Ctrl+O
};

// Before SDL starts: asks SDL for the video driver the environment has a display for. False
// with the reason when there is none.
bool PrepareVideoDriver(std::string& error);
// Why SDL's video did not start, for the user: the X display that cannot be reached, or SDL's
// own reason.
std::string WhyNoVideo();

// The desktop's usable area (less its panels); 1024x768 when SDL cannot tell.
SDL_Rect UsableArea();

// The size the window opens at (FitOpening) in the usable area less the window manager's frame
// of the given sizes. With `say`, when --scale asks for more than that holds, says so in one line
// on standard error.
struct FrameSizes {
  int top = 0, left = 0, bottom = 0, right = 0;
};
Shown OpeningWindowSize(const EditionProfile& edition, const HostOptions& options,
                        const SDL_Rect& usable, const FrameSizes& frame, bool say);

// Once the window is shown: watches for the window manager's frame for a few seconds (none comes
// without a window manager). When the window with its frame does not fit the usable area, it is
// brought down to the size that does (and --scale's line on standard error says so) and placed
// in the middle of the area. Called at every tick; it costs nothing once the frame is known.
void StartFrameWatch(Desktop& desktop, const SDL_Rect& usable);
void WatchFrame(Desktop& desktop, SDL_Window* window, const EditionProfile& edition,
                const HostOptions& options);

// Once the window is shown: its minimum size (one whole factor), fullscreen when asked for, and
// the watch for its being destroyed from outside.
void StartDesktop(Desktop& desktop, SDL_Window* window, const EditionProfile& edition,
                  const HostOptions& options);

// After the window and its renderer are gone, before SDL ends: the X server's last answers about
// a window destroyed from outside are taken in while the watch still stands.
void EndDesktop();

// A key-down: true when the key is the host's own (it is then carried out here and the program
// never gets it).
bool HandleHostKey(Desktop& desktop, SDL_Window* window, const Device& dev,
                   const SDL_KeyboardEvent& key);

// At every tick: keeps the session for a timelapse, and says when one has been written.
void KeepSession(Desktop& desktop, const Device& dev);

// A notice after the title for a while (sdl_title.cpp).
void PostDesktopNotice(Desktop& desktop, std::string text);

// A file dropped on the window (sdl_drop.cpp): a picture file the program can load is loaded
// through its own Load (host_session.h, OpenPictureForHost) and the window works in its folder
// from then on; unsaved work is asked about first (Save, Don't Save, Cancel). A file it cannot
// take is said after the title and on standard error, and nothing changes.
void OpenDroppedFile(Desktop& desktop, SDL_Window* window, HostSession& session, Device& dev,
                     const std::string& path);

// A picture this edition cannot hold whole (more colours, or a larger picture) is asked about
// first (sdl_edition_question.cpp): open it in the edition it belongs to (`belongsTo`), open it
// here anyway, or Cancel. kOpenHere at once for a picture it holds, and for a file that is no
// picture file.
enum class EditionAnswer { kOpenThere, kOpenHere, kCancel };
EditionAnswer AskEditionFor(SDL_Window* window, const EditionProfile& edition,
                            const std::string& path, int& belongsTo);
// This program becomes the edition with that mode, opening the picture; returns only when it
// cannot be started.
void BecomeEdition(int mode, const HostOptions& options, const std::string& path);
// Starts the edition with the picture beside this window; false with the reason.
bool StartEdition(int mode, const HostOptions& options, const std::string& path, std::string& why);

// The settings the window keeps (settings_file.h): at the start, the size to open at and whether
// fullscreen (`options` then asks for it, unless --scale or --fullscreen was given); at the end,
// the window's size and fullscreen state as they are, unless --scale or --fullscreen chose them.
// A damaged file is said on standard error and ignored.
std::string RememberedWindow(const EditionProfile& edition, HostOptions& options);
void RememberWindow(SDL_Window* window, const EditionProfile& edition, const HostOptions& options);

// Why a picture or a file could not be opened, in a message box over the window (and the caller
// has said it on standard error).
void ShowRefusal(SDL_Window* window, const EditionProfile& edition, const std::string& why);

// An event of the window system: notes a window destroyed from outside, which KeepDesktop
// then tells.
void NoteWindowSystemEvent(const SDL_Event& event);

// At every tick: false once the window is gone.
bool KeepDesktop(const Desktop& desktop);

// The notice to show after the title now ("saved TINT12-0001.png"); away from the editor, when
// there is none, how to get the help ("Ctrl+H for help").
std::string_view Notice(const Desktop& desktop, const Device& dev);

}  // namespace window
}  // namespace tw
