// The host's own keys, the factor the desktop allows and the choice of video driver.
#include "hosts/window/window_desktop.h"

#include <charconv>

#include "hosts/common/shown/screen_placement.h"
#include "hosts/window/frame_changes.h"
#include "hosts/window/sdl_window_parts.h"

namespace tw::window {
namespace {

constexpr int kLongestBand = 16;  // screen rows

// Ctrl with C, V, O, S or Q: pictures in and out of the window. By the letter the layout gives,
// as the undo keys are read.
std::optional<HostCommand> PictureCommandFromKeyDown(const SDL_Keysym& keysym) {
  if ((keysym.mod & KMOD_CTRL) == 0 || (keysym.mod & (KMOD_ALT | KMOD_SHIFT)) != 0)
    return std::nullopt;
  switch (keysym.sym) {
    case SDLK_c:
      return HostCommand::CopyScreen;
    case SDLK_v:
      return HostCommand::Paste;
    case SDLK_o:
      return HostCommand::OpenChooser;
    case SDLK_s:
      return HostCommand::SaveKey;
    case SDLK_q:
      return HostCommand::Quit;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<HostCommand> HostCommandFromKeyDown(const SDL_Keysym& keysym) {
  if (const std::optional<HostCommand> picture = PictureCommandFromKeyDown(keysym)) return picture;
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  const bool alt = (keysym.mod & KMOD_ALT) != 0;
  const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
  switch (keysym.scancode) {
    case SDL_SCANCODE_PRINTSCREEN:
      return HostCommand::Screenshot;
    case SDL_SCANCODE_F5:
      if (ctrl && !alt) return HostCommand::Screenshot;
      break;
    case SDL_SCANCODE_F6:
      if (ctrl && !alt) return HostCommand::Timelapse;
      break;
    case SDL_SCANCODE_H:
      if (ctrl && !alt) return HostCommand::ShowHelp;
      break;
    case SDL_SCANCODE_F1:
      if (shift && !ctrl && !alt) return HostCommand::ShowHelp;
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      if (alt && !ctrl) return HostCommand::ToggleFullscreen;
      break;
    default:
      break;
  }
  return std::nullopt;
}

FittedScale FitScale(const EditionProfile& edition, bool squarePixels, int asked, int usableW,
                     int usableH) {
  const int largest = LargestFactor(edition, squarePixels, usableW, usableH);
  if (asked <= 0) return {largest, false};
  if (asked > largest) return {largest, true};
  return {asked, false};
}

OpeningSize FitOpening(const EditionProfile& edition, const HostOptions& options, int roomW,
                       int roomH) {
  const FittedScale scale = FitScale(edition, options.squarePixels, options.scale, roomW, roomH);
  const Shown whole = ShownSize(edition, options.squarePixels, scale.factor);
  if (options.scale > 0 || options.wholePixels) return {whole, scale};
  const Shown unlimited{1 << 20, 1 << 20};
  const Shown filled =
      FillRoom(edition, options.squarePixels, false, roomW * 9 / 10, roomH * 9 / 10, unlimited)
          .place.size;
  if (whole.height * 5 >= roomH * 4 || filled.height <= whole.height) return {whole, scale};
  // A little smaller, where that makes the bands that are shown again short (frame_changes.h):
  // the pointer moving then costs a few rows of scaling, not half the frame.
  const Shown shape = ShownSize(edition, options.squarePixels, 1);
  for (int height = filled.height; height * 10 >= filled.height * 9; --height) {
    if (height * shape.width % shape.height != 0) continue;
    if (BandRows(edition.height, height) > kLongestBand) continue;
    return {{height * shape.width / shape.height, height}, scale};
  }
  return {filled, scale};
}

DriverChoice ChooseVideoDriver(const char* sdlVideoDriver, const char* waylandDisplay,
                               const char* display) {
  const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
  if (set(sdlVideoDriver) || set(waylandDisplay)) return {true, "", ""};
  // With only an X display SDL would still try Wayland first, whose library complains on
  // standard error when there is none.
  if (set(display)) return {true, "x11", ""};
  return {false, "", "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
}

std::optional<Shown> RememberedSize(const std::string& text, Shown smallest, int usableW,
                                    int usableH) {
  const size_t by = text.find('x');
  if (by == std::string::npos) return std::nullopt;
  int width = 0, height = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto w = std::from_chars(begin, begin + by, width);
  const auto h = std::from_chars(begin + by + 1, end, height);
  if (w.ec != std::errc() || w.ptr != begin + by || h.ec != std::errc() || h.ptr != end)
    return std::nullopt;
  if (width < smallest.width || height < smallest.height || width > usableW || height > usableH)
    return std::nullopt;
  return Shown{width, height};
}

std::string SizeText(Shown size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace tw::window
