// The window's desktop manners that need no display: which keys are the host's own (a
// screenshot, fullscreen), how large a factor the desktop allows, and which video driver to ask
// SDL for. The pieces that act on the window are in sdl_desktop.h.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string>

#include "editions/edition.h"
#include "hosts/common/options/host_options.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/tape_format/host_command.h"

namespace tw::window {

// The host's command a key-down gives, if any: Print Screen and Ctrl+F5 take a screenshot,
// Ctrl+F6 writes a timelapse, Alt+Enter switches fullscreen, Ctrl+H and Shift+F1 show the help;
// Ctrl+C copies the screen, Ctrl+V pastes, Ctrl+O opens the file chooser, Ctrl+S saves and Ctrl+Q
// ends (IsPictureCommand). These keys never reach the program (Ctrl+H would give it a backspace,
// which the Backspace key still gives; Shift+F1 would be F1; the control characters of the other
// Ctrl keys are read nowhere in the program).
std::optional<HostCommand> HostCommandFromKeyDown(const SDL_Keysym& keysym);

// Whether the command moves pictures in or out of the window (the clipboard, the file chooser,
// Ctrl+S, Ctrl+Q): the window host carries those out with the session (sdl_pictures_keys.cpp).
inline bool IsPictureCommand(HostCommand command) {
  return command == HostCommand::CopyScreen || command == HostCommand::Paste ||
         command == HostCommand::OpenChooser || command == HostCommand::SaveKey ||
         command == HostCommand::Quit;
}

// The factor the window opens with: the one asked for (0: none) when the desktop holds it, else
// the largest that fits the desktop's usable area; `broughtDown` when one was asked for and did
// not fit.
struct FittedScale {
  int factor;
  bool broughtDown;
};
FittedScale FitScale(const EditionProfile& edition, bool squarePixels, int asked, int usableW,
                     int usableH);

// The size the window opens at, in a room that is the desktop's usable area less the window
// manager's frame around the window: --scale's whole factor (brought down to fit), the largest
// whole factor that fits with --whole-pixels; otherwise that factor too when it fills four fifths
// of the room's height, and where it does not, the screen's shape filling nine tenths of the room
// (shown sharp, screen_placement.h FillRoom).
struct OpeningSize {
  Shown size;
  FittedScale scale;  // the whole factor that fits, and whether --scale was brought down
};
OpeningSize FitOpening(const EditionProfile& edition, const HostOptions& options, int roomW,
                       int roomH);

// The video driver to ask for, from the environment: SDL's own choice when SDL_VIDEODRIVER or
// WAYLAND_DISPLAY is set, "x11" when only DISPLAY is; nothing, with the reason in `error`, when
// there is no display to open a window on.
struct DriverChoice {
  bool usable;
  std::string driver;  // empty: SDL chooses
  std::string error;
};
DriverChoice ChooseVideoDriver(const char* sdlVideoDriver, const char* waylandDisplay,
                               const char* display);

// The window's size as the settings keep it ("1280x960", settings_file.h): the size when it is
// at least `smallest` and fits a usable area of usableW x usableH, else nothing (the window then
// opens at the size that fits, as on a first run).
std::optional<Shown> RememberedSize(const std::string& text, Shown smallest, int usableW,
                                    int usableH);
// The text the settings keep for a size.
std::string SizeText(Shown size);

}  // namespace tw::window
