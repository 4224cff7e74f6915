// The window's desktop manners: title notices, screenshots, fullscreen, the opening factor and
// the video driver.
#include "hosts/window/sdl_desktop.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "devices/device.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/png/png_shot.h"
#include "hosts/window/sdl_window_parts.h"
#include "hosts/window/sdl_x11_watch.h"
#include "hosts/window/window_desktop.h"

namespace tw::window {
namespace {

double Now() {
  return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

void Notify(Desktop& desktop, std::string text) {
  PostNotice(desktop.notice, std::move(text), Now());
}

// The screen as an indexed PNG under the first free name, in the current directory.
void TakeScreenshot(Desktop& desktop, const Device& dev) {
  const ShotOutcome outcome = SaveScreenshot(dev, desktop.nextShot);
  if (outcome.saved) {
    desktop.nextShot = outcome.number + 1;
    Notify(desktop, "saved " + outcome.name);
    return;
  }
  const std::string message =
      "cannot save " + (outcome.number > 0 ? outcome.name : "a screenshot") + ": " + outcome.error;
  std::fprintf(stderr, "%s: %s\n", dev.edition.deliverableName, message.c_str());
  Notify(desktop, message);
}

// Fullscreen on the display the window is on, or back to the window it was.
void ToggleFullscreen(Desktop& desktop, SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Notify(desktop, std::string("cannot switch fullscreen: ") + SDL_GetError());
}

}  // namespace

bool PrepareVideoDriver(std::string& error) {
  const DriverChoice choice = ChooseVideoDriver(
      std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
  if (!choice.usable) {
    error = choice.error;
    return false;
  }
  if (!choice.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.driver.c_str());
  return true;
}

std::string WhyNoVideo() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const char* display = std::getenv("DISPLAY");
  if (driver && std::string(driver) == "x11" && display)
    return std::string("cannot connect to the X display ") + display;
  return SDL_GetError();
}

int OpeningFactor(const EditionProfile& edition, const HostOptions& options) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    usable.w = 1024;
    usable.h = 768;
  }
  const FittedScale fitted =
      FitScale(edition, options.squarePixels, options.scale, usable.w, usable.h);
  if (fitted.broughtDown) {
    std::fprintf(stderr, "%s: --scale %d does not fit the desktop (%dx%d); using --scale %d\n",
                 edition.deliverableName, options.scale, usable.w, usable.h, fitted.factor);
  }
  return fitted.factor;
}

void StartDesktop(Desktop& desktop, SDL_Window* window, const EditionProfile& edition,
                  const HostOptions& options) {
  // Given again now: on X11 a minimum size given before the window is shown is dropped.
  const Shown smallest = ShownSize(edition, options.squarePixels, 1);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  WatchX11Window(window);
  desktop.kept.options = TimelapseOptionsOf(options);
  if (options.fullscreen) ToggleFullscreen(desktop, window);
}

void EndDesktop() {
  EndX11Watch();
}

bool HandleHostKey(Desktop& desktop, SDL_Window* window, const Device& dev,
                   const SDL_KeyboardEvent& key) {
  const std::optional<HostCommand> command = HostCommandFromKeyDown(key.keysym);
  if (!command) return false;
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
    default:
      break;
  }
  return true;
}

void KeepSession(Desktop& desktop, const Device& dev) {
  KeepSessionTick(desktop.kept, dev);
  if (std::string notice = WrittenKeptTimelapse(desktop.kept); !notice.empty())
    Notify(desktop, std::move(notice));
}

void NoteWindowSystemEvent(const SDL_Event& event) {
  IsX11WindowDestroyed(event);
}

bool KeepDesktop(const Desktop&) {
  return !X11WindowGone();
}

std::string_view Notice(const Desktop& desktop) {
  return NoticeText(desktop.notice, Now());
}

}  // namespace tw::window
