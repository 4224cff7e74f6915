// The drawing tools' steps of the editor pass, run on a bare device: the size and aspect keys
// and their clamps, the colour keys and the colour probe, the Text tool's cell, Spray's spread,
// and the button masks and pointer handling that every tool action shares.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/mouse.h"
#include "program/editor_state.h"
#include "test_host.h"
#include "tools/text_cell.h"
#include "tools/tools.h"

namespace tw {
namespace {

const std::string kUp = ExtendedKey(72);
const std::string kDown = ExtendedKey(80);
const std::string kLeft = ExtendedKey(75);
const std::string kRight = ExtendedKey(77);

const EditionProfile& Profile(int mode) {
  return mode == 13 ? kEdition13 : mode == 12 ? kEdition12 : kEdition9;
}

// A device and the editor variables as the title screen leaves them, the pointer shown, and a
// record of the errors the device reports.
struct Rig {
  TestHost host;
  Device dev;
  Editor ed;
  std::vector<int> errors;

  explicit Rig(int mode = 12) : dev(Profile(mode), host) {
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
    BuildMouseStub(ed.mouseStub);
    ed.currentTool = kToolPencil;
    ed.drawColour = 1;
    ed.toolSize = 10;
    ed.spraySize = 5;
    ed.brushSize = 9;
    MouseCall(dev, ed.mouseStub, 0);
    MouseCall(dev, ed.mouseStub, 1);
    MouseCall(dev, ed.mouseStub, 3);
  }

  int Pixel(int x, int y) const { return dev.pixels[static_cast<size_t>(y) * dev.width + x]; }
  void Paint(int colour) { std::fill(dev.pixels.begin(), dev.pixels.end(), colour); }
  // The colours found in the rectangle (x1,y1)-(x2,y2).
  std::set<int> Colours(int x1, int y1, int x2, int y2) const {
    std::set<int> found;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) found.insert(Pixel(x, y));
    return found;
  }
  void Press(const std::string& key) {
    ed.keyPressed = key;
    SizeAndAspectKeys(ed, dev);
  }
};

// ---- sizes and aspect -----------------------------------------------------------------------

TEST(AspectKeys, StepInSinglePrecision) {
  Rig rig;
  rig.ed.currentTool = kToolCircle;
  for (int i = 0; i < 3; ++i) rig.Press(kRight);
  for (int i = 0; i < 3; ++i) rig.Press(kLeft);
  // Not 0: the float steps do not cancel, and the Circle then draws a very flat ellipse.
  EXPECT_GT(rig.ed.aspect, 0.0f);
  EXPECT_NEAR(rig.ed.aspect, 1.49e-8, 0.01e-8);
  rig.Press(kLeft);  // below zero, clamped
  EXPECT_EQ(rig.ed.aspect, 0.0f);

  for (int i = 0; i < 29; ++i) rig.Press(kRight);
  EXPECT_LT(rig.ed.aspect, 2.9f);
  rig.Press(kRight);  // the thirtieth press overshoots and is clamped
  EXPECT_EQ(rig.ed.aspect, 2.9f);

  for (int i = 0; i < 29; ++i) rig.Press(kLeft);
  EXPECT_NEAR(rig.ed.aspect, 6.1e-7, 0.1e-7);
  rig.Press(kLeft);
  EXPECT_EQ(rig.ed.aspect, 0.0f);
}

// Which value each arrow key changes in each tool, from toolSize 10, aspect 1.0, spraySize 5 and
// brushSize 5.
TEST(SizeKeys, EachArrowChangesOnlyItsToolsValue) {
  struct Case {
    int16_t tool;
    std::string key;
    int toolSize;
    float aspect;
    int spraySize;
    int brushSize;
  };
  const Case cases[] = {
      {kToolCircle, kUp, 11, 1.0f, 5, 5},    {kToolCircle, kDown, 9, 1.0f, 5, 5},
      {kToolCircle, kRight, 10, 1.1f, 5, 5}, {kToolCircle, kLeft, 10, 0.9f, 5, 5},
      {kToolSpray, kUp, 10, 1.0f, 6, 5},     {kToolSpray, kDown, 10, 1.0f, 4, 5},
      {kToolSpray, kRight, 10, 1.0f, 5, 5},  {kToolEraser, kUp, 10, 1.0f, 5, 6},
      {kToolEraser, kDown, 10, 1.0f, 5, 4},  {kToolEraser, kLeft, 10, 1.0f, 5, 5},
      {kToolBrush, kUp, 10, 1.0f, 5, 6},     {kToolBrush, kDown, 10, 1.0f, 5, 4},
      {kToolPencil, kUp, 10, 1.0f, 5, 5},    {kToolLine, kDown, 10, 1.0f, 5, 5},
      {kToolFill, kRight, 10, 1.0f, 5, 5},   {kToolText, kUp, 10, 1.0f, 5, 5},
      {kToolBox, kDown, 10, 1.0f, 5, 5},     {kToolCopy, kUp, 10, 1.0f, 5, 5},
      {kToolCircle, "8", 10, 1.0f, 5, 5},  // a digit is not an arrow
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.ed.currentTool = c.tool;
    rig.ed.aspect = 1.0f;
    rig.ed.brushSize = 5;
    rig.Press(c.key);
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " key " << int(c.key.back()));
    EXPECT_EQ(rig.ed.toolSize, c.toolSize);
    EXPECT_FLOAT_EQ(rig.ed.aspect, c.aspect);
    EXPECT_EQ(rig.ed.spraySize, c.spraySize);
    EXPECT_EQ(rig.ed.brushSize, c.brushSize);
  }
}

