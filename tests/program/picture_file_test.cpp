// The picture file: the writer's exact bytes and scan rectangle, the reader's handling of every
// kind of content, pictures moving between the editions, and a function key that does not
// return while a picture file is open.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/files.h"
#include "edition_printer.h"
#include "picture_format/picture_records.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"
#include "scattered_colours.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A fresh directory made current for the test.
class PictureFileTest : public ::testing::Test {
 protected:
  // Counts whatever is in the current directory, so a temporary file left beside the picture shows
  // up as an extra entry.
  static size_t EntriesInDirectory() {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator("."), fs::directory_iterator{}));
  }

  // gtest builds a new fixture for each test, so the relative name PIC.SSF and the entry counts
  // never see files of another test.
  ScratchDirectory scratch_{"tintwell-pictures"};
};

// One edition's device and editor, the picture named "PIC", errors recorded.
struct Rig {
  TestHost host;
  Device dev;
  std::unique_ptr<Editor> ed = std::make_unique<Editor>();
  std::vector<int> errors;

  explicit Rig(const EditionProfile& edition) : dev(edition, host) {
    ed->pictureName = "PIC";
    // The handler only records the code and returns. It captures this, so a Rig must stay where it
    // was built.
    InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
  }
  int Pixel(int x, int y) const { return dev.pixels[static_cast<size_t>(y) * dev.width + x]; }
  void Fill(int colour) { std::fill(dev.pixels.begin(), dev.pixels.end(), colour); }
  // Draws over whatever is on the screen, without the clearing that LoadPicture does. A failed
  // ASSERT_NE returns from this helper only, and the calling test goes on.
  void Read() {
    InputFileHandle in = OpenInputFile(dev, PictureFileName(*ed));
    ASSERT_NE(in, nullptr);
    ReadPictureFile(*ed, dev, in.get());
    CloseInputFile(dev, std::move(in));
  }
};

TEST_F(PictureFileTest, TheFileNameIsThePictureNameAsTypedWithTheExtension) {
  Editor ed;
  ed.pictureName = "my Pic";
  EXPECT_EQ(PictureFileName(ed), "my Pic.SSF");
}

TEST_F(PictureFileTest, TheFirstRecordsOfAPictureByteForByte) {
  Rig rig(kEdition12);
  PutPixel(rig.dev, 1, 19, 15);
  PutPixel(rig.dev, 1, 20, 4);
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  const std::string expected =
      "\x20\x31\x20\x20\x31\x39\x20\x20\x31\x35\x20\x0D\x0A"
      "\x20\x31\x20\x20\x32\x30\x20\x20\x34\x20\x0D\x0A";
  EXPECT_EQ(ReadFileBytes("PIC.SSF"), expected);
}

TEST_F(PictureFileTest, RecordsGoColumnByColumnAndThreeDigitNumbersKeepTheirBlanks) {
  Rig rig(kEdition13);
  // The pixels are put in an order unlike the expected one, so the order in the file must come
  // from the scan. A scan by rows would give (2, 19) first; going down the columns gives (1, 198)
  // first.
  PutPixel(rig.dev, 318, 198, 255);
  PutPixel(rig.dev, 2, 19, 1);
  PutPixel(rig.dev, 1, 198, 247);
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  EXPECT_EQ(ReadFileBytes("PIC.SSF"), " 1  198  247 \r\n 2  19  1 \r\n 318  198  255 \r\n");
}

TEST(PictureRecord, EachNumberIsWrittenAsPrintNumberPrintsIt) {
  char record[kMaxRecordBytes];
  // The counter is an int because an int16_t could never exceed INT16_MAX and the loop would not
  // end.
  for (int n = INT16_MIN; n <= INT16_MAX; ++n) {
    const std::string expected = FormatNumber(n) + FormatNumber(n) + FormatNumber(n) + "\r\n";
    // FormatRecord's result is used as the length, so the buffer needs no terminator and can be
    // reused for each number.
    ASSERT_EQ(std::string(record, FormatRecord(n, n, n, record)), expected);
  }
}

class PictureOnEdition : public PictureFileTest,
                         public ::testing::WithParamInterface<const EditionProfile*> {};

