// The help says every key the window takes for itself, as the window's own key table has it,
// with the mouse buttons of every tool and the ways to open a picture.
#include "hosts/common/options/key_help.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "hosts/window/window_desktop.h"

namespace tw {
namespace {

// The key as the help writes it: "Ctrl+F5", "Print Screen", "Alt+Enter", "Shift+F1".
std::string HelpName(SDL_Scancode scancode, Uint16 mod) {
  std::string key = SDL_GetScancodeName(scancode);
  if (key == "PrintScreen") key = "Print Screen";
  if (key == "Return" || key == "Keypad Enter" || key == "Return2") key = "Enter";
  if (mod & KMOD_SHIFT) key = "Shift+" + key;
  if (mod & KMOD_ALT) key = "Alt+" + key;
  if (mod & KMOD_CTRL) key = "Ctrl+" + key;
  return key;
}

TEST(KeyHelp, NamesEveryKeyOfTheWindowsKeyTable) {
  for (const EditionProfile* edition : {&kEdition13, &kEdition12, &kEdition9}) {
    const std::string help = KeyHelp(*edition);
    int keys = 0;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
      for (const Uint16 mod :
           {Uint16{0}, Uint16{KMOD_LCTRL}, Uint16{KMOD_LSHIFT}, Uint16{KMOD_LALT}}) {
        SDL_Keysym keysym{};
        keysym.scancode = static_cast<SDL_Scancode>(code);
        keysym.mod = mod;
        if (!window::HostCommandFromKeyDown(keysym)) continue;
        ++keys;
        const std::string name = HelpName(keysym.scancode, mod);
        // Print Screen is the window's own with any modifier: the help names it bare.
        if (keysym.scancode == SDL_SCANCODE_PRINTSCREEN && mod != 0) continue;
        EXPECT_NE(help.find(name), std::string::npos) << name << " is not in the help";
      }
    }
    EXPECT_GE(keys, 6);
  }
}

TEST(KeyHelp, TellsTheMouseOfEveryToolAndTheWaysToOpenAPicture) {
  const std::string help = KeyHelp(kEdition12);
  for (const char* said :
       {"Pencil", "Spray", "Eraser", "Brush", "Circle", "Line, Box", "right button: second", "Fill",
        "a right click takes the border", "Text", "Copy", "every left click pastes", "numpad mode",
        "Load", "tint12 PICTURE.SSF", "drop a file", "tintwell PICTURE.SSF", "JPEG"}) {
    EXPECT_NE(help.find(said), std::string::npos) << said;
  }
  EXPECT_NE(KeyHelp(kEdition13).find("tint13 PICTURE.SSF"), std::string::npos);
  EXPECT_EQ(KeyHelp(kEdition12).find("colour number under the pointer"), std::string::npos);
  EXPECT_NE(KeyHelp(kEdition13).find("colour number under the pointer"), std::string::npos);
}

}  // namespace
}  // namespace tw