TEST(SizeKeys, ClampsRunOnEveryPassInOrder) {
  struct Case {
    int16_t toolSize, spraySize, brushSize;
    float aspect;
    int16_t wantToolSize, wantSpraySize, wantBrushSize;
    float wantAspect;
  };
  const Case cases[] = {
      {10, 5, 75, 0.0f, 10, 5, 9, 0.0f},  // the default brush size on the first pass
      {0, 0, -1, -0.1f, 1, 1, 0, 0.0f},  {301, 76, 10, 3.0f, 300, 75, 9, 2.9f},
      {1, 1, 0, 0.0f, 1, 1, 0, 0.0f},    {300, 75, 9, 2.9f, 300, 75, 9, 2.9f},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.ed.toolSize = c.toolSize;
    rig.ed.spraySize = c.spraySize;
    rig.ed.brushSize = c.brushSize;
    rig.ed.aspect = c.aspect;
    rig.Press("");  // no key: the clamps still run
    EXPECT_EQ(rig.ed.toolSize, c.wantToolSize);
    EXPECT_EQ(rig.ed.spraySize, c.wantSpraySize);
    EXPECT_EQ(rig.ed.brushSize, c.wantBrushSize);
    EXPECT_EQ(rig.ed.aspect, c.wantAspect);
  }
}

TEST(SizeKeys, LimitsHoldAgainstTheKeys) {
  Rig rig;
  rig.ed.currentTool = kToolCircle;
  rig.ed.toolSize = 300;
  rig.Press(kUp);
  EXPECT_EQ(rig.ed.toolSize, 300);
  rig.ed.toolSize = 1;
  rig.Press(kDown);
  EXPECT_EQ(rig.ed.toolSize, 1);
  rig.ed.currentTool = kToolSpray;
  rig.ed.spraySize = 75;
  rig.Press(kUp);
  EXPECT_EQ(rig.ed.spraySize, 75);
}

// The preview area is cleared after an aspect key and after a size decrease of Eraser or Brush
// (also at size 0), and not after a size increase.
TEST(SizeKeys, ClearTheirEditionsPreviewArea) {
  struct Case {
    int mode;
    int16_t tool;
    std::string key;
    int16_t brushSize;
    int x1, y1, x2, y2;  // the cleared rectangle; -1: nothing cleared
  };
  const Case cases[] = {
      {13, kToolCircle, kRight, 5, 290, 0, 319, 16}, {13, kToolBrush, kDown, 5, 290, 0, 319, 16},
      {12, kToolCircle, kLeft, 5, 600, 0, 639, 16},  {12, kToolEraser, kDown, 0, 590, 0, 639, 18},
      {9, kToolCircle, kRight, 5, 600, 0, 639, 16},  {9, kToolBrush, kDown, 5, 590, 0, 639, 18},
      {12, kToolBrush, kUp, 5, -1, -1, -1, -1},      {12, kToolCircle, kUp, 5, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    Rig rig(c.mode);
    rig.Paint(7);
    rig.ed.currentTool = c.tool;
    rig.ed.brushSize = c.brushSize;
    rig.Press(c.key);
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " tool " << c.tool);
    const int right = rig.dev.width - 1;
    if (c.x1 < 0) {
      EXPECT_EQ(rig.Colours(0, 0, right, 20), std::set<int>{7});
      continue;
    }
    EXPECT_EQ(rig.Colours(c.x1, c.y1, c.x2, c.y2), std::set<int>{0});
    EXPECT_EQ(rig.Colours(0, 0, c.x1 - 1, 20), std::set<int>{7});
    EXPECT_EQ(rig.Colours(c.x1, c.y2 + 1, right, 20), std::set<int>{7});
  }
}

