// The headless tape player: reading tapes, the PNG shots, and whole runs of small programs on
// tapes (ticks, waits, input, the checks and the exit statuses).
#include "hosts/tape/tape_parser.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/font.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "hosts/tape/tape_player.h"
#include "test_host.h"

namespace tw {
namespace {

// ---- reading tapes ----------------------------------------------------------------------------

TEST(TapeParser, SkipsBlanksAndCommentsAndKeepsLineNumbers) {
  // The reader counts blank and comment lines although it stores none of them: "wait 2" is the
  // fifth line of this text and the first entry in lines, so its number is 5 and not 1. Failure
  // messages rely on these numbers to point into the tape file.
  const Tape tape = ParseTape("# a tape\n\n   \n  # indented note\nwait 2\r\nkey q\n", kEdition12);
  ASSERT_FALSE(tape.error);
  ASSERT_EQ(tape.lines.size(), 2u);
  EXPECT_EQ(tape.lines[0].number, 5);
  EXPECT_EQ(tape.lines[0].command, TapeCommand::Wait);
  EXPECT_EQ(tape.lines[0].ticks, 2);
  EXPECT_EQ(tape.lines[0].source, "wait 2");  // the CR of a CR LF line end is not part of it
  EXPECT_EQ(tape.lines[1].number, 6);
}

TEST(TapeParser, ReadsEachCommandsArguments) {
  // 639 and 479 are the last column and row of the 640 x 480 screen, so the first line also tests
  // the upper edge of the range. Button mask 5 sets the bits 1 and 4; masks from 8 up are refused,
  // as the table of bad lines below shows.
  const Tape tape = ParseTape(
      "mouse 639 479 5\n"
      "mouse  3   4\n"
      "clock 43199.25\n"
      "shot out/a.png\n"
      "expect pixel 10 20 15\n"
      "expect pointer hidden\n"
      "expect ended\n"
      "undo\n"
      "redo\n",
      kEdition12);
  ASSERT_FALSE(tape.error) << tape.error->reason;
  ASSERT_EQ(tape.lines.size(), 9u);
  const TapeLine& m = tape.lines[0];
  EXPECT_EQ(m.command, TapeCommand::Mouse);
  EXPECT_EQ(m.x, 639);
  EXPECT_EQ(m.y, 479);
  EXPECT_EQ(m.buttons, 5);
  EXPECT_EQ(tape.lines[1].x, 3);
  EXPECT_EQ(tape.lines[1].buttons, -1);  // the buttons stay as they are
  EXPECT_DOUBLE_EQ(tape.lines[2].seconds, 43199.25);
  EXPECT_EQ(tape.lines[3].text, "out/a.png");
  EXPECT_EQ(tape.lines[4].command, TapeCommand::ExpectPixel);
  EXPECT_EQ(tape.lines[4].colour, 15);
  EXPECT_EQ(tape.lines[5].command, TapeCommand::ExpectPointer);
  EXPECT_FALSE(tape.lines[5].shown);
  EXPECT_EQ(tape.lines[6].command, TapeCommand::ExpectEnded);
  EXPECT_EQ(tape.lines[7].command, TapeCommand::HostCommand);
  EXPECT_EQ(tape.lines[7].hostCommand, HostCommand::Undo);
  EXPECT_EQ(tape.lines[8].hostCommand, HostCommand::Redo);
}

TEST(TapeParser, TextArgumentsKeepEveryBlankAfterTheOneSeparatingSpace) {
  // One space ends the command or the last number, and what follows is text, even a "#" or blanks
  // at the end. In "type  two  " the first space separates and the second belongs to the text;
  // "expect text 2 1" followed by four spaces therefore asks for three blank cells.
  struct Case {
    const char* line;
    TapeCommand command;
    const char* text;
  };
  const Case cases[] = {
      {"type hello world", TapeCommand::Type, "hello world"},
      {"type  two  ", TapeCommand::Type, " two  "},
      {"type #", TapeCommand::Type, "#"},
      {"expect text 3 33 Tintwell 12", TapeCommand::ExpectText, "Tintwell 12"},
      {"expect text 1 18 Line  ", TapeCommand::ExpectText, "Line  "},
      {"expect text 2 1    ", TapeCommand::ExpectText, "   "},
      {"expect title Tintwell 12 - CAT *", TapeCommand::ExpectTitle, "Tintwell 12 - CAT *"},
      {"expect title  x ", TapeCommand::ExpectTitle, " x "},
  };
  for (const Case& c : cases) {
    const Tape tape = ParseTape(c.line, kEdition12);
    // The message after << is evaluated only when the assertion fails, so error is dereferenced
    // only when there is one.
    ASSERT_FALSE(tape.error) << c.line << ": " << tape.error->reason;
    ASSERT_EQ(tape.lines.size(), 1u);
    EXPECT_EQ(tape.lines[0].command, c.command) << c.line;
    EXPECT_EQ(tape.lines[0].text, c.text) << c.line;
  }
  const Tape text = ParseTape("expect text 3 33 x", kEdition12);
  EXPECT_EQ(text.lines[0].row, 3);
  EXPECT_EQ(text.lines[0].col, 33);
}

TEST(TapeParser, NamesTheFirstBadLine) {
  struct Case {
    const char* line;
    const char* reason;  // a part of the reason given
  };
  // Command and key names are case-sensitive, and numbers must be plain: a sign, an exponent, a
  // trailing letter, a bare final point or a value too large to hold all give "bad number". A
  // readable number outside its range gets a reason that names the range instead.
  const Case cases[] = {
      {"jump 3", "unknown command"},
      {"Wait 3", "unknown command"},
      {"wait", "wait needs"},
      {"wait 0", "at least 1"},
      {"wait -1", "bad number"},
      {"wait 2x", "bad number"},
      {"wait 1 2", "wait needs"},
      {"wait 9999999999", "bad number"},
      {"mouse 1", "mouse needs"},
      {"mouse 1 2 3 4", "mouse needs"},
      {"mouse 1 2 8", "button mask"},
      {"mouse -1 2", "bad number"},
      {"mouse 640 0", "screen"},
      {"mouse 0 480", "screen"},
      {"key", "key needs"},
      {"key F13", "unknown key name"},
      {"key F0", "unknown key name"},
      {"key esc", "unknown key name"},
      {"key Enter ab", "unknown key name"},
      {"type", "type needs"},
      {"type ", "type needs"},
      {"clock", "clock needs"},
      {"clock 1e3", "bad number"},
      {"clock 12.", "bad number"},
      {"clock 86400", "below 86400"},
      {"shot", "shot needs"},
      {"shot a b", "shot needs"},
      {"shot a.png shown big", "shot needs"},
      {"shot /tmp/x.png", "inside the current folder"},
      {"shot ../x.png", "inside the current folder"},
      {"shot shots/../../x.png", "inside the current folder"},
      {"shot shots/..", "inside the current folder"},
      {"shot ..", "inside the current folder"},
      {"expect", "expect needs"},
      {"expect colour 1", "expect needs"},
      {"expect pixel 1 2", "expect pixel needs"},
      {"expect pixel 1 2 x", "bad number"},
      {"expect text 1", "expect text needs"},
      {"expect text 1 2", "expect text needs"},
      {"expect text 1 2 ", "expect text needs"},
      {"expect text a 2 x", "bad number"},
      {"expect pointer", "shown or hidden"},
      {"expect pointer visible", "shown or hidden"},
      {"expect ended now", "nothing more"},
      {"expect title", "expect title needs"},
      {"expect title ", "expect title needs"},
      {"undo 2", "undo takes nothing more"},
      {"redo all", "redo takes nothing more"},
      {"Undo", "unknown command"},
  };
  for (const Case& c : cases) {
    const Tape tape =
        ParseTape(std::string("wait 1\n# note\n") + c.line + "\nwait 0\n", kEdition12);
    ASSERT_TRUE(tape.error) << c.line;
    EXPECT_EQ(tape.error->number, 3) << c.line;
    // The source is the line as written, including a blank at its end, as in "type " and "expect
    // title ".
    EXPECT_EQ(tape.error->source, c.line);
    EXPECT_NE(tape.error->reason.find(c.reason), std::string::npos)
        << c.line << " gave: " << tape.error->reason;
  }
}

TEST(TapeParser, ShotsMayNameFilesInTheCurrentFolderAndItsSubfolders) {
  // Two dots are refused only when they make up a whole part of the path. Inside a longer name, as
  // in "a..b.png", "..a" or "..c", they are ordinary characters, so a plain search for ".." would
  // reject good names.
  for (const char* name : {"a.png", "shots/a.png", "./a.png", "a..b.png", "..a/b.png", "b/..c"}) {
    const Tape tape = ParseTape(std::string("shot ") + name, kEdition12);
    ASSERT_FALSE(tape.error) << name << ": " << tape.error->reason;
    EXPECT_EQ(tape.lines[0].text, name);
    EXPECT_FALSE(tape.lines[0].shown);
  }
  const Tape shown = ParseTape("shot a.png shown", kEdition12);
  ASSERT_FALSE(shown.error) << shown.error->reason;
  EXPECT_EQ(shown.lines[0].text, "a.png");
  EXPECT_TRUE(shown.lines[0].shown);
}

TEST(TapeParser, EscapedTextShowsEveryControlCharacter) {
  // The text is a std::string because one case holds a NUL byte. That case passes its length, 7,
  // to the constructor; without it the text would stop after the "a".
  struct Case {
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"key Enter", "key Enter"},
      {"type \x1b[2J\x07", "type \\x1b[2J\\x07"},
      {std::string("a\0b\tc\rd", 7), "a\\x00b\\x09c\\x0dd"},
      {"\x7f\x80\xff", "\\x7f\\x80\\xff"},
      {"back\\slash", "back\\\\slash"},
  };
  // A backslash is doubled so that an escaped byte can't be mistaken for a tape that really
  // contains the characters \x1b. Bytes from 0x7f up are escaped too, not just those below 32.
  for (const Case& c : cases) EXPECT_EQ(EscapedTapeText(c.text), c.shown) << c.shown;
}

TEST(TapeParser, MousePositionsAreCheckedAgainstTheEditionsScreen) {
  // Each pair brackets one limit: 319 passes and 320 fails for the 320 x 200 screen, 349 passes
  // and 350 fails for the 640 x 350 one. The same position can thus be good for one edition and a
  // bad line for another.
  EXPECT_FALSE(ParseTape("mouse 319 199", kEdition13).error);
  EXPECT_TRUE(ParseTape("mouse 320 100", kEdition13).error);
  EXPECT_FALSE(ParseTape("mouse 639 349", kEdition9).error);
  EXPECT_TRUE(ParseTape("mouse 0 350", kEdition9).error);
}

TEST(TapeParser, KeyNamesBecomeKeysAsTheProgramReadsThem) {
  // A name yields either a function key number with an empty key string, or functionKey 0 with the
  // string that the program reads.
  struct Case {
    const char* name;
    int functionKey;
    std::string key;
  };
  const Case cases[] = {
      {"F1", 1, ""},
      {"F10", 10, ""},
      {"F12", 12, ""},
      {"Esc", 0, "\x1b"},
      {"Enter", 0, "\r"},
      {"Backspace", 0, "\b"},
      {"Tab", 0, "\t"},
      {"Space", 0, " "},
      {"Up", 0, ExtendedKey(72)},
      {"Down", 0, ExtendedKey(80)},
      {"Left", 0, ExtendedKey(75)},
      {"Right", 0, ExtendedKey(77)},
      {"Home", 0, ExtendedKey(71)},
      {"End", 0, ExtendedKey(79)},
      {"PgUp", 0, ExtendedKey(73)},
      {"PgDn", 0, ExtendedKey(81)},
      {"Ins", 0, ExtendedKey(82)},
      {"Del", 0, ExtendedKey(83)},
      {"q", 0, "q"},
      {"C", 0, "C"},
      {"F", 0, "F"},
      {"8", 0, "8"},
      {"#", 0, "#"},
      {"~", 0, "~"},
  };
  for (const Case& c : cases) {
    std::optional<TapeKey> key = KeyFromName(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->functionKey, c.functionKey) << c.name;
    EXPECT_EQ(key->key, c.key) << c.name;
  }
  // Names must match exactly: no other case, no leading zero as in "F01", and no range beyond F12.
  // A single character stands for itself only if it is printable, so a raw tab is refused while
  // the name "Tab" works.
  for (const char* bad : {"", "F13", "F01", "f1", "ESC", "up", "ab", "\x7f", "\t"}) {
    EXPECT_FALSE(KeyFromName(bad)) << bad;
  }
  // One key line may hold several names; they stay in order in a single tape line.
  const Tape tape = ParseTape("key F2 Up a", kEdition12);
  ASSERT_EQ(tape.lines.size(), 1u);
  ASSERT_EQ(tape.lines[0].keys.size(), 3u);
  EXPECT_EQ(tape.lines[0].keys[1].key, ExtendedKey(72));
}

// ---- PNG shots --------------------------------------------------------------------------------

struct PngContents {
  // Stays false unless the whole picture was read, so a test must check it before it looks at the
  // other fields.
  bool ok = false;
  int width = 0, height = 0, bitDepth = 0, colourType = 0;
  std::vector<std::array<uint8_t, 3>> palette;
  std::vector<uint8_t> pixels;  // one byte a pixel after unpacking
};

// Reads a palette PNG back as its raw palette indices.
PngContents ReadPngFrom(std::FILE* file) {
  PngContents out;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handler given, libpng reports a failure by jumping back to this point, where
  // setjmp then returns nonzero. The structures are freed here, and a fresh result is returned
  // instead of out, which may be half filled.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return PngContents{};
  }
  png_init_io(png, file);
  png_read_info(png, info);
  out.width = static_cast<int>(png_get_image_width(png, info));
  out.height = static_cast<int>(png_get_image_height(png, info));
  // This is the depth stored in the file. It is read before unpacking is asked for, so a 16-colour
  // shot reports 4 even though its pixels arrive one to a byte.
  out.bitDepth = png_get_bit_depth(png, info);
  out.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The call returns 0 for a picture without a palette, and out.palette then stays empty.
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i)
      out.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  }
  // Spreads pixels of fewer than 8 bits over one byte each without changing their values, which is
  // what makes width bytes enough for a row below. It must be set before png_read_update_info,
  // which puts the requested conversions into effect.
  png_set_packing(png);
  png_read_update_info(png, info);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    png_read_row(png, &out.pixels[static_cast<size_t>(y) * out.width], nullptr);
  // Reads on to the end of the file, so damage after the last row also ends up in the error branch
  // above.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  out.ok = true;
  return out;
}

