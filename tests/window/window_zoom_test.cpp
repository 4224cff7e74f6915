// The window's zoom keys and wheel, without a display: which keys zoom (and so never reach the
// program), and what the wheel does zoomed and not.
#include "hosts/window/window_zoom.h"

#include <gtest/gtest.h>

#include <optional>

#include "hosts/common/shown/screen_placement.h"
#include "keysym_of.h"

namespace tw::window {
namespace {

TEST(WindowZoomKeys, CtrlWithPlusMinusAndZeroZoom) {
  struct Case {
    SDL_Keysym key;
    std::optional<ZoomStep> step;
  };
  const Case cases[] = {
      {KeysymOf(SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_LCTRL), ZoomStep::kIn},
      {KeysymOf(SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_RCTRL | KMOD_LSHIFT), ZoomStep::kIn},
      {KeysymOf(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_LCTRL), ZoomStep::kIn},
      {KeysymOf(SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_LCTRL), ZoomStep::kOut},
      {KeysymOf(SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, KMOD_LCTRL), ZoomStep::kOut},
      {KeysymOf(SDL_SCANCODE_0, SDLK_0, KMOD_LCTRL), ZoomStep::kWhole},
      {KeysymOf(SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_LCTRL | KMOD_NUM), ZoomStep::kWhole},
      // A layout with + on its own key.
      {KeysymOf(SDL_SCANCODE_RIGHTBRACKET, SDLK_PLUS, KMOD_LCTRL), ZoomStep::kIn},
      // Without Ctrl, or with Alt (AltGr), they are the program's characters.
      {KeysymOf(SDL_SCANCODE_EQUALS, SDLK_EQUALS, KMOD_NONE), std::nullopt},
      {KeysymOf(SDL_SCANCODE_0, SDLK_0, KMOD_LSHIFT), std::nullopt},
      {KeysymOf(SDL_SCANCODE_MINUS, SDLK_MINUS, KMOD_LCTRL | KMOD_RALT), std::nullopt},
      // The other Ctrl keys stay as they were.
      {KeysymOf(SDL_SCANCODE_Z, SDLK_z, KMOD_LCTRL), std::nullopt},
      {KeysymOf(SDL_SCANCODE_H, SDLK_h, KMOD_LCTRL), std::nullopt},
      {KeysymOf(SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scancode " << c.key.scancode << " mod " << c.key.mod);
    EXPECT_EQ(ZoomKeyFromKeyDown(c.key), c.step);
  }
}

TEST(WindowZoomWheel, CtrlZoomsAndTheWheelPansOnlyWhileZoomed) {
  const SharpPlacement fill = FillRoom(kEdition12, false, false, 1280, 960, {16384, 16384});
  const ViewRoom room = MakeViewRoom(kEdition12, false, 1280, 960, fill, 32);
  ScreenView view;
  // Not zoomed: the plain wheel is not the view's.
  EXPECT_FALSE(TurnWheel(view, room, false, false, 0, 1, 600, 500));
  EXPECT_FALSE(Zoomed(view));
  // Ctrl: zooms in, around the pointer.
  EXPECT_TRUE(TurnWheel(view, room, true, false, 0, 2, 600, 500));
  ASSERT_TRUE(Zoomed(view));
  EXPECT_EQ(view.factor, 4);
  // The wheel away from the user shows what is above: the picture moves down.
  const int x = view.x, y = view.y;
  EXPECT_TRUE(TurnWheel(view, room, false, false, 0, 1, 600, 500));
  EXPECT_GT(view.y, y);
  EXPECT_EQ(view.x, x);
  // Shift, or a wheel turned to the right: the picture moves left.
  EXPECT_TRUE(TurnWheel(view, room, false, true, 0, -1, 600, 500));
  EXPECT_LT(view.x, x);
  const int shifted = view.x;
  EXPECT_TRUE(TurnWheel(view, room, false, false, 1, 0, 600, 500));
  EXPECT_LT(view.x, shifted);
  // Ctrl towards the user: out, to the whole screen.
  EXPECT_TRUE(TurnWheel(view, room, true, false, 0, -5, 600, 500));
  EXPECT_FALSE(Zoomed(view));
}

}  // namespace
}  // namespace tw::window