TEST_P(PictureOnEdition, OnlyThePixelsInsideTheFrameAreStoredAndAnEmptyPictureGivesAnEmptyFile) {
  Rig rig(*GetParam());
  const int w = rig.dev.width, h = rig.dev.height;
  // The frame and the status bar together cover everything outside x 1 to w - 2 and y 19 to h - 2,
  // so an empty file proves that none of it is scanned.
  DrawBox(rig.dev, 0, 18, w - 1, h - 1, 7);  // the frame
  FillBox(rig.dev, 0, 0, w - 1, 17, 7);      // the status bar
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  EXPECT_EQ(fs::file_size("PIC.SSF"), 0u);

  // The four corners of the stored rectangle: a scan that is one pixel short on any side loses two
  // of them.
  for (const auto& [x, y] : {std::pair{1, 19}, {w - 2, 19}, {1, h - 2}, {w - 2, h - 2}}) {
    PutPixel(rig.dev, x, y, 3);
  }
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  // At 320 x 200 these are 318 and 198, and the file lists (1, 19), (1, 198), (318, 19), (318,
  // 198).
  const std::string X = std::to_string(w - 2), Y = std::to_string(h - 2);
  EXPECT_EQ(ReadFileBytes("PIC.SSF"), " 1  19  3 \r\n 1  " + Y + "  3 \r\n " + X + "  19  3 \r\n " +
                                          X + "  " + Y + "  3 \r\n");
  // The second save replaced the first, and nothing else is left in the directory.
  EXPECT_EQ(EntriesInDirectory(), 1u);
}

TEST_P(PictureOnEdition, ALoadedPictureIsExactlyTheSavedInsideOfTheFrame) {
  Rig rig(*GetParam());
  Scatter(rig.dev, 12345);
  const std::vector<uint8_t> saved = rig.dev.pixels;
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  // Without this the saved pixels would still be on the screen, and a load that drew nothing could
  // pass inside the frame.
  std::reverse(rig.dev.pixels.begin(), rig.dev.pixels.end());  // something else on the screen

  EXPECT_EQ(LoadPicture(*rig.ed, rig.dev), Entry::EnterEditor);
  const int w = rig.dev.width, h = rig.dev.height;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Everything outside this rectangle must come back as 0: the file holds no record for it,
      // and the load clears what was there.
      const bool inside = x >= 1 && x <= w - 2 && y >= 19 && y <= h - 2;
      ASSERT_EQ(rig.Pixel(x, y), inside ? saved[static_cast<size_t>(y) * w + x] : 0)
          << x << "," << y;
    }
  }
  EXPECT_TRUE(rig.errors.empty());
}

TEST_P(PictureOnEdition, AfterALoadOnlyTheWideSixteenColourScreenGoesStraightToNumpadMode) {
  Rig rig(*GetParam());
  // An empty file is a whole picture with no records, so the load succeeds and only the choice of
  // the next entry is tested.
  WriteFileBytes("PIC.SSF", "");
  for (const int16_t tool : {kToolNumpad, kToolPencil}) {
    rig.ed->currentTool = tool;
    const bool numpad = tool == kToolNumpad && GetParam()->mode == 12;
    EXPECT_EQ(LoadPicture(*rig.ed, rig.dev), numpad ? Entry::EnterNumpadMode : Entry::EnterEditor);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureOnEdition,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) {
                           return "Mode" + std::to_string(test.param->mode);
                         });

// What a file draws on a screen that is all colour 9 at 640 x 480, and whether it was whole
// records to its end.
struct ReaderCase {
  const char* name;
  std::string content;
  std::vector<std::array<int, 3>> drawn;
  bool whole;
};

// gtest calls this to describe the parameter; without it a failure would dump the struct's bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
  *os << c.name;
}

class PictureReader : public PictureFileTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(PictureReader, DrawsWhatTheFileGivesUpToItsFirstIncompleteOrBadRecordAndNothingElse) {
  Rig rig(kEdition12);
  // With a background of 9, a record that draws colour 0 can be told from a record that draws
  // nothing.
  rig.Fill(9);
  WriteFileBytes("PIC.SSF", GetParam().content);
  // The file is opened here and not through rig.Read(), because that helper drops the result this
  // test checks.
  InputFileHandle in = OpenInputFile(rig.dev, PictureFileName(*rig.ed));
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(ReadPictureFile(*rig.ed, rig.dev, in.get()), GetParam().whole);
  CloseInputFile(rig.dev, std::move(in));
  std::vector<uint8_t> expected(rig.dev.pixels.size(), 9);
  for (const auto& [x, y, c] : GetParam().drawn)
    expected[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)] = static_cast<uint8_t>(c);
  // Compared pixel by pixel so that a failure names the coordinates.
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(rig.dev.pixels[i], expected[i]) << i % 640 << "," << i / 640;
  }
  // A bad record is no device error; the return value is the only sign of it.
  EXPECT_TRUE(rig.errors.empty());
}