// Opens and closes the file outside the function that calls setjmp, so the file is closed whether
// the reading succeeds or fails. A file that can't be opened gives an empty result with ok false.
PngContents ReadPng(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  PngContents out = ReadPngFrom(file);
  std::fclose(file);
  return out;
}

struct TempFolder : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a string it may change, and dir
    // can be set only afterwards. The unique name keeps tests that run at the same time out of
    // each other's files.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tintwell-tape-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
};

using PngShot = TempFolder;

TEST_F(PngShot, WritesIndicesAndPaletteAtTheSmallestFittingDepth) {
  struct Case {
    int colours;
    int bitDepth;
  };
  for (const Case c : {Case{16, 4}, Case{256, 8}}) {
    std::vector<std::array<uint8_t, 3>> palette;
    // Entry i is {i, 255 - i, 7}: entry 0 is {0, 255, 7} and entry 15 is {15, 240, 7}. All entries
    // differ, and red and green run in opposite directions, so a shifted or swapped palette would
    // not compare equal.
    for (int i = 0; i < c.colours; ++i)
      palette.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7});
    // 3 x 2, an odd width so that a 4-bit row ends in half a byte
    const std::vector<uint8_t> pixels = {0, 1, static_cast<uint8_t>(c.colours - 1), 15, 9, 0};
    std::string error;
    const std::string path = Path("shot" + std::to_string(c.colours) + ".png");
    // The pixels include the highest index of the palette, 15 or 255, so a depth too small for the
    // palette would lose it.
    ASSERT_TRUE(WriteIndexedPng(path, {3, 2, pixels, palette}, error)) << error;
    const PngContents png = ReadPng(path);
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(png.bitDepth, c.bitDepth);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.palette, palette);
    EXPECT_EQ(png.pixels, pixels);
  }
}

