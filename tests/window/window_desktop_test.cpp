// The window's desktop pieces that need no display: the host's own keys, the factor the desktop
// allows, and the video driver asked for.
#include "hosts/window/window_desktop.h"

#include <gtest/gtest.h>

#include <optional>

#include "keysym_of.h"

namespace tw::window {
namespace {

TEST(HostKeys, PrintScreenCtrlF5CtrlF6AndAltEnterAreTheHostsOwn) {
  struct Case {
    SDL_Scancode code;
    uint16_t mod;
    std::optional<HostCommand> command;
  };
  const Case cases[] = {
      {SDL_SCANCODE_PRINTSCREEN, KMOD_NONE, HostCommand::Screenshot},
      {SDL_SCANCODE_PRINTSCREEN, KMOD_LSHIFT, HostCommand::Screenshot},
      {SDL_SCANCODE_F5, KMOD_LCTRL, HostCommand::Screenshot},
      {SDL_SCANCODE_F5, KMOD_RCTRL | KMOD_NUM, HostCommand::Screenshot},
      {SDL_SCANCODE_F6, KMOD_LCTRL, HostCommand::Timelapse},
      {SDL_SCANCODE_F6, KMOD_RCTRL, HostCommand::Timelapse},
      {SDL_SCANCODE_RETURN, KMOD_LALT, HostCommand::ToggleFullscreen},
      {SDL_SCANCODE_KP_ENTER, KMOD_RALT, HostCommand::ToggleFullscreen},
      // The program's own: F5 alone is Spray, F6 alone the Eraser, Enter alone ends a line, and
      // the combinations with both Ctrl and Alt belong to the desktop.
      {SDL_SCANCODE_F5, KMOD_NONE, std::nullopt},
      {SDL_SCANCODE_F6, KMOD_NONE, std::nullopt},
      {SDL_SCANCODE_F6, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDL_SCANCODE_F5, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDL_SCANCODE_RETURN, KMOD_NONE, std::nullopt},
      {SDL_SCANCODE_RETURN, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDL_SCANCODE_F4, KMOD_LCTRL, std::nullopt},
      // The help: keys the program has no use for. Ctrl+H would be a backspace, F1 alone is the
      // Pencil, and Ctrl+Alt+H is the desktop's.
      {SDL_SCANCODE_H, KMOD_LCTRL, HostCommand::ShowHelp},
      {SDL_SCANCODE_H, KMOD_RCTRL | KMOD_CAPS, HostCommand::ShowHelp},
      {SDL_SCANCODE_F1, KMOD_LSHIFT, HostCommand::ShowHelp},
      {SDL_SCANCODE_H, KMOD_NONE, std::nullopt},
      {SDL_SCANCODE_H, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      {SDL_SCANCODE_F1, KMOD_NONE, std::nullopt},
      {SDL_SCANCODE_F1, KMOD_LSHIFT | KMOD_LCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SDL_GetScancodeName(c.code) << " mod " << c.mod);
    EXPECT_EQ(HostCommandFromKeyDown(KeyAt(c.code, c.mod)), c.command);
  }
}

TEST(FitScale, AFactorTooLargeForTheDesktopIsBroughtDownToTheLargestThatFits) {
  struct Case {
    const EditionProfile* edition;
    bool squarePixels;
    int asked;
    int usableW, usableH;
    int factor;
    bool broughtDown;
  };
  const Case cases[] = {
      {&kEdition12, false, 0, 1920, 1050, 2, false},  // none asked: the largest that fits
      {&kEdition12, false, 2, 1920, 1050, 2, false},
      {&kEdition12, false, 1, 1920, 1050, 1, false},
      {&kEdition12, false, 5, 1920, 1050, 2, true},
      {&kEdition13, false, 5, 1920, 1050, 4, true},  // 4:3: 1600x1200 is too tall
      {&kEdition13, true, 5, 1920, 1050, 5, false},  // square: 1600x1000 fits
      {&kEdition9, false, 100000, 1280, 1024, 2, true},
      {&kEdition12, false, 3, 600, 400, 1, true},  // never below one whole factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " --scale " << c.asked << " in "
                                    << c.usableW << "x" << c.usableH);
    const FittedScale fitted = FitScale(*c.edition, c.squarePixels, c.asked, c.usableW, c.usableH);
    EXPECT_EQ(fitted.factor, c.factor);
    EXPECT_EQ(fitted.broughtDown, c.broughtDown);
  }
}

// The window opens at a whole factor that fills most of the room (the usable area less the
// frame), and otherwise at nine tenths of the room, shown sharp.
TEST(FitOpening, AWholeFactorThatFillsMostOfTheRoomElseNineTenthsOfIt) {
  struct Case {
    const EditionProfile* edition;
    HostOptions options;
    int roomW, roomH;
    Shown size;
  };
  HostOptions square, whole, scale2;
  square.squarePixels = true;
  whole.wholePixels = true;
  scale2.scale = 2;
  const Case cases[] = {
      {&kEdition12, {}, 1366, 768, {920, 690}},  // 640x480 would fill 62%; bands of 16 rows
      {&kEdition13, {}, 1366, 768, {960, 720}},  // factor 3 fills 94%
      {&kEdition9, {}, 1366, 742, {840, 630}},   // 1366x768 less a frame; 889x666 has bands of 175
      {&kEdition12, {}, 1600, 900, {1080, 810}},
      {&kEdition12, {}, 1920, 1054, {1280, 960}},  // factor 2 fills 91%
      {&kEdition13, square, 1598, 974, {1280, 800}},
      {&kEdition12, whole, 1366, 768, {640, 480}},
      {&kEdition12, scale2, 1366, 768, {640, 480}},  // brought down
      {&kEdition12, scale2, 1920, 1054, {1280, 960}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " in " << c.roomW << "x" << c.roomH);
    const OpeningSize opening = FitOpening(*c.edition, c.options, c.roomW, c.roomH);
    EXPECT_EQ(opening.size.width, c.size.width);
    EXPECT_EQ(opening.size.height, c.size.height);
    EXPECT_LE(opening.size.width, c.roomW);
    EXPECT_LE(opening.size.height, c.roomH);
    const Shown shape = ShownSize(*c.edition, c.options.squarePixels, 1);  // the window's shape
    EXPECT_EQ(opening.size.width * shape.height, opening.size.height * shape.width);
  }
}

TEST(VideoDriver, IsAskedForOnlyWhenTheEnvironmentNamesAnXDisplayAlone) {
  EXPECT_EQ(ChooseVideoDriver(nullptr, nullptr, ":0").driver, "x11");
  EXPECT_TRUE(ChooseVideoDriver(nullptr, nullptr, ":0").usable);
  EXPECT_EQ(ChooseVideoDriver(nullptr, "wayland-0", ":0").driver, "");
  EXPECT_EQ(ChooseVideoDriver("kmsdrm", nullptr, nullptr).driver, "");
  EXPECT_TRUE(ChooseVideoDriver("kmsdrm", nullptr, nullptr).usable);
  const DriverChoice none = ChooseVideoDriver(nullptr, "", "");
  EXPECT_FALSE(none.usable);
  EXPECT_EQ(none.error, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

}  // namespace
}  // namespace tw::window
