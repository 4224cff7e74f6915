// The keys SDL's keyboard events give the program: printable characters come as typed text; the
// others (Enter, Escape, the extended keys, the function keys, Ctrl with a letter) at their
// key-down, as the PC keyboard gives them.
#include <utility>

#include "devices/device.h"
#include "hosts/window/sdl_window_parts.h"

namespace tw::window {
namespace {

struct ScanKey {
  SDL_Scancode code;
  int scan;
};

// The keypad without Num Lock: the keys printed under the digits.
constexpr ScanKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72},     {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76},     {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80},     {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83}};

// The arrows and the keys above them.
constexpr ScanKey kExtended[] = {{SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_DOWN, 80},
                                 {SDL_SCANCODE_LEFT, 75},   {SDL_SCANCODE_RIGHT, 77},
                                 {SDL_SCANCODE_HOME, 71},   {SDL_SCANCODE_END, 79},
                                 {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81},
                                 {SDL_SCANCODE_INSERT, 82}, {SDL_SCANCODE_DELETE, 83}};

KeyDown Key(std::string key) {
  return KeyDown{std::move(key), 0};
}

}  // namespace

std::optional<KeyDown> KeyFromKeyDown(const SDL_Keysym& keysym) {
  const SDL_Keycode sym = keysym.sym;
  const SDL_Scancode code = keysym.scancode;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
    return KeyDown{std::string(), code - SDL_SCANCODE_F1 + 1};
  }
  const bool numLock = (keysym.mod & KMOD_NUM) != 0;
  for (const ScanKey& pad : kKeypad) {
    if (pad.code != code) continue;
    if (numLock) return std::nullopt;  // a digit or the point, which arrives as text
    return Key(ExtendedKey(pad.scan));
  }
  for (const ScanKey& named : kExtended) {
    if (named.code == code) return Key(ExtendedKey(named.scan));
  }
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return Key("\r");
    case SDL_SCANCODE_ESCAPE:
      return Key("\x1b");
    case SDL_SCANCODE_BACKSPACE:
      return Key("\b");
    case SDL_SCANCODE_TAB:
      return Key("\t");
    default:
      break;
  }
  // Ctrl with a letter gives its control character, as on the PC keyboard; no text comes then.
  if ((keysym.mod & KMOD_CTRL) && !(keysym.mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z) {
    return Key(std::string(1, static_cast<char>(sym - SDLK_a + 1)));
  }
  return std::nullopt;
}

std::vector<std::string> KeysFromText(std::string_view text) {
  // Characters beyond plain ASCII have no key code on the screen's character set.
  std::vector<std::string> keys;
  for (const char c : text) {
    const unsigned char ch = static_cast<unsigned char>(c);
    if (ch >= 32 && ch <= 126) keys.emplace_back(1, c);
  }
  return keys;
}

}  // namespace tw::window