TEST_F(PngShot, ScreenShotsCarryTheEditionsPalette) {
  // A device can't be made without a host. No program runs here, so this one has nothing to do on
  // a tick.
  struct NoInput : Host {
    void Tick(Device&) override {}
  } host;
  for (const EditionProfile* edition : {&kEdition13, &kEdition12, &kEdition9}) {
    Device dev(*edition, host);
    // Marks the first and the last pixel with different colours, so a picture that is flipped or
    // cut short can't match.
    dev.pixels[0] = 4;
    dev.pixels[dev.pixels.size() - 1] = 15;
    std::string error;
    ASSERT_TRUE(WriteScreenPng(dev, Path("screen.png"), error)) << error;
    const PngContents png = ReadPng(Path("screen.png"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, edition->width);
    EXPECT_EQ(png.height, edition->height);
    ASSERT_EQ(static_cast<int>(png.palette.size()), edition->colours);
    EXPECT_EQ(png.palette[4], (std::array<uint8_t, 3>{0xAA, 0, 0}));
    EXPECT_EQ(png.palette[15], (std::array<uint8_t, 3>{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(png.pixels, dev.pixels);
  }
}

TEST_F(PngShot, RefusesWhatCannotBeWrittenFaithfully) {
  // Sixteen equal entries make 0 to 15 the valid indices; the second pixel, 16, is the first value
  // beyond them. The refusal has to name that value and leave no file behind.
  const std::vector<std::array<uint8_t, 3>> palette(16, {1, 2, 3});
  const std::vector<uint8_t> outOfPalette = {0, 16};
  std::string error;
  EXPECT_FALSE(WriteIndexedPng(Path("a.png"), {2, 1, outOfPalette, palette}, error));
  EXPECT_NE(error.find("16"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(Path("a.png")));

  const std::vector<uint8_t> fine = {0, 1};
  error.clear();
  EXPECT_FALSE(WriteIndexedPng(Path("no/such/folder/a.png"), {2, 1, fine, palette}, error));
  EXPECT_FALSE(error.empty());
  error.clear();
  // A 3 x 1 picture needs three pixels and fine holds two.
  EXPECT_FALSE(WriteIndexedPng(Path("b.png"), {3, 1, fine, palette}, error));  // size mismatch
  EXPECT_FALSE(error.empty());
}

// ---- whole runs -------------------------------------------------------------------------------

// A small program for the player. After every look at the keyboard it records in row 0 the looks
// so far (pixel 0), the whole seconds of the clock (1), the driver's raw x low and high byte (2,
// 3), raw y (4) and buttons (5). From text row 3 on it prints each printable key it reads and "^"
// for any other; "s" shows the pointer, "h" hides it, "q" ends the program. F1 is trapped: its
// handler prints "F1" at row 6.
void Recorder(Device& dev) {
  TrapFunctionKey(dev, 1, [&dev] {
    // The handler prints elsewhere, so it saves the cursor and puts it back. Without that, keys
    // read after F1 would be printed on row 6 instead of going on in row 3.
    const int row = dev.cursorRow, col = dev.cursorCol;
    MoveTextCursor(dev, 6, 1);
    PrintText(dev, "F1", false);
    dev.cursorRow = row;
    dev.cursorCol = col;
  });
  MoveTextCursor(dev, 3, 1);
  // The first look counts as 1. The pixel is written once ReadKey has returned, so it still holds
  // 0 before the first look and n after the nth. It keeps one byte, so the count starts over after
  // 255.
  for (int looks = 1;; ++looks) {
    const std::string key = ReadKey(dev);
    PutPixel(dev, 0, 0, static_cast<uint8_t>(looks));
    PutPixel(dev, 1, 0, static_cast<uint8_t>(dev.clockSeconds));
    // A pixel holds one byte, so x is split in two: 300 is 1 * 256 + 44 and shows as 44 in pixel 2
    // and 1 in pixel 3. Only the low byte of y is kept, so tapes that check it should use a y
    // below 256.
    PutPixel(dev, 2, 0, static_cast<uint8_t>(dev.mouse.rawX & 255));
    PutPixel(dev, 3, 0, static_cast<uint8_t>(dev.mouse.rawX >> 8));
    PutPixel(dev, 4, 0, static_cast<uint8_t>(dev.mouse.rawY & 255));
    PutPixel(dev, 5, 0, static_cast<uint8_t>(dev.mouse.buttons));
    // Comes after the pixels are written, so the look that reads "q" is still counted on the last
    // screen.
    if (key == "q") return;
    if (key == "s") {
      dev.mouse.visibility = 0;
    } else if (key == "h") {
      dev.mouse.visibility = -1;
    } else if (key.size() == 1 && key[0] >= 32 && key[0] <= 126) {
      PrintText(dev, key, false);
    } else if (!key.empty()) {
      // Keys such as Up, Enter or Esc print "^". An empty string means that no key was waiting,
      // and it prints nothing.
      PrintText(dev, "^", false);
    }
  }
}

// Ends at once, without a look at the keyboard.
void Quitter(Device& dev) {
  PrintText(dev, "bye", false);
}

// Leaves text row 1 as: "A", "b" in colour 12, a blank, "x" with one ink pixel in colour 9, a
// blank, a blank with one stray pixel, "A" printed in colour 0, "b" with one ink pixel cleared;
// then waits for ever.
void Painter(Device& dev) {
  SetTextColour(dev, 12);
  PrintText(dev, "Ab x", false);
  MoveTextCursor(dev, 1, 8);
  PrintText(dev, "b", false);
  // Scans the cell at col in text row 1 from left to right and top to bottom, and recolours the
  // first pixel that isn't 0. For column 4 the scan covers x 24 to 31. The glyph must be printed
  // before the call, or there is no ink to find.
  auto firstInk = [&dev](int col, int colour) {
    for (int i = 0; i < 8 * dev.edition.cellHeight; ++i) {
      const int x = 8 * (col - 1) + i % 8, y = i / 8;
      if (GetPixel(dev, x, y) != 0) {
        PutPixel(dev, x, y, static_cast<uint8_t>(colour));
        return;
      }
    }
  };
  firstInk(4, 9);
  firstInk(8, 0);
  // x is 43, which lies in the cell of column 6 (x 40 to 47), a cell that is otherwise blank.
  PutPixel(dev, 8 * 5 + 3, 2, 3);
  MoveTextCursor(dev, 1, 7);
  SetTextColour(dev, 0);
  PrintText(dev, "A", false);
  // Keeps looking at the keyboard so that the tape can move on; the run ends when the tape is used
  // up.
  for (;;) ReadKey(dev);
}

// The runs work in the temporary folder, as the program works in the current one.
struct TapeRun : TempFolder {
  // Set when the fixture is built, before SetUp changes the folder, so TearDown can go back to it.
  std::filesystem::path previous = std::filesystem::current_path();
  void SetUp() override {
    TempFolder::SetUp();
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    // Leaves the temporary folder before the base class deletes it.
    std::filesystem::current_path(previous);
    TempFolder::TearDown();
  }
  std::string errors;
  int Play(const std::string& tape, ProgramFn program, const EditionProfile& edition = kEdition12) {
    // The stream is a temporary that closes at the end of this statement, so the whole tape is on
    // disk before PlayTape opens it. Each call overwrites the last tape and replaces errors, so
    // check errors before playing again.
    std::ofstream(Path("tape.tape"), std::ios::binary) << tape;
    ::testing::internal::CaptureStderr();
    const int status = PlayTape(edition, Path("tape.tape"), program);
    errors = ::testing::internal::GetCapturedStderr();
    return status;
  }
};

// The status is 0 when the tape runs through, 1 when a check fails, and 2 when the tape is bad or
// unreadable or a shot can't be written.
struct RunCase {
  const char* what;
  const char* tape;
  int status;
};

void PlayAll(TapeRun& run, std::initializer_list<RunCase> cases, ProgramFn program,
             const EditionProfile& edition = kEdition12) {
  for (const RunCase& c : cases) {
    // An expectation rather than an assertion, so one failing case does not hide the ones after
    // it.
    EXPECT_EQ(run.Play(c.tape, program, edition), c.status) << c.what << "\n" << run.errors;
  }
}

TEST_F(TapeRun, WaitsCountTicksAndAUsedUpTapeEndsTheRun) {
  // The tape's lines up to the first wait are carried out before the program's first look. The
  // failing cases with 4 and 6 pin the count at exactly 5; a check that always passed would not
  // get by them.
  PlayAll(*this,
          {
              {"an empty tape ends at the first look", "# nothing\n", 0},
              {"lines before a wait come before the first look",
               "expect pixel 0 0 0\nwait 1\nexpect pixel 0 0 1\n", 0},
              {"wait 5 lets five looks pass", "wait 5\nexpect pixel 0 0 5\n", 0},
              {"not four", "wait 5\nexpect pixel 0 0 4\n", 1},
              {"nor six", "wait 5\nexpect pixel 0 0 6\n", 1},
              {"waits add up", "wait 1\nwait 1\nwait 3\nexpect pixel 0 0 5\n", 0},
              {"a tape ending in a wait", "wait 300\n", 0},
          },
          Recorder);
}

TEST_F(TapeRun, TheClockStartsAtZeroAdvancesEveryTickAndCanBeSet) {
  // A thousand ticks make one second, and Recorder stores whole seconds, cut off and not rounded:
  // 1,500 ticks give 1 and 999 give 0. Set to 10.5, the clock still shows 10 after one tick and 11
  // after a thousand more.
  PlayAll(*this,
          {
              {"1.5 s after 1,500 ticks", "wait 1500\nexpect pixel 1 0 1\n", 0},
              {"not yet 1 s after 999", "wait 999\nexpect pixel 1 0 0\n", 0},
              {"set, then advanced",
               "clock 10.5\nwait 1\nexpect pixel 1 0 10\nwait 1000\nexpect pixel 1 0 11\n", 0},
          },
          Recorder);
}

TEST_F(TapeRun, MouseLinesSetTheDriversPositionAndButtons) {
  const char* tape12 =
      "mouse 300 66 5\nwait 1\n"
      "expect pixel 2 0 44\nexpect pixel 3 0 1\nexpect pixel 4 0 66\nexpect pixel 5 0 5\n"
      "mouse 7 8\nwait 1\nexpect pixel 2 0 7\nexpect pixel 5 0 5\n"
      "mouse 7 8 0\nwait 1\nexpect pixel 5 0 0\n";
  // The second mouse line gives no buttons, so mask 5 from the first must still be held; the third
  // releases them with an explicit 0.
  EXPECT_EQ(Play(tape12, Recorder, kEdition12), 0) << errors;
  EXPECT_EQ(Play(tape12, Recorder, kEdition9), 0) << errors;
  // The 320-column edition's driver counts 0..639 across the screen.
  const char* tape13 =
      "mouse 150 66 1\nwait 1\n"
      "expect pixel 2 0 44\nexpect pixel 3 0 1\nexpect pixel 4 0 66\nexpect pixel 5 0 1\n";
  // The tape's 150 is a screen column and becomes 300 for the driver, hence the same 44 and 1 as
  // above. Only x is doubled; y stays 66.
  EXPECT_EQ(Play(tape13, Recorder, kEdition13), 0) << errors;
}

TEST_F(TapeRun, KeysGoToTheBufferOneALookAndFunctionKeysToTheirTraps) {
  // Each look takes one key, so a wait must be at least as long as the keys before it: "a b " and
  // x need five looks. F2 has no trap here and therefore reaches the buffer, where it prints "^";
  // F1 is trapped and leaves row 3 blank.
  PlayAll(
      *this,
      {
          {"one key a look",
           "key a b c\nwait 1\nexpect text 3 1 a  \nwait 2\nexpect text 3 1 abc\n", 0},
          {"named keys", "key Up Enter Esc Space F2 x\nwait 6\nexpect text 3 1 ^^^ ^x\n", 0},
          {"an armed trap runs and nothing is buffered",
           "key F1\nwait 2\nexpect text 6 1 F1\nexpect text 3 1  \n", 0},
          {"typed text keeps its blanks", "type a b \nkey x\nwait 5\nexpect text 3 1 a b x\n", 0},
          {"the pointer",
           "key s\nwait 1\nexpect pointer shown\nkey h\nwait 1\nexpect pointer hidden\n", 0},
          {"the pointer starts hidden", "expect pointer shown\n", 1},
      },
      Recorder);
}

TEST_F(TapeRun, TextChecksCompareEveryCellWithItsGlyph) {
  // The columns refer to the row that Painter leaves. The screen has 30 rows of 80 cells, and a
  // stretch beyond it fails as a check, with status 1, and not as a bad line. In the case past the
  // last column two blanks are asked for, at columns 80 and 81.
  PlayAll(*this,
          {
              {"glyphs in any one colour", "wait 1\nexpect text 1 1 Ab\n", 0},
              {"a blank cell", "wait 1\nexpect text 1 1 Ab \n", 0},
              {"blanks only", "wait 1\nexpect text 1 5  \n", 0},
              {"text in colour 0 is blank", "wait 1\nexpect text 1 7  \n", 0},
              {"the last column", "wait 1\nexpect text 30 80  \n", 0},
              {"a glyph missing an ink pixel", "wait 1\nexpect text 1 8 b\n", 1},
              {"a glyph where a blank is", "wait 1\nexpect text 1 3 x\n", 1},
              {"a blank where a glyph is", "wait 1\nexpect text 1 1  \n", 1},
              {"a glyph in two colours", "wait 1\nexpect text 1 4 x\n", 1},
              {"a blank with a stray pixel", "wait 1\nexpect text 1 6  \n", 1},
              {"past the last column", "wait 1\nexpect text 1 80   \n", 1},
              {"row 0", "wait 1\nexpect text 0 1  \n", 1},
              {"past the last row", "wait 1\nexpect text 31 1  \n", 1},
              {"column 0", "wait 1\nexpect text 1 0  \n", 1},
          },
          Painter);
  // If the font draws both letters alike, the screen can't tell them apart and the check would
  // rightly pass, so the case is tried only when their 16 rows differ.
  if (std::memcmp(GlyphRows(16, 'B'), GlyphRows(16, 'b'), 16) != 0) {
    EXPECT_EQ(Play("wait 1\nexpect text 1 1 AB\n", Painter), 1);
  }
  // The row reads "Ab x", so the first cell that differs from "Abxx" is the blank in column 3.
  EXPECT_EQ(Play("wait 1\nexpect text 1 1 Abxx\n", Painter), 1);
  // the stretch as it reads, then the first cell that differs, with its colours and picture
  EXPECT_NE(errors.find("tape.tape:2: expected text \"Abxx\" at row 1 column 1, found \""),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("column 3 shows a blank\n"), std::string::npos) << errors;
  EXPECT_EQ(Play("wait 1\nexpect text 1 4 x\n", Painter), 1);
  EXPECT_NE(errors.find("column 4 shows ink in colours 9, 12:\n    "), std::string::npos) << errors;
}

TEST_F(TapeRun, PixelChecksNameTheLineTheExpectationAndWhatWasFound) {
  EXPECT_EQ(Play("wait 2\nexpect pixel 0 0 7\nshot after.png\n", Recorder), 1);
  EXPECT_NE(errors.find("tape.tape:2: expected pixel (0, 0) colour 7, found colour 2"),
            std::string::npos)
      << errors;
  EXPECT_FALSE(std::filesystem::exists(Path("after.png")));  // the run stops at the failure
  // The parser lets this position through, unlike a mouse position off the screen; the check
  // itself fails when it is reached, so the status is 1 and not 2.
  EXPECT_EQ(Play("expect pixel 640 0 0\n", Recorder), 1);
  EXPECT_NE(errors.find("off the 640 x 480 screen"), std::string::npos) << errors;
}

TEST_F(TapeRun, AfterTheProgramEndsTheRestOfTheTapeChecksTheLastScreen) {
  // Recorder returns on its first look, so the later "a" is never printed and the later button
  // never reaches pixel 5. The checks at the end prove this: one look, a blank row 3 and a 0 in
  // pixel 5.
  PlayAll(*this,
          {
              {"input and waits are skipped",
               "key q\nwait 1\nexpect ended\nkey a\nmouse 5 5 1\nwait 100\nclock 3\n"
               "expect pixel 0 0 1\nexpect text 3 1  \nexpect pixel 5 0 0\n",
               0},
              {"checks still fail", "key q\nwait 1\nexpect pixel 0 0 2\n", 1},
              {"expect ended while running fails", "wait 1\nexpect ended\n", 1},
          },
          Recorder);
  // Quitter never looks at the keyboard, so no tape line is reached while it runs. Even the first
  // "expect ended" is carried out after its end, and so it passes.
  EXPECT_EQ(Play("expect ended\nexpect text 1 1 bye\nexpect ended\n", Quitter), 0) << errors;
  EXPECT_EQ(Play("expect text 1 1 bye!\n", Quitter), 1) << errors;
}

TEST_F(TapeRun, BadOrUnreadableTapesStopBeforeTheProgramRuns) {
  const std::string shot = Path("never.png");
  // The shot line is good and comes first. That no file appears shows that the whole tape is read
  // before any of it is carried out.
  EXPECT_EQ(Play("shot never.png\n\n# a note\nwait 0\n", Recorder), 2);
  EXPECT_NE(errors.find("tape.tape:4: bad line: wait needs at least 1 tick"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("wait 0"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists(shot));

  // Only a regular file is read; a FIFO is refused at once instead of waiting for a writer (a
  // wait here would end the test by its alarm).
  ASSERT_EQ(::mkfifo(Path("fifo.tape").c_str(), 0600), 0);
  struct Unreadable {
    std::string path;
    const char* reason;
  };
  const Unreadable unreadable[] = {
      {Path("missing.tape"), "No such file"},
      {dir.string(), "it is a folder"},
      {Path("fifo.tape"), "it is a FIFO"},
      {"/dev/zero", "it is not a regular file"},
  };
  // Calls PlayTape directly, because Play writes a tape of its own and plays that one.
  for (const Unreadable& u : unreadable) {
    ::testing::internal::CaptureStderr();
    ::alarm(10);
    EXPECT_EQ(PlayTape(kEdition12, u.path, Recorder), 2) << u.path;
    ::alarm(0);
    errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find(u.path + ": cannot read the tape: " + u.reason), std::string::npos)
        << errors;
  }
}

TEST_F(TapeRun, ABadLineIsPrintedWithItsControlCharactersEscaped) {
  // Sent to a terminal as they are, these bytes would set its title and clear its screen. The
  // errors must therefore contain none of them, only their escaped form.
  EXPECT_EQ(Play("wait 1\nkey \x1b]0;title\x07 \x1b[2J\n", Recorder), 2);
  EXPECT_EQ(errors.find('\x1b'), std::string::npos) << errors;
  EXPECT_EQ(errors.find('\x07'), std::string::npos) << errors;
  EXPECT_NE(errors.find("(line: key \\x1b]0;title\\x07 \\x1b[2J)"), std::string::npos) << errors;
  // and so is a good line whose check fails
  EXPECT_EQ(Play("wait 1\nexpect text 1 1 \x1b[2J\n", Recorder), 1);
  EXPECT_EQ(errors.find('\x1b'), std::string::npos) << errors;
  EXPECT_NE(errors.find("expected text \"\\x1b[2J\""), std::string::npos) << errors;
}

TEST_F(TapeRun, ShotsHoldTheScreenWithoutThePointer) {
  const std::string shot = Path("shot.png");
  // The first look reads "s" and shows the pointer, the second prints the "a". The pointer check
  // makes sure that there is a pointer which the shot could have caught.
  ASSERT_EQ(Play("mouse 10 12\nkey s a\nwait 2\nexpect pointer shown\nshot shot.png\n", Recorder),
            0)
      << errors;
  const PngContents png = ReadPng(shot);
  ASSERT_TRUE(png.ok);
  ASSERT_EQ(png.pixels.size(), 640u * 480u);
  EXPECT_EQ(png.pixels[0], 2);   // two looks
  for (int y = 12; y < 20; ++y)  // where the arrow would stand, from its tip at (10, 12)
    for (int x = 10; x < 14; ++x) ASSERT_EQ(png.pixels[static_cast<size_t>(y) * 640 + x], 0);
  // Text row 3 covers y 32 to 47 with cells 16 pixels high. The pixels in colour 15 are counted
  // there and compared with the bits set in the glyph's 16 row bytes, one bit for each ink pixel.
  int lit = 0, glyph = 0;
  for (int y = 32; y < 48; ++y)
    for (int x = 0; x < 8; ++x) lit += png.pixels[static_cast<size_t>(y) * 640 + x] == 15;
  for (int r = 0; r < 16; ++r) glyph += __builtin_popcount(GlyphRows(16, 'a')[r]);
  EXPECT_EQ(lit, glyph);  // the "a" at row 3

  // The parser accepts this name, as it lies inside the current folder; the failure comes only
  // when the shot is written. It gives status 2, since no check has failed.
  EXPECT_EQ(Play("shot no/such/folder/x.png\nexpect ended\n", Recorder), 2);
  EXPECT_NE(errors.find("tape.tape:1: cannot write the shot"), std::string::npos) << errors;
}

// "shot FILE shown": the screen's colours as the window shows them at --scale 1, stretched to 4:3
// where the pixels are not square, still without the pointer.
TEST_F(TapeRun, ShownShotsAreTheScreenAsTheWindowShowsIt) {
  struct Case {
    const EditionProfile* edition;
    int width, height;
  };
  // Only the height is stretched: 200 lines become 240 and 350 become 480, while 640 x 480 is 4:3
  // already and stays as it is.
  for (const Case& c :
       {Case{&kEdition13, 320, 240}, Case{&kEdition12, 640, 480}, Case{&kEdition9, 640, 480}}) {
    SCOPED_TRACE(c.edition->deliverableName);
    ASSERT_EQ(Play("mouse 10 12\nkey s\nwait 2\nexpect pointer shown\nshot shown.png shown\n",
                   Recorder, *c.edition),
              0)
        << errors;
    PngPicture png;
    std::string error;
    // This overload with four arguments is not the one defined above. It yields finished colours
    // instead of palette indices, so the pixels are compared with PaletteColour.
    ASSERT_TRUE(ReadPng(Path("shown.png"), nullptr, png, error)) << error;
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);
    TestHost host;
    // Made only to look up the edition's palette; no program runs on it.
    const Device dev(*c.edition, host);
    EXPECT_EQ(png.pixels[0], PaletteColour(dev, 2));  // two looks, in a row no stretch mixes
    // Where the arrow would stand, from its tip at (10, 12) down and to the right: black.
    const int sx = c.width / c.edition->width;
    // The rows are scaled like the picture: 12 to 20 become 14 to 24 at 240 lines for the 200-line
    // screen, and 16 to 27 at 480 lines for the 350-line one, cut to whole numbers.
    for (int y = 12 * c.height / c.edition->height; y < 20 * c.height / c.edition->height; ++y)
      for (int x = 10 * sx; x < 14 * sx; ++x)
        ASSERT_EQ(png.pixels[static_cast<size_t>(y * c.width + x)], PaletteColour(dev, 0))
            << x << ", " << y;
  }
}

}  // namespace
}  // namespace tw