// Numbers are taken in threes, parted by blanks, commas or line ends, and a point is drawn only
// when its three are all good. In PartialRecord, 6 and 31 have no colour, so only the first point
// appears and the result is false. 70000 and -40000 do not fit 16 bits and end the reading, so the
// good record after 70000 is not drawn. Colours 200 and -1 become 15. A point off the screen is
// skipped without ending anything: (5, 30) is still drawn after three of them, and the file counts
// as whole.
const ReaderCase kReaderCases[] = {
    {"WriterForm", " 5  30  2 \r\n 6  31  3 \r\n", {{5, 30, 2}, {6, 31, 3}}, true},
    {"Commas", "5,30,2\r\n6,31,3\r\n", {{5, 30, 2}, {6, 31, 3}}, true},
    {"OneNumberALine", "5\r\n30\r\n2\r\n6\r\n31\r\n3\r\n", {{5, 30, 2}, {6, 31, 3}}, true},
    {"TrailingGarbage", " 5  30  2 \r\nend of picture\r\n 6  31  3 \r\n", {{5, 30, 2}}, false},
    {"PartialRecord", " 5  30  2 \r\n 6  31 \r\n", {{5, 30, 2}}, false},
    {"NumberOutOfRange", " 5  30  2 \r\n 6  70000  3 \r\n 7  32  4 \r\n", {{5, 30, 2}}, false},
    {"LastNumberOutOfRange", " 5  30  2 \r\n 6  31  70000 \r\n", {{5, 30, 2}}, false},
    {"LastNumberOutOfRangeWithoutLineEnd", " 5  30  2 \r\n 6  31  -40000", {{5, 30, 2}}, false},
    {"Fraction", " 5  30  2 \r\n 6  31  3.5 \r\n", {{5, 30, 2}}, false},
    {"ColourZeroAndColoursAboveFifteen",
     "5 30 0 6 31 200 7 32 -1",
     {{5, 30, 0}, {6, 31, 15}, {7, 32, 15}},
     true},
    {"PointsOffTheScreen", "640 30 2 -1 30 2 5 480 2 5 30 2", {{5, 30, 2}}, true},
    {"Empty", "", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PictureReader, ::testing::ValuesIn(kReaderCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PictureFileTest, APictureOfTheNarrowScreenShowsColoursAboveFifteenAsFifteenOnTheWide) {
  Rig narrow(kEdition13);
  // 16 is the lowest colour that must turn into 15, and 255 the highest; the 3 further down must
  // come through unchanged.
  PutPixel(narrow.dev, 1, 19, 16);
  PutPixel(narrow.dev, 100, 100, 200);
  PutPixel(narrow.dev, 318, 198, 255);
  PutPixel(narrow.dev, 200, 50, 3);
  ASSERT_TRUE(WritePictureFile(*narrow.ed, narrow.dev));
  for (const EditionProfile* wide : {&kEdition12, &kEdition9}) {
    Rig rig(*wide);
    rig.Read();
    EXPECT_EQ(rig.Pixel(1, 19), 15);
    EXPECT_EQ(rig.Pixel(100, 100), 15);
    EXPECT_EQ(rig.Pixel(318, 198), 15);
    EXPECT_EQ(rig.Pixel(200, 50), 3);
    // The screen starts at 0, so exactly four other pixels means that nothing beyond the four
    // records was drawn.
    EXPECT_EQ(std::count(rig.dev.pixels.begin(), rig.dev.pixels.end(), 0),
              static_cast<long>(rig.dev.pixels.size()) - 4);
  }
}

TEST_F(PictureFileTest, APictureOfTheWideScreenShowsOnTheNarrowOnlyWhatLiesOnIt) {
  Rig wide(kEdition12);
  // (319, 199) is the last pixel of a 320 x 200 screen; the next two points are one column and one
  // row outside it.
  PutPixel(wide.dev, 319, 199, 4);
  PutPixel(wide.dev, 320, 100, 5);
  PutPixel(wide.dev, 100, 200, 6);
  PutPixel(wide.dev, 638, 478, 7);
  ASSERT_TRUE(WritePictureFile(*wide.ed, wide.dev));
  Rig narrow(kEdition13);
  narrow.Read();
  EXPECT_EQ(narrow.Pixel(319, 199), 4);
  // Without a column check, (320, 100) would land at index 32320, which is (0, 101); the count
  // would catch it.
  EXPECT_EQ(std::count(narrow.dev.pixels.begin(), narrow.dev.pixels.end(), 0), 320 * 200 - 1);
}

// F7's handler: clears nothing here, chooses numpad mode and does not return.
void ArmNumpadKey(Rig& rig) {
  TrapFunctionKey(rig.dev, 7, [&rig] {
    rig.ed->currentTool = kToolNumpad;
    throw Transfer{Entry::EnterNumpadMode};
  });
  // The handler does not run here. It runs inside the write or read that follows, and its Transfer
  // unwinds out of that call.
  PressFunctionKey(rig.dev, 7);
}

long OpenDescriptors() {
  // The descriptor that the listing itself opens is counted each time, so it cancels out when two
  // counts are compared.
  return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
}

TEST_F(PictureFileTest, AFunctionKeyThatDoesNotReturnLeavesTheOldPictureAndNoFileOpen) {
  Rig rig(kEdition12);
  Scatter(rig.dev, 12345);
  // These bytes are no picture, only a mark: finding them afterwards shows that the unfinished
  // save never touched the old file.
  WriteFileBytes("PIC.SSF", "old");
  const long descriptors = OpenDescriptors();
  ArmNumpadKey(rig);
  EXPECT_THROW(WritePictureFile(*rig.ed, rig.dev), Transfer);
  EXPECT_EQ(rig.ed->currentTool, kToolNumpad);
  EXPECT_EQ(ReadFileBytes("PIC.SSF"), "old");
  EXPECT_EQ(EntriesInDirectory(), 1u);  // no temporary file left behind
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(PictureFileTest, AFunctionKeyThatDoesNotReturnDuringALoadLeavesItsFileClosed) {
  Rig rig(kEdition12);
  Scatter(rig.dev, 12345);
  // The picture is saved before the key is armed, because a pending key would break off the save
  // instead of the load.
  ASSERT_TRUE(WritePictureFile(*rig.ed, rig.dev));
  const long descriptors = OpenDescriptors();
  try {
    // The handle lives inside the try block, so unwinding destroys it before the descriptors are
    // counted; no explicit close is reached.
    InputFileHandle in = OpenInputFile(rig.dev, "PIC.SSF");
    ArmNumpadKey(rig);
    ReadPictureFile(*rig.ed, rig.dev, in.get());
    ADD_FAILURE() << "the transfer was lost";
  } catch (const Transfer& t) {
    EXPECT_EQ(t.next, Entry::EnterNumpadMode);
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(PictureFileTest, ALoadThatCannotOpenItsFileGoesToTheErrorScreenWithTheScreenAsItWas) {
  // The missing file comes first, since the folder made for the second round stays in the
  // directory.
  for (const bool folder : {false, true}) {
    if (folder) fs::create_directory("PIC.SSF");
    Rig rig(kEdition9);
    InstallErrorHandler(rig.dev, [&rig](int code) {  // as the program's handler does
      rig.errors.push_back(code);
      // Only this code leaves the load. For the folder, code 5 is recorded and returned from, and
      // the 53 that follows throws, which gives the two recorded codes.
      if (code == kFileNotFound) throw Transfer{Entry::ShowFileNotFound};
    });
    rig.Fill(6);
    try {
      LoadPicture(*rig.ed, rig.dev);
      ADD_FAILURE() << "the load went on";
    } catch (const Transfer& t) {
      EXPECT_EQ(t.next, Entry::ShowFileNotFound);
    }
    // A folder of that name cannot be read, and the load ends as for a missing file.
    EXPECT_EQ(rig.errors, (folder ? std::vector<int>{5, 53} : std::vector<int>{53}));
    // Every pixel is still 6, so the file must be opened before the screen is cleared.
    EXPECT_EQ(std::count(rig.dev.pixels.begin(), rig.dev.pixels.end(), 6),
              static_cast<long>(rig.dev.pixels.size()));
  }
}

}  // namespace
}  // namespace tw
