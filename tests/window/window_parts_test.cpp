// The window host's pieces that need no display: the buttons and the keys SDL's events give.
// Nothing here opens a window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devices/device.h"
#include "hosts/window/sdl_window_parts.h"

namespace tw::window {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3, so shifting 1 by the button number less one
// would give the middle button 2 and the right one 4. The bits expected here have those two the
// other way round, which is why each button is checked by its own value.
TEST(ButtonBit, LeftRightMiddleAreBitsZeroOneTwo) {
  EXPECT_EQ(ButtonBit(SDL_BUTTON_LEFT), 1);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_RIGHT), 2);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_MIDDLE), 4);
  // The side buttons have no bit: 0 leaves a mask of held buttons as it was, whether it is set or
  // cleared.
  EXPECT_EQ(ButtonBit(SDL_BUTTON_X1), 0);
  EXPECT_EQ(ButtonBit(SDL_BUTTON_X2), 0);
}

// ---- keys -----------------------------------------------------------------------------------

struct KeyCase {
  // Shown by SCOPED_TRACE when a row fails; it plays no part in the check.
  const char* name;
  // The key by its place on the keyboard, whatever the layout.
  SDL_Scancode code;
  // The key by what the layout puts on it. The German Ctrl+Z row has the two disagree, and the
  // letter must come from this one.
  SDL_Keycode sym;
  uint16_t mod;
  // False means an empty optional is expected; the two fields below are then not compared.
  bool gives;
  // A std::string and not a char pointer, as the extended keys start with a zero byte that would
  // end a C string at once.
  std::string key;
  // 1 to 12 for a function key, whose key text is then empty; 0 for every other row.
  int functionKey;
};

// The two characters of an extended key: a zero, then the scan code, so Up is 0 and 72. The braces
// make a string of length two; building it from a C string would stop at the zero.
std::string Extended(int scan) {
  return std::string{'\0', static_cast<char>(scan)};
}

// Each row stands for one key-down event. Num Lock matters only to the keypad digits and point:
// Down still gives 80 with it on, while keypad 8 gives 72 with it off and nothing with it on, or
// the digit would come twice, here and as text.
TEST(KeyFromKeyDown, GivesThePcKeys) {
  const KeyCase cases[] = {
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, true, "\r", 0},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, true, "\r", 0},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, true, "\x1b", 0},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, true, "\b", 0},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, true, "\t", 0},
      {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, true, "\t", 0},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, true, Extended(72), 0},
      {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NUM, true, Extended(80), 0},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, true, Extended(75), 0},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, true, Extended(77), 0},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, true, Extended(71), 0},
      {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, true, Extended(79), 0},
      {"Page Up", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, true, Extended(73), 0},
      {"Page Down", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, true, Extended(81), 0},
      {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, true, Extended(82), 0},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, true, Extended(83), 0},
      // The keypad with Num Lock off gives the keys printed on it.
      {"keypad 7", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, true, Extended(71), 0},
      {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, true, Extended(72), 0},
      {"keypad 9", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NONE, true, Extended(73), 0},
      {"keypad 4", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NONE, true, Extended(75), 0},
      {"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, true, Extended(76), 0},
      {"keypad 6", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, true, Extended(77), 0},
      {"keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, true, Extended(79), 0},
      {"keypad 2", SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NONE, true, Extended(80), 0},
      {"keypad 3", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NONE, true, Extended(81), 0},
      {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, true, Extended(82), 0},
      {"keypad point", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, true, Extended(83), 0},
      // With Num Lock on the digits and the point come as typed text.
      {"keypad 8, Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, false, "", 0},
      {"keypad 5, Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, false, "", 0},
      {"keypad point, Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, false, "", 0},
      // The function keys go to their traps.
      {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, true, "", 1},
      {"F2", SDL_SCANCODE_F2, SDLK_F2, KMOD_NONE, true, "", 2},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, true, "", 10},
      {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_LSHIFT, true, "", 11},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, true, "", 12},
      {"F13", SDL_SCANCODE_F13, SDLK_F13, KMOD_NONE, false, "", 0},
      // Ctrl with a letter: its control character, by the letter the layout gives.
      {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, true, "\x01", 0},
      {"Ctrl+Z", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, true, "\x1a", 0},
      {"Ctrl+Z on a German layout", SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL, true, "\x1a", 0},
      {"Ctrl+Shift+C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, true, "\x03", 0},
      {"Ctrl+Alt+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL | KMOD_LALT, false, "", 0},
      {"Ctrl+1", SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL, false, "", 0},
      // Printable keys give nothing here: their text follows.
      {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, false, "", 0},
      {"Shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, false, "", 0},
      {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, false, "", 0},
      {"Shift alone", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, false, "", 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Zeroed first, so the members the table does not set hold no chance values.
    SDL_Keysym keysym{};
    keysym.scancode = c.code;
    keysym.sym = c.sym;
    keysym.mod = c.mod;
    const std::optional<KeyDown> got = KeyFromKeyDown(keysym);
    // ASSERT leaves the whole test at the first mismatch, so the reads of got below never touch an
    // empty optional.
    ASSERT_EQ(got.has_value(), c.gives);
    // Both sides agree that the key gives nothing, so there is nothing more to compare.
    if (!got) continue;
    EXPECT_EQ(got->key, c.key);
    EXPECT_EQ(got->functionKey, c.functionKey);
  }
}

// The text is UTF-8. The rows reach both ends of the plain range, space (0x20) and ~ (0x7e), and
// the codes just outside it, 0x1f and 0x7f. A character of several bytes is dropped whole, without
// disturbing its neighbours: x, euro, y gives x and y in order.
TEST(KeysFromText, GivesOneKeyForEachPlainCharacter) {
  struct TextCase {
    const char* text;
    // One string per key, in typing order; no entries when the text gives none.
    std::vector<std::string> keys;
  };
  const TextCase cases[] = {
      {"a", {"a"}},
      {"Az~ ", {"A", "z", "~", " "}},
      {"5", {"5"}},
      {"\xc3\xa9", {}},                // an accented letter
      {"x\xe2\x82\xacy", {"x", "y"}},  // a euro sign between two letters
      {"\x7f\x1f", {}},                // control characters come at their key-down
      {"", {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(KeysFromText(c.text), c.keys);
  }
}

}  // namespace
}  // namespace tw::window