// ---- colour keys ----------------------------------------------------------------------------

TEST(ColourKeys, StepAndWrapPerEdition) {
  struct Case {
    int mode;
    int16_t colour;
    std::string key;
    int16_t want;
  };
  const Case cases[] = {
      {13, 1, "C", 2},   {13, 15, "C", 16}, {13, 247, "C", 0},
      {13, 0, "c", 247}, {13, 248, "", 0},  // the wrap tests run on every pass
      {13, 5, "c", 4},   {13, 5, "x", 5},   {12, 14, "C", 15},
      {12, 15, "C", 0},  {12, 0, "c", 15},  {9, 15, "C", 0},
      {9, 0, "c", 15},   {9, 7, "c", 6},    {12, 16, "", 16},  // no tests without the key
      {12, 3, "D", 3},                                         // D is not a step key
  };
  for (const Case& c : cases) {
    Rig rig(c.mode);
    rig.ed.drawColour = c.colour;
    rig.ed.keyPressed = c.key;
    ColourKeys(rig.ed, rig.dev);
    EXPECT_EQ(rig.ed.drawColour, c.want)
        << "mode " << c.mode << " from " << c.colour << " key " << c.key;
  }
}

TEST(ColourKeys, DefaultColourKeyTakesBothCases) {
  for (const char* key : {"D", "d", "C", ""}) {
    Rig rig;
    rig.ed.drawColour = 9;
    rig.ed.keyPressed = key;
    DefaultColourKey(rig.ed, rig.dev);
    EXPECT_EQ(rig.ed.drawColour, std::string(key) == "D" || std::string(key) == "d" ? 1 : 9) << key;
  }
}

// In the 16-colour editions C prints "Color" over the read-out in the new colour, which does
// not show when the colour wrapped to 0.
TEST(ColourKeys, ColorWordInTheNewColour) {
  for (auto [from, want] : {std::pair{3, 4}, std::pair{15, 0}}) {
    Rig rig(9);
    rig.Paint(7);
    rig.ed.drawColour = static_cast<int16_t>(from);
    rig.ed.keyPressed = "C";
    ColourKeys(rig.ed, rig.dev);
    const std::set<int> cells = rig.Colours(0, 0, 5 * 8 - 1, 13);  // five cells of row 1
    EXPECT_TRUE(cells.count(want)) << from;
    EXPECT_EQ(cells, (want == 0 ? std::set<int>{0} : std::set<int>{0, want})) << from;
    EXPECT_EQ(rig.Pixel(5 * 8, 0), 7);  // nothing after the word
  }
  Rig lower(12);
  lower.Paint(7);
  lower.ed.drawColour = 3;
  lower.ed.keyPressed = "c";
  ColourKeys(lower.ed, lower.dev);
  EXPECT_EQ(lower.Colours(0, 0, 639, 17), std::set<int>{7});  // c prints nothing
}

