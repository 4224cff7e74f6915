// The window's undo keys: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, and nothing else is taken;
// a key the session does not take is the control character it always was.
#include <gtest/gtest.h>

#include "hosts/window/sdl_window_parts.h"
#include "hosts/window/window_session.h"
#include "keysym_of.h"

namespace tw::window {
namespace {

TEST(UndoKeys, CtrlZUndoesAndCtrlYOrCtrlShiftZRedo) {
  struct Case {
    const char* what;
    SDL_Keycode sym;
    SDL_Scancode code;
    Uint16 mod;
    std::optional<HostCommand> command;
  };
  const Case cases[] = {
      {"Ctrl+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL, HostCommand::Undo},
      {"right Ctrl+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, HostCommand::Undo},
      {"Ctrl+Z with Caps Lock", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_CAPS, HostCommand::Undo},
      {"Ctrl+Y", SDLK_y, SDL_SCANCODE_Y, KMOD_LCTRL, HostCommand::Redo},
      {"Ctrl+Shift+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LSHIFT, HostCommand::Redo},
      // the key labelled Z where it lies on a German keyboard
      {"Ctrl+Z on QWERTZ", SDLK_z, SDL_SCANCODE_Y, KMOD_LCTRL, HostCommand::Undo},
      {"Z", SDLK_z, SDL_SCANCODE_Z, KMOD_NONE, std::nullopt},
      {"Shift+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LSHIFT, std::nullopt},
      {"Ctrl+Alt+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {"Ctrl+Shift+Y", SDLK_y, SDL_SCANCODE_Y, KMOD_LCTRL | KMOD_LSHIFT, std::nullopt},
      {"Ctrl+X", SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL, std::nullopt},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_LCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UndoKeyCommand(KeysymOf(c.code, c.sym, c.mod)), c.command) << c.what;
  }
}

TEST(UndoKeys, AwayFromTheEditorCtrlZAndCtrlYReachTheProgramAsBefore) {
  const std::optional<KeyDown> z = KeyFromKeyDown(KeysymOf(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL));
  ASSERT_TRUE(z);
  EXPECT_EQ(z->key, "\x1a");
  const std::optional<KeyDown> y = KeyFromKeyDown(KeysymOf(SDL_SCANCODE_Y, SDLK_y, KMOD_LCTRL));
  ASSERT_TRUE(y);
  EXPECT_EQ(y->key, "\x19");
}

}  // namespace
}  // namespace tw::window
