// The window's desktop manners: title notices, screenshots, fullscreen, the opening factor and
// the video driver.
#include "hosts/window/sdl_desktop.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "devices/device.h"
#include "hosts/common/options/key_help.h"
#include "hosts/common/options/settings_file.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/png/png_shot.h"
#include "hosts/window/sdl_window_parts.h"
#include "hosts/window/sdl_x11_watch.h"
#include "hosts/window/window_desktop.h"
#include "hosts/window/window_session.h"

namespace tw::window {
namespace {

// How long WatchFrame waits for the window manager's frame, on the SDL_GetTicks64 clock. Once it
// has passed, the window is judged as having no frame.
constexpr uint64_t kFrameWatchMilliseconds = 3000;
// After the title away from the editor, where a new user starts.
constexpr std::string_view kHelpHint = "Ctrl+H for help";

// Seconds on SDL's own clock. Notify stamps a notice with it and Notice reads it again, so both
// ends must use the same clock for a notice to run out on time.
double Now() {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

void Notify(Desktop& desktop, std::string text) {
  PostNotice(desktop.notice, std::move(text), Now());
}

// The screen as shown, 640x480 at 4:3 (or as an indexed PNG of the raw screen with --raw-shots),
// under the first free name, in the current directory.
void TakeScreenshot(Desktop& desktop, const Device& dev) {
  // Both savers start from nextShot and report the number they ended on, which may be higher when
  // names are already taken.
  const ShotOutcome outcome = desktop.rawShots ? SaveScreenshot(dev, desktop.nextShot)
                                               : SaveShownScreenshot(dev, desktop.nextShot);
  if (outcome.saved) {
    // The next search starts after the number just used: saving number 4 leaves 5 here. A failed
    // save leaves nextShot as it was.
    desktop.nextShot = outcome.number + 1;
    Notify(desktop, "saved " + outcome.name);
    return;
  }
  // A number of 0 means there is no file name to tell, so the message speaks of "a screenshot"
  // instead.
  const std::string message =
      "cannot save " + (outcome.number > 0 ? outcome.name : "a screenshot") + ": " + outcome.error;
  std::fprintf(stderr, "%s: %s\n", dev.edition.deliverableName, message.c_str());
  Notify(desktop, message);
}

// Fullscreen on the display the window is on, or back to the window it was.
void ToggleFullscreen(Desktop& desktop, SDL_Window* window) {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this one test
  // recognises the state set below.
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Notify(desktop, std::string("cannot switch fullscreen: ") + SDL_GetError());
}

// The keys in a message box over the window; the program waits until it is closed.
void ShowHelp(SDL_Window* window, const EditionProfile& edition) {
  const std::string title = std::string(edition.titleLine) + " - keys";
  const std::string text =
      "The tools are on the function keys; the other keys act in the "
      "editor.\n\n" +
      KeyHelp(edition) +
      "\nThe title screen: click New, Load, List or Exit; Escape ends the "
      "program.\nMore in the guide and in man 6 tint12.";
  // Taken away by an end signal, as the close guard's boxes are.
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
  // The box holds only pointers into title, text and ok, so these must live until
  // ShowBoxUntilEndSignal returns.
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, title.c_str(), text.c_str(),
                               SDL_arraysize(ok),          ok,     nullptr};
  int answer = -1;
  ShowBoxUntilEndSignal(box, answer);
}

}  // namespace

bool PrepareVideoDriver(std::string& error) {
  // A variable that is not set arrives here as a null pointer.
  const DriverChoice choice = ChooseVideoDriver(
      std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
  if (!choice.usable) {
    error = choice.error;
    return false;
  }
  // An empty driver name leaves the hint alone, and SDL then picks for itself. The hint has to be
  // set before SDL's video starts, since it is read then.
  if (!choice.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.driver.c_str());
  return true;
}

std::string WhyNoVideo() {
  // SDL_GetHint also sees an SDL_VIDEODRIVER set in the environment, not just the hint set by
  // PrepareVideoDriver.
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* display = std::getenv("DISPLAY");
  // Only the exact name "x11" gets the message about the display; a list such as "wayland,x11"
  // falls through to SDL's own error.
  if (driver && std::string(driver) == "x11" && display)
    return std::string("cannot connect to the X display ") + display;
  return SDL_GetError();
}

SDL_Rect UsableArea() {
  SDL_Rect usable{0, 0, 0, 0};
  // Only display 0 is asked about. An empty area counts as a failure too, so callers get a
  // positive width and height.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, 1024, 768};
  return usable;
}

Shown OpeningWindowSize(const EditionProfile& edition, const HostOptions& options,
                        const SDL_Rect& usable, const FrameSizes& frame, bool say) {
  // A usable area of 1024x768 with a frame of 4 left, right and below and 30 above leaves room for
  // 1016x734. A frame larger than the area still leaves 1, never zero or less.
  const int roomW = std::max(1, usable.w - frame.left - frame.right);
  const int roomH = std::max(1, usable.h - frame.top - frame.bottom);
  const OpeningSize opening = FitOpening(edition, options, roomW, roomH);
  // The line names the whole usable area, not the room left inside the frame.
  if (say && opening.scale.broughtDown) {
    std::fprintf(stderr, "%s: --scale %d does not fit the desktop (%dx%d); using --scale %d\n",
                 edition.deliverableName, options.scale, usable.w, usable.h, opening.scale.factor);
  }
  return opening.size;
}

void StartFrameWatch(Desktop& desktop, const SDL_Rect& usable) {
  desktop.watchingFrame = true;
  desktop.frameWatchEnds = SDL_GetTicks64() + kFrameWatchMilliseconds;
  // Kept so that WatchFrame, some ticks later, measures against the area given when the watch
  // began.
  desktop.usable = usable;
}

void WatchFrame(Desktop& desktop, SDL_Window* window, const EditionProfile& edition,
                const HostOptions& options) {
  if (!desktop.watchingFrame) return;
  FrameSizes frame;
  // A successful answer of all zeros counts as not known yet, because the frame may still be
  // coming.
  const bool known =
      SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
      (frame.top > 0 || frame.left > 0 || frame.bottom > 0 || frame.right > 0);
  const bool late = SDL_GetTicks64() >= desktop.frameWatchEnds;
  if (!known && !late) return;
  // Cleared before the returns below, so the fitting and its message happen once whichever way
  // this ends.
  desktop.watchingFrame = false;
  // --scale's line says what fits with the frame, or without one when none came.
  const SDL_Rect& usable = desktop.usable;
  // Worked out even if the window turns out to fit or is fullscreen, because this call also prints
  // the --scale line.
  const Shown fits = OpeningWindowSize(edition, options, usable, frame, true);
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w + frame.left + frame.right <= usable.w && h + frame.top + frame.bottom <= usable.h) return;
  SDL_SetWindowSize(window, fits.width, fits.height);
  // SDL places the inside of the window, so the frame's left and top are added. In a 1024x768 area
  // at 0,0 with that 4, 4, 4 and 30 frame, a 960x720 window goes to x = 4 + 56 / 2 = 32 and y = 30
  // + 14 / 2 = 37.
  const int x = usable.x + frame.left + (usable.w - frame.left - frame.right - fits.width) / 2;
  const int y = usable.y + frame.top + (usable.h - frame.top - frame.bottom - fits.height) / 2;
  // If the window is larger than the room, centring would go negative; the limit keeps its top
  // left corner and title bar inside the area.
  SDL_SetWindowPosition(window, std::max(x, usable.x + frame.left),
                        std::max(y, usable.y + frame.top));
}

void StartDesktop(Desktop& desktop, SDL_Window* window, const EditionProfile& edition,
                  const HostOptions& options) {
  // Given again now: on X11 a minimum size given before the window is shown is dropped.
  const Shown smallest = ShownSize(edition, options.squarePixels, 1);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  WatchX11Window(window);
  desktop.kept.options = TimelapseOptionsOf(options);
  desktop.rawShots = options.rawShots;
  // This toggles rather than sets, so it relies on the window not being fullscreen yet.
  if (options.fullscreen) ToggleFullscreen(desktop, window);
}

void EndDesktop() {
  EndX11Watch();
}

bool HandleHostKey(Desktop& desktop, SDL_Window* window, const Device& dev,
                   const SDL_KeyboardEvent& key) {
  const std::optional<HostCommand> command = HostCommandFromKeyDown(key.keysym);
  // False lets WindowHost::ApplyKeyDown go on to the undo keys and then the program's own key.
  if (!command) return false;
  // Still true, so the repeats of a held host key do not reach the program.
  if (key.repeat) return true;  // a held key does its work once
  switch (*command) {
    case HostCommand::Screenshot:
      TakeScreenshot(desktop, dev);
      break;
    case HostCommand::ToggleFullscreen:
      ToggleFullscreen(desktop, window);
      break;
    case HostCommand::Timelapse:
      if (std::string notice = StartKeptTimelapse(desktop.kept, dev); !notice.empty())
        Notify(desktop, std::move(notice));
      break;
    case HostCommand::ShowHelp:
      ShowHelp(window, dev.edition);
      break;
    // Any other host command does nothing here but is still kept from the program.
    default:
      break;
  }
  return true;
}

std::string RememberedWindow(const EditionProfile& edition, HostOptions& options) {
  std::string warning;
  // Read before the options are looked at, so a damaged file is reported even when --scale or
  // --fullscreen makes the settings unneeded.
  const Settings settings = ReadSettings(SettingsPathHere(), warning);
  if (!warning.empty()) std::fprintf(stderr, "%s: %s\n", edition.deliverableName, warning.c_str());
  if (options.scale > 0 || options.fullscreen) return {};
  const auto full = settings.find(FullscreenSetting(edition.mode));
  // Anything but exactly "yes", or no entry at all, means a window.
  options.fullscreen = full != settings.end() && full->second == "yes";
  const auto size = settings.find(WindowSizeSetting(edition.mode));
  // The size goes back as the stored text, unchecked here, and also when fullscreen was chosen;
  // empty means none is remembered.
  return size == settings.end() ? std::string() : size->second;
}

void RememberWindow(SDL_Window* window, const EditionProfile& edition, const HostOptions& options) {
  // options.fullscreen counts whoever set it: options in which RememberedWindow turned it on also
  // leave the settings unwritten.
  if (!window || options.scale > 0 || options.fullscreen) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  Settings changes{{FullscreenSetting(edition.mode), full ? "yes" : "no"}};
  // In fullscreen the size would be the display's, not that of the window to come back to, so no
  // size is put among the changes.
  if (!full) {
    Shown size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    changes[WindowSizeSetting(edition.mode)] = SizeText(size);
  }
  std::string why;
  if (!UpdateSettings(SettingsPathHere(), changes, why))
    std::fprintf(stderr, "%s: %s\n", edition.deliverableName, why.c_str());
}

void PostDesktopNotice(Desktop& desktop, std::string text) {
  Notify(desktop, std::move(text));
}

void KeepSession(Desktop& desktop, const Device& dev) {
  KeepSessionTick(desktop.kept, dev);
  // Asked after the tick, and empty when there is nothing to tell.
  if (std::string notice = WrittenKeptTimelapse(desktop.kept); !notice.empty())
    Notify(desktop, std::move(notice));
}

void NoteWindowSystemEvent(const SDL_Event& event) {
  // The result is dropped: the call is made for what it notes, which KeepDesktop reads through
  // X11WindowGone.
  IsX11WindowDestroyed(event);
}

bool KeepDesktop(const Desktop&) {
  return !X11WindowGone();
}

std::string_view Notice(const Desktop& desktop, const Device& dev) {
  // A posted notice goes before the help hint; in the editor, with none posted, the result is
  // empty.
  const std::string_view notice = NoticeText(desktop.notice, Now());
  if (notice.empty() && !dev.report.editing) return kHelpHint;
  return notice;
}

}  // namespace tw::window