// In TINT13 a wrap blanks the read-out before the next pass prints the shorter one.
TEST(ColourKeys, WrapBlanksTheReadoutIn256Colours) {
  Rig rig(13);
  rig.Paint(5);
  rig.ed.mouseX = 100;
  rig.ed.mouseY = 50;
  rig.ed.drawColour = 247;
  rig.ed.keyPressed = "C";
  ColourKeys(rig.ed, rig.dev);
  const int cells =
      static_cast<int>((FormatNumber(100) + FormatNumber(50) + FormatNumber(248)).size());
  EXPECT_EQ(rig.Colours(0, 0, cells * 8 - 1, 7), std::set<int>{0});
  EXPECT_EQ(rig.Pixel(cells * 8, 0), 5);
  EXPECT_EQ(rig.dev.textColour, 0);

  rig.ed.drawColour = 0;
  rig.ed.keyPressed = "c";
  ColourKeys(rig.ed, rig.dev);
  EXPECT_EQ(rig.ed.drawColour, 247);
  EXPECT_EQ(rig.dev.textColour, 247);
}

// ---- colour probe ---------------------------------------------------------------------------

TEST(ColourProbe, ShowsTheColourUnderThePointerAtRowTwo) {
  struct Case {
    int pixel;
    std::string key;
    int16_t wantProbe;
    int shownIn;  // the colour of the number's glyphs; -1 nothing printed
  };
  const Case cases[] = {
      {40, "F", 40, 40}, {40, "f", 40, 40},
      {0, "F", 0, 15},   {40, "", 0, 15},  // a 0 from before is printed again on every pass
      {40, "G", 0, 15},
  };
  for (const Case& c : cases) {
    Rig rig(13);
    rig.ed.mouseX = 200;
    rig.ed.mouseY = 100;
    SetPixel(rig.dev, 200, 100, c.pixel);
    rig.ed.keyPressed = c.key;
    ColourProbeKey(rig.ed, rig.dev);
    SCOPED_TRACE(c.key + " over " + std::to_string(c.pixel));
    EXPECT_EQ(rig.ed.probeColour, c.wantProbe);
    EXPECT_EQ(rig.Colours(0, 8, 4 * 8 - 1, 15), (std::set<int>{0, c.shownIn}));
    EXPECT_TRUE(PointerShown(rig.dev));
  }
}

TEST(ColourProbe, NonZeroNumberIsPrintedOnceAndOtherEditionsHaveNoProbe) {
  Rig rig(13);
  rig.ed.probeColour = 40;
  rig.ed.keyPressed = "";
  ColourProbeKey(rig.ed, rig.dev);
  EXPECT_EQ(rig.Colours(0, 8, 319, 15), std::set<int>{0});

  Rig other(12);
  SetPixel(other.dev, 200, 100, 9);
  other.ed.mouseX = 200;
  other.ed.mouseY = 100;
  other.ed.keyPressed = "F";
  ColourProbeKey(other.ed, other.dev);
  EXPECT_EQ(other.ed.probeColour, 0);
  EXPECT_EQ(other.Colours(0, 0, 639, 40), std::set<int>{0});
}

// ---- the Text tool --------------------------------------------------------------------------

TEST(TextCell, NearestCellPerEdition) {
  struct Case {
    int mode, x, y, row, col;
  };
  const Case cases[] = {
      {13, 100, 100, 12, 12},  // 12.5 goes to the even 12
      {13, 100, 104, 13, 12}, {13, 12, 20, 2, 2},     {13, 4, 4, 0, 0},
      {13, 5, 5, 1, 1},       {13, 319, 199, 23, 40}, {13, 320, 185, 23, 40},
      {12, 100, 300, 20, 12}, {12, 639, 470, 28, 80}, {12, 0, 7, 0, 0},
      {12, 8, 8, 1, 1},       {12, 20, 22, 1, 2},     {9, 100, 340, 23, 12},
      {9, 0, 6, 0, 0},        {9, 639, 7, 1, 80},     {9, 36, 150, 12, 4},
  };
  for (const Case& c : cases) {
    const TextCell cell = TextCellAt(Profile(c.mode), c.x, c.y);
    EXPECT_EQ(cell.row, c.row) << "mode " << c.mode << " at " << c.x << "," << c.y;
    EXPECT_EQ(cell.col, c.col) << "mode " << c.mode << " at " << c.x << "," << c.y;
  }
}

