// What the window does as a desktop program beside showing the program: the title with its
// notices, screenshots (Print Screen, Ctrl+F5), timelapses of the session (Ctrl+F6), fullscreen
// (Alt+Enter, --fullscreen), a factor that fits the desktop, a clear end when the window is
// destroyed from outside, and the choice of video driver. The window host (sdl_window.cpp,
// sdl_events.cpp) calls these at a few points; the keys and sizes themselves are worked out in
// window_desktop.cpp.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "editions/edition.h"
#include "hosts/common/options/host_options.h"
#include "hosts/common/shown/title_notice.h"
#include "hosts/window/window_timelapse.h"

namespace tw {

struct Device;

namespace window {

struct Desktop {
  TitleNotice notice;  // shown after the session's title (sdl_title.cpp)
  int nextShot = 1;    // the screenshot number tried first
  KeptSession kept;    // the session for a timelapse (Ctrl+F6)
};

// Before SDL starts: asks SDL for the video driver the environment has a display for. False
// with the reason when there is none.
bool PrepareVideoDriver(std::string& error);
// Why SDL's video did not start, for the user: the X display that cannot be reached, or SDL's
// own reason.
std::string WhyNoVideo();

// The factor the window opens with. When --scale asks for more than the desktop holds, says so
// in one line on standard error and gives the largest that fits.
int OpeningFactor(const EditionProfile& edition, const HostOptions& options);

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

// An event of the window system: notes a window destroyed from outside, which KeepDesktop
// then tells.
void NoteWindowSystemEvent(const SDL_Event& event);

// At every tick: false once the window is gone.
bool KeepDesktop(const Desktop& desktop);

// The notice to show after the title now ("saved TINT12-0001.png"), or nothing.
std::string_view Notice(const Desktop& desktop);

}  // namespace window
}  // namespace tw
