// Text output, number format, line input and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/font.h"
#include "test_host.h"

namespace tw {
namespace {

// Prints text, numbers and typed lines on a device, then compares the pixels of character cells
// with the font's glyphs and checks where the cursor ended. Rows and columns count from 1, and the
// mode 13 device of the fixture has 25 rows of 40 columns. Refused calls are recorded as error
// codes by the handler set up before each test. Input comes from Script, which hands the device
// keys as the host ticks, so it must be in place before a call that waits.
struct TextFixture : ::testing::Test {
  TestHost host;
  // Must stay below host: members are built in the order of declaration, and the device is
  // constructed with the host.
  Device dev{kEdition13, host};
  std::vector<int> errors;
  void SetUp() override {
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
  // Whether cell (row, col) shows the glyph of c in colour ink on colour 0.
  bool CellShows(int row, int col, char c, int ink) {
    const int h = dev.edition.cellHeight;
    const uint8_t* glyph = GlyphRows(h, static_cast<unsigned char>(c));
    for (int r = 0; r < h; ++r) {
      for (int b = 0; b < 8; ++b) {
        // The top bit of a glyph row is its leftmost pixel. With ink 0 each pixel is expected to
        // be 0 whatever the character, which is how the tests ask for a blank cell.
        int want = (glyph[r] & (0x80 >> b)) ? ink : 0;
        if (GetPixel(dev, 8 * (col - 1) + b, h * (row - 1) + r) != want) return false;
      }
    }
    return true;
  }
};

TEST(FormatNumber, BlankOrMinusThenDigitsThenBlank) {
  EXPECT_EQ(FormatNumber(0), " 0 ");
  EXPECT_EQ(FormatNumber(319), " 319 ");
  EXPECT_EQ(FormatNumber(-1), "-1 ");
  EXPECT_EQ(FormatNumber(-32768), "-32768 ");
}

TEST_F(TextFixture, PrintPaintsWholeCellsAndEndsTheLine) {
  FillBox(dev, 0, 0, 319, 199, 4);
  SetTextColour(dev, 11);
  MoveTextCursor(dev, 3, 12);
  PrintText(dev, "Ab", true);
  EXPECT_TRUE(CellShows(3, 12, 'A', 11));
  EXPECT_TRUE(CellShows(3, 13, 'b', 11));
  // Column 14 starts at x = 8 * 13 = 104 and row 3 at y = 16, as cells are 8 pixels high in this
  // mode.
  EXPECT_EQ(GetPixel(dev, 8 * 13, 16), 4);  // the next cell is untouched
  EXPECT_EQ(dev.cursorRow, 4);
  EXPECT_EQ(dev.cursorCol, 1);
}

// Every character in every cell height, over a background it must replace exactly: ink where
// the glyph has it, colour 0 elsewhere, and nothing outside the cells.
TEST(TextCells, EveryGlyphInEveryCellHeightPaintsItsCellAndNothingElse) {
  for (const EditionProfile* edition : {&kEdition13, &kEdition12, &kEdition9}) {
    TestHost host;
    Device dev(*edition, host);
    const int h = edition->cellHeight;
    const int ink = edition->colours - 1;
    for (int first = 0; first < 256; first += 16) {
      SCOPED_TRACE(testing::Message() << "cell height " << h << ", characters from " << first);
      FillBox(dev, 0, 0, dev.width - 1, dev.height - 1, 7);
      std::string text;
      // Appending one char at a time keeps character 0 in the string, and control codes such as 10
      // and 13 must be painted as glyphs, not obeyed.
      for (int c = first; c < first + 16; ++c) text += static_cast<char>(c);
      SetTextColour(dev, ink);
      MoveTextCursor(dev, 2, 3);
      PrintText(dev, text, false);
      // Four text rows are compared: the printed one, the one above it and two below, where a
      // glyph that is too tall would show.
      for (int y = 0; y < 4 * h; ++y) {
        for (int x = 0; x < dev.width; ++x) {
          // Printing starts in column 3, which begins at x = 16, so x = 16 gives cell 0 and x =
          // 143 gives cell 15.
          const int cell = x / 8 - 2;
          int want = 7;
          if (y / h == 1 && cell >= 0 && cell < 16) {
            const uint8_t* glyph = GlyphRows(h, static_cast<unsigned char>(first + cell));
            want = (glyph[y % h] & (0x80 >> (x % 8))) ? ink : 0;
          }
          ASSERT_EQ(GetPixel(dev, x, y), want) << "at " << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(TextFixture, TextThatDoesNotFitStartsOnTheNextRow) {
  // Only columns 38 to 40 are free and the text has 10 characters, so it moves down as a whole
  // instead of being split.
  MoveTextCursor(dev, 1, 38);
  PrintText(dev, "Loading...", true);
  EXPECT_TRUE(CellShows(2, 1, 'L', 15));
  EXPECT_TRUE(CellShows(1, 38, ' ', 0));
  EXPECT_EQ(dev.cursorRow, 3);
}

TEST_F(TextFixture, TextThatExactlyFillsTheRowEndsOnTheNextRow) {
  // Size takes columns 32 to 35 and the five characters of the number 36 to 40. Filling the row
  // and ending the line together advance the cursor by one row, not two.
  MoveTextCursor(dev, 1, 32);
  PrintText(dev, "Size", false);
  PrintNumber(dev, 300, true);  // " 300 " ends in column 40
  EXPECT_TRUE(CellShows(1, 39, '0', 15));
  EXPECT_EQ(dev.cursorRow, 2);
  EXPECT_EQ(dev.cursorCol, 1);
}

TEST_F(TextFixture, LongTextContinuesOnTheNextRow) {
  // At 48 characters this is longer than a whole row, so moving down cannot help and it is split
  // after 40, inside a word. The other 8 end in column 8 of row 2.
  const std::string prompt = "Are you sure you want to clear the screen? (Y/N)";
  MoveTextCursor(dev, 1, 1);
  PrintText(dev, prompt, true);
  EXPECT_TRUE(CellShows(1, 40, prompt[39], 15));
  EXPECT_TRUE(CellShows(2, 1, prompt[40], 15));
  EXPECT_TRUE(CellShows(2, 8, ')', 15));
  EXPECT_EQ(dev.cursorRow, 3);
}

TEST_F(TextFixture, EndingTheLastRowScrollsUp) {
  MoveTextCursor(dev, 25, 1);
  PrintText(dev, "Z", true);
  // The text printed on row 25 has moved up to 24, and the cursor stays on the emptied last row.
  EXPECT_TRUE(CellShows(24, 1, 'Z', 15));
  EXPECT_TRUE(CellShows(25, 1, ' ', 0));
  EXPECT_EQ(dev.cursorRow, 25);
}

TEST_F(TextFixture, CursorOutsideTheGridIsErrorFiveAndStays) {
  MoveTextCursor(dev, 2, 5);
  struct Case {
    int row, col;
  } cases[] = {{0, 1}, {1, 0}, {26, 1}, {1, 41}, {-3, 2}};
  for (const Case& c : cases) MoveTextCursor(dev, c.row, c.col);
  // One error for each of the five bad positions.
  EXPECT_EQ(errors, std::vector<int>(5, kIllegalFunctionCall));
  EXPECT_EQ(dev.cursorRow, 2);
  EXPECT_EQ(dev.cursorCol, 5);
}

TEST_F(TextFixture, TextColourOutOfRangeIsRefused) {
  SetTextColour(dev, 247);
  SetTextColour(dev, 256);
  SetTextColour(dev, -1);
  EXPECT_EQ(dev.textColour, 247);
  EXPECT_EQ(errors.size(), 2u);
  TestHost host12;
  Device dev12(kEdition12, host12);
  // Adds to the same list as the first device, so the refusal of 16 in a mode with colours 0 to 15
  // is the third error.
  InstallErrorHandler(dev12, [this](int code) { errors.push_back(code); });
  SetTextColour(dev12, 16);
  EXPECT_EQ(errors.size(), 3u);
}

// Feeds one key per tick from a script.
void Script(TestHost& host, std::vector<std::string> keys) {
  // The closure owns both the keys and the position, so it can outlive the caller's list. Once the
  // keys run out the ticks go on without input.
  host.onTick = [keys = std::move(keys), i = size_t{0}](Device& d) mutable {
    if (i < keys.size()) PressKey(d, keys[i++]);
  };
}

TEST_F(TextFixture, ReadLineEchoesEditsAndEndsOnEnter) {
  // The backspace removes the c, the extended key and the tab add nothing, and the d then takes
  // the cell the c had.
  Script(host, {"a", "b", "c", "\b", ExtendedKey(72), "\t", "d", "\r"});
  MoveTextCursor(dev, 1, 1);
  std::string line = ReadLine(dev, "Name", true);
  EXPECT_EQ(line, "abd");
  // The prompt is followed by a question mark and a blank, so Name fills columns 1 to 4 and typing
  // starts in column 7.
  EXPECT_TRUE(CellShows(1, 5, '?', 15));
  EXPECT_TRUE(CellShows(1, 7, 'a', 15));
  EXPECT_TRUE(CellShows(1, 9, 'd', 15));
  EXPECT_TRUE(CellShows(1, 10, ' ', 0));  // the erased "c" is gone
  EXPECT_EQ(dev.cursorRow, 2);
}

TEST_F(TextFixture, BackspaceAcrossAWrappedRowErasesTheRightCell) {
  std::vector<std::string> keys(3, "x");
  keys.push_back("\b");
  keys.push_back("\b");
  keys.push_back("\r");
  Script(host, keys);
  // The three typed characters land in columns 39 and 40 and then in column 1 of row 2. The second
  // backspace therefore has to step back up to the end of row 1.
  MoveTextCursor(dev, 1, 39);
  EXPECT_EQ(ReadLine(dev, "", false), "x");
  EXPECT_TRUE(CellShows(1, 39, 'x', 15));
  EXPECT_TRUE(CellShows(1, 40, ' ', 0));
  EXPECT_TRUE(CellShows(2, 1, ' ', 0));
}

TEST_F(TextFixture, PauseEndsAfterItsTimeOrAtAKeyWhichItConsumes) {
  Pause(dev, 3);
  // The pause is given in seconds while this host counts about 1000 ticks for each; the upper
  // limit leaves some slack.
  EXPECT_GE(host.ticks, 3000);
  EXPECT_LT(host.ticks, 3100);
  host.ticks = 0;
  Script(host, {"", "", "k"});
  Pause(dev, 3);
  // The k arrives on the third tick and ends the pause at once, far short of 3000.
  EXPECT_EQ(host.ticks, 3);
  EXPECT_EQ(ReadKey(dev), "");  // the key that ended the pause was taken
}

}  // namespace
}  // namespace tw