// A click reads one line at the cell, echoed in the drawing colour with the pointer hidden; a
// cell in row or column 0 fails and the line is read where the cursor stands.
TEST(TextTool, ReadsTheLineAtTheCell) {
  struct Case {
    int x, y;
    int row, col;  // where the echo lands
    int errors;
  };
  const Case cases[] = {
      {100, 300, 20, 12, 0},
      {100, 3, 2, 1, 1},  // row 0: read at the cursor (row 2, column 1)
      {2, 300, 2, 1, 1},  // column 0
      {639, 479, 28, 80, 0},
  };
  for (const Case& c : cases) {
    Rig rig(12);
    std::vector<bool> shownWhileTyping;
    std::vector<std::string> typing = {"A", "\r"};
    rig.host.onTick = [&](Device& dev) {
      shownWhileTyping.push_back(PointerShown(dev));
      if (!typing.empty()) {
        PressKey(dev, typing.front());
        typing.erase(typing.begin());
      }
    };
    rig.dev.cursorRow = 2;
    rig.dev.cursorCol = 1;
    rig.ed.currentTool = kToolText;
    rig.ed.mouseButtons = 1;
    rig.ed.mouseX = static_cast<int16_t>(c.x);
    rig.ed.mouseY = static_cast<int16_t>(c.y);
    rig.ed.drawColour = 12;
    TextToolAction(rig.ed, rig.dev);
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const int x0 = (c.col - 1) * 8;
    const int y0 = (c.row - 1) * 16;
    EXPECT_EQ(rig.Colours(x0, y0, x0 + 7, y0 + 15), (std::set<int>{0, 12}));
    EXPECT_EQ(static_cast<int>(rig.errors.size()), c.errors);
    EXPECT_EQ(rig.ed.currentTool, kToolText);
    ASSERT_FALSE(shownWhileTyping.empty());
    for (bool shown : shownWhileTyping) EXPECT_FALSE(shown);
    EXPECT_TRUE(PointerShown(rig.dev));
  }
}

// ---- Spray ----------------------------------------------------------------------------------

// Points fall in the square from (x - spraySize + 1, y - spraySize + 1) to (x, y), spread over
// it in both directions; spraySize 1 always hits the pixel under the pointer.
TEST(Spray, PointsLieOnOrAboveAndLeftOfThePointer) {
  for (int16_t size : {int16_t{1}, int16_t{4}}) {
    Rig rig(12);
    rig.ed.currentTool = kToolSpray;
    rig.ed.mouseButtons = 1;
    rig.ed.mouseX = 100;
    rig.ed.mouseY = 200;
    rig.ed.spraySize = size;
    rig.ed.drawColour = 14;
    std::set<int> xs, ys;
    for (int i = 0; i < 300; ++i) {
      rig.dev.clockSeconds = 40000.0 + i * 0.07;
      rig.Paint(0);
      SprayAction(rig.ed, rig.dev);
      for (int y = 180; y < 220; ++y)
        for (int x = 80; x < 120; ++x)
          if (rig.Pixel(x, y) == 14) {
            xs.insert(x);
            ys.insert(y);
          }
    }
    EXPECT_EQ(*xs.begin(), 100 - size + 1);
    EXPECT_EQ(*xs.rbegin(), 100);
    EXPECT_EQ(*ys.begin(), 200 - size + 1);
    EXPECT_EQ(*ys.rbegin(), 200);
  }
}

// The generator is reseeded from the clock before the point, and the first value gives the x
// offset, the second the y offset.
TEST(Spray, ReseedsFromTheClockAndTakesXThenY) {
  Rig rig(13);
  rig.ed.currentTool = kToolSpray;
  rig.ed.mouseButtons = 1;
  rig.ed.mouseX = 150;
  rig.ed.mouseY = 100;
  rig.ed.spraySize = 75;
  rig.ed.drawColour = 14;
  for (double clock : {100.0, 3600.5, 50000.25}) {
    rig.dev.clockSeconds = clock;
    const uint32_t state = rig.dev.randomState;
    SeedRandom(rig.dev, Clock(rig.dev));
    const int dx = static_cast<int>(std::floor(Random(rig.dev) * 75.0f));
    const int dy = static_cast<int>(std::floor(Random(rig.dev) * 75.0f));
    ASSERT_NE(dx, dy) << clock;  // so that the order shows
    rig.dev.randomState = state;
    rig.Paint(0);
    SprayAction(rig.ed, rig.dev);
    EXPECT_EQ(rig.Pixel(150 - dx, 100 - dy), 14) << clock;
  }
}

