// Numpad mode: the cursor steps, the keys that leave the mode, the colour wrap and the arming
// of the tool keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "devices/device.h"
#include "devices/mouse.h"
#include "edition_printer.h"
#include "extras/extras.h"
#include "program/editor_state.h"
#include "test_host.h"

namespace tw {
namespace {

// A device with the mode entered: the pointer at (x, y), the numpad tool and colour 4.
struct NumpadRig {
  // The host is declared before the device because the Device constructor takes it and members are
  // built in declaration order.
  TestHost host;
  Device dev;
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();

  // The tool, colour and pointer are all set before EnterNumpadMode runs, since entry blanks the
  // pixel at that position. The result is checked with EXPECT because gtest's fatal assertions
  // cannot be used in a constructor.
  explicit NumpadRig(const EditionProfile& edition, int x = 100, int y = 100) : dev(edition, host) {
    BuildMouseStub(ed->mouseStub);
    ed->currentTool = kToolNumpad;
    ed->drawColour = 4;
    ed->mouseX = static_cast<int16_t>(x);
    ed->mouseY = static_cast<int16_t>(y);
    PointAt(x, y);
    EXPECT_EQ(EnterNumpadMode(*ed, dev), Entry::NumpadPass);
  }
  // Takes x as a screen column and converts it to the mouse driver's horizontal scale for the
  // edition; y goes through unchanged.
  void PointAt(int x, int y, int buttons = 0) {
    SetMouse(dev, DriverXFromColumn(dev.edition, x), y, buttons);
  }
  // An empty key presses nothing, so the pass runs as if the user were idle.
  Entry Pass(const std::string& key = "") {
    if (!key.empty()) PressKey(dev, key);
    return NumpadPass(*ed, dev);
  }
  int Pixel(int x, int y) const { return dev.pixels[static_cast<size_t>(y) * dev.width + x]; }
};

class NumpadOnEdition : public ::testing::TestWithParam<const EditionProfile*> {};

TEST_P(NumpadOnEdition, EnteringBlanksThePixelUnderThePointerAndEachDigitDrawsItsStep) {
  NumpadRig rig(*GetParam());
  EXPECT_EQ(rig.Pixel(100, 100), 0);
  EXPECT_TRUE(PointerShown(rig.dev));

  rig.dev.pixels[100 * rig.dev.width + 100] = 9;  // so the walk cannot touch it unseen
  // From (100, 100), 8 goes up to (100, 99), 6 right to (101, 99) and 3 down and right to (102,
  // 100). A step paints where it arrives, not where it started, so the 9 survives.
  for (const char* key : {"8", "6", "3"}) EXPECT_EQ(rig.Pass(key), Entry::NumpadPass);
  EXPECT_EQ(rig.Pixel(100, 99), 4);
  EXPECT_EQ(rig.Pixel(101, 99), 4);
  EXPECT_EQ(rig.Pixel(102, 100), 4);
  EXPECT_EQ(rig.Pixel(100, 100), 9);
  EXPECT_EQ(rig.ed->pointX, 102);
  EXPECT_EQ(rig.ed->pointY, 100);
}

TEST_P(NumpadOnEdition, ToolKeysAreArmedAgainUpToF9OrF8On640x480) {
  NumpadRig rig(*GetParam());
  // Marking every trap held first means that a released one can only come from the second entry.
  for (Trap& trap : rig.dev.traps) trap.held = true;
  EnterNumpadMode(*rig.ed, rig.dev);
  const int last = GetParam()->mode == 12 ? 8 : 9;
  for (int key = 1; key <= 12; ++key) {
    // Traps are indexed from zero, so F9 is traps[8]; in mode 12 it must still be held, because 9
    // is above the last armed key, 8.
    EXPECT_EQ(rig.dev.traps[key - 1].held, key > last) << "F" << key;
  }
}

TEST_P(NumpadOnEdition, AnotherToolLeavesForTheEditorAfterTheFrameOnlyWhereItComesFirst) {
  NumpadRig rig(*GetParam());
  rig.ed->currentTool = kToolLine;
  // Colour 5 differs from the 4 used on entry, so a frame pixel of 5 can only have been drawn by
  // this pass.
  rig.ed->drawColour = 5;
  EXPECT_EQ(rig.Pass(), Entry::EnterEditor);
  // The pixel (0, 18) is the frame's top left corner. In mode 12 the tool is tested before the
  // frame is drawn, so it stays 0.
  EXPECT_EQ(rig.Pixel(0, 18), GetParam()->mode == 12 ? 0 : 5);
  for (int x = 0; x < rig.dev.width; ++x) {
    for (int y = 0; y < 18; ++y) ASSERT_EQ(rig.Pixel(x, y), 0) << x << "," << y;  // no label
  }
}

TEST_P(NumpadOnEdition, ColourKeysWrapAtTheEndsOfTheRange) {
  const int top = GetParam()->colourMax;
  struct Case {
    int from;
    const char* key;
    int to;
  };
  const Case cases[] = {{0, "c", top}, {top, "C", 0}, {3, "C", 4}, {3, "c", 2},
                        {9, "D", 1},   {9, "d", 1},   {9, "x", 9}};
  for (const Case& c : cases) {
    // A new rig for each case keeps the previous case's colour and pointer out of the result.
    NumpadRig rig(*GetParam());
    rig.ed->drawColour = static_cast<int16_t>(c.from);
    rig.Pass(c.key);
    EXPECT_EQ(rig.ed->drawColour, c.to) << c.from << " " << c.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, NumpadOnEdition,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) { return std::to_string(test.param->mode); });

TEST(NumpadKeys, DigitsStepTowardsTheirPlaceOnTheKeypadAndOtherKeysMoveNothing) {
  struct Case {
    std::string key;
    int dx, dy;
  };
  const Case cases[] = {
      {"8", 0, -1},
      {"7", -1, -1},
      {"4", -1, 0},
      {"1", -1, 1},
      {"2", 0, 1},
      {"3", 1, 1},
      {"6", 1, 0},
      {"9", 1, -1},
      {"5", 0, 0},
      {"0", 0, 0},
      {"88", 0, 0},
      {"x", 0, 0},
      {"", 0, 0},
      {ExtendedKey(72), 0, 0},
      {ExtendedKey(80), 0, 0},
      {ExtendedKey(75), 0, 0},
      {ExtendedKey(77), 0, 0},
      {ExtendedKey(71), 0, 0},
  };
  for (const Case& c : cases) {
    NumpadRig rig(kEdition12, 50, 60);
    rig.Pass();  // the status bar and frame as every pass draws them
    // Taken after an idle pass, so whatever differs later is the work of the key alone.
    const std::vector<uint8_t> before = rig.dev.pixels;
    EXPECT_EQ(rig.Pass(c.key), Entry::NumpadPass);
    EXPECT_EQ(rig.ed->pointX, 50 + c.dx) << "key " << c.key;
    EXPECT_EQ(rig.ed->pointY, 60 + c.dy) << "key " << c.key;
    std::vector<uint8_t> expected = before;
    // The rows count downwards, so 7 from (50, 60) lands on (49, 59), index 59 * 640 + 49 = 37809.
    // Comparing the whole screen also shows that no other pixel changed.
    if (c.dx != 0 || c.dy != 0) expected[static_cast<size_t>(60 + c.dy) * 640 + 50 + c.dx] = 4;
    EXPECT_EQ(rig.dev.pixels, expected) << "key " << c.key;
  }
}

TEST(NumpadKeys, TheCursorLeavesTheScreenButStopsAtTheEndsOfTheSixteenBitRange) {
  NumpadRig rig(kEdition13, 1, 20);
  // The steps go from x = 1 to 0, -1 and -2; the last two are off the screen and must neither draw
  // nor stop the cursor.
  for (int i = 0; i < 3; ++i) rig.Pass("4");
  EXPECT_EQ(rig.ed->pointX, -2);
  rig.Pass("6");
  rig.Pass("6");
  rig.Pass("6");
  EXPECT_EQ(rig.Pixel(1, 20), 4);  // back on the screen, drawing again

  rig.ed->pointX = INT16_MAX;
  rig.ed->pointY = INT16_MIN;
  // 9 asks for x + 1 and y - 1, both past the ends of int16_t, so each coordinate stays put
  // instead of wrapping.
  rig.Pass("9");
  EXPECT_EQ(rig.ed->pointX, INT16_MAX);
  EXPECT_EQ(rig.ed->pointY, INT16_MIN);
  // 1 moves away from both ends, which shows that the cursor was held there and is not stuck.
  rig.Pass("1");
  EXPECT_EQ(rig.ed->pointX, INT16_MAX - 1);
  EXPECT_EQ(rig.ed->pointY, INT16_MIN + 1);
}

TEST(NumpadKeys, LeftButtonAlonePlacesTheCursorAndBlanksItsPixel) {
  struct Case {
    int buttons;
    bool placed;
  };
  // Mask 3 contains the left button's bit, so this case fails if the code tests the bit instead of
  // the exact value 1.
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{3, false}}) {
    NumpadRig rig(kEdition9, 100, 100);
    rig.dev.pixels[200 * 640 + 300] = 6;
    // The pointer moves in every case, so a point still at (100, 100) shows that movement alone
    // does not carry the cursor along.
    rig.PointAt(300, 200, c.buttons);
    rig.Pass();
    EXPECT_EQ(rig.Pixel(300, 200), c.placed ? 0 : 6) << "buttons " << c.buttons;
    EXPECT_EQ(rig.ed->pointX, c.placed ? 300 : 100) << "buttons " << c.buttons;
    EXPECT_EQ(rig.ed->pointY, c.placed ? 200 : 100) << "buttons " << c.buttons;
  }
}

TEST(NumpadKeys, LetterCommandsLeaveTheModeWithThePointerHiddenWhereTheyMust) {
  struct Case {
    const char* key;
    Entry next;
    bool hidden;
  };
  const Case cases[] = {
      {"R", Entry::LoadPicture, false},
      {"r", Entry::LoadPicture, false},
      {"S", Entry::SavePicture, false},
      {"s", Entry::SavePicture, false},
      {"A", Entry::SavePictureAs, false},
      {"a", Entry::SavePictureAs, false},
      {"Q", Entry::ClearScreenConfirmation, true},
      {"q", Entry::ClearScreenConfirmation, true},
      {"\x1b", Entry::ShowTitle, true},
      {"N", Entry::NumpadPass, false},
      {"Y", Entry::NumpadPass, false},
  };
  for (const Case& c : cases) {
    NumpadRig rig(kEdition13);
    EXPECT_EQ(rig.Pass(c.key), c.next) << c.key;
    // The mode is entered with the pointer shown, so a hidden pointer is the doing of this pass.
    EXPECT_EQ(PointerShown(rig.dev), !c.hidden) << c.key;
  }
}

}  // namespace
}  // namespace tw