// ---- masks and the pointer ------------------------------------------------------------------

// Only the exact mask fires: both buttons together or the middle button do nothing in any tool.
TEST(ToolActions, NothingFiresForBothButtonsOrTheMiddleButton) {
  const int16_t tools[] = {kToolPencil,    kToolCircle, kToolLine,       kToolLineEnd, kToolFill,
                           kToolSpray,     kToolEraser, kToolBrush,      kToolText,    kToolBox,
                           kToolBoxCorner, kToolCopy,   kToolCopyCorner, kToolPaste};
  for (int16_t mask : {int16_t{3}, int16_t{4}}) {
    for (int16_t tool : tools) {
      Rig rig(12);
      rig.Paint(6);
      rig.ed.currentTool = tool;
      rig.ed.mouseButtons = mask;
      rig.ed.mouseX = 300;
      rig.ed.mouseY = 300;
      RunToolActions(rig.ed, rig.dev);
      EXPECT_EQ(rig.ed.currentTool, tool) << "mask " << mask;
      EXPECT_EQ(rig.Colours(0, 0, 639, 479), std::set<int>{6}) << "tool " << tool;
    }
  }
}

// Every action that hides the pointer shows it again and leaves the stub's function byte at 3,
// which the next MouseStatus relies on.
TEST(ToolActions, LeaveThePointerShownAndTheStubReadyToRead) {
  struct Case {
    int16_t tool, mask;
  };
  const Case cases[] = {{kToolPencil, 1}, {kToolCircle, 1},    {kToolLineRelease, 0},
                        {kToolFill, 2},   {kToolFill, 1},      {kToolSpray, 1},
                        {kToolEraser, 1}, {kToolBrush, 1},     {kToolBoxCorner, 2},
                        {kToolPaste, 1},  {kToolCopyCorner, 2}};
  for (const Case& c : cases) {
    Rig rig(12);
    SetStubByte(rig.ed.mouseStub, kStubFunctionByte, 0);
    rig.ed.currentTool = c.tool;
    rig.ed.mouseButtons = c.mask;
    rig.ed.mouseX = 300;
    rig.ed.mouseY = 300;
    RunToolActions(rig.ed, rig.dev);
    EXPECT_TRUE(PointerShown(rig.dev)) << "tool " << c.tool;
    EXPECT_EQ(StubByte(rig.ed.mouseStub, kStubFunctionByte), 3) << "tool " << c.tool;
  }
}

TEST(ToolActions, PencilBrushAndEraserPaintUnderThePointer) {
  struct Case {
    int16_t tool, brushSize;
    int x1, y1, x2, y2, colour;
  };
  const Case cases[] = {
      {kToolPencil, 9, 300, 300, 300, 300, 4}, {kToolBrush, 0, 300, 300, 300, 300, 4},
      {kToolBrush, 2, 298, 298, 302, 302, 4},  {kToolEraser, 0, 300, 300, 300, 300, 0},
      {kToolEraser, 9, 291, 291, 309, 309, 0},
  };
  for (const Case& c : cases) {
    Rig rig(12);
    rig.Paint(6);
    rig.ed.currentTool = c.tool;
    rig.ed.brushSize = c.brushSize;
    rig.ed.drawColour = 4;
    rig.ed.mouseButtons = 1;
    rig.ed.mouseX = 300;
    rig.ed.mouseY = 300;
    RunToolActions(rig.ed, rig.dev);
    SCOPED_TRACE(testing::Message() << "tool " << c.tool << " size " << c.brushSize);
    EXPECT_EQ(rig.Colours(c.x1, c.y1, c.x2, c.y2), std::set<int>{c.colour});
    EXPECT_EQ(rig.Colours(c.x1 - 1, c.y1 - 1, c.x2 + 1, c.y1 - 1), std::set<int>{6});
    EXPECT_EQ(rig.Colours(c.x1 - 1, c.y2 + 1, c.x2 + 1, c.y2 + 1), std::set<int>{6});
    EXPECT_EQ(rig.Pixel(c.x1 - 1, c.y1), 6);
    EXPECT_EQ(rig.Pixel(c.x2 + 1, c.y2), 6);
  }
}

}  // namespace
}  // namespace tw
