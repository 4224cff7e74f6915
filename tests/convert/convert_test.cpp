// The converter: picture files to PNG and back give the same bytes in every edition, a PNG from
// elsewhere takes the nearest colours and keeps only what a save keeps, and every way it can fail
// ends with status 2, one line naming the file, and the output as it was.
#include "convert/convert.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/device.h"
#include "edition_printer.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"
#include "scattered_colours.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class ConvertTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch_{"tintwell-convert"};
};

ConvertRun Convert(std::vector<std::string> args) {
  return RunConvert(args);
}

// The picture file the edition's save writes for the screen.
std::string SaveScreen(Device& dev, const std::string& name) {
  Editor ed;
  ed.pictureName = name;
  EXPECT_TRUE(WritePictureFile(ed, dev));
  return ReadFileBytes(name + ".SSF");
}

PngPicture ReadBack(const std::string& path) {
  PngPicture png;
  std::string error;
  EXPECT_TRUE(ReadPng(path, nullptr, png, error)) << error;
  return png;
}

// A truecolour PNG with an alpha channel, through libpng's simplified writer.
void WriteRgbaPng(const std::string& path, int width, int height,
                  const std::vector<std::array<uint8_t, 4>>& pixels) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr));
}

class ConvertOnEdition : public ConvertTest,
                         public ::testing::WithParamInterface<const EditionProfile*> {};

TEST_P(ConvertOnEdition, APictureFileToPngAndBackGivesTheSameBytes) {
  const EditionProfile& edition = *GetParam();
  TestHost host;
  Device dev(edition, host);
  Scatter(dev, 99);
  const std::string saved = SaveScreen(dev, "PIC");
  ASSERT_GT(saved.size(), 1000u);

  const std::string mode = std::to_string(edition.mode);
  ConvertRun run = Convert({"PIC.SSF", "pic.png", "--edition", mode});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The PNG is the screen after a load: the saved inside of the frame, black around it, the
  // colour numbers as they are, in the edition's palette.
  const PngPicture png = ReadBack("pic.png");
  ASSERT_TRUE(png.indexed);
  EXPECT_EQ(png.width, edition.width);
  EXPECT_EQ(png.height, edition.height);
  EXPECT_EQ(png.palette, EditionPalette(dev));
  for (int y = 0; y < dev.height; ++y) {
    for (int x = 0; x < dev.width; ++x) {
      const bool inside = x >= 1 && x <= dev.width - 2 && y >= 19 && y <= dev.height - 2;
      const size_t i = static_cast<size_t>(y) * dev.width + x;
      ASSERT_EQ(png.indices[i], inside ? dev.pixels[i] : 0) << x << "," << y;
    }
  }
  // Back without --edition: the PNG's size names it.
  run = Convert({"pic.png", "BACK.SSF"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFileBytes("BACK.SSF"), saved);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 3)
      << "nothing but the three files is left behind";
}

INSTANTIATE_TEST_SUITE_P(Editions, ConvertOnEdition,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) { return std::string(test.param->deliverableName); });

TEST_F(ConvertTest, APictureFileIsDrawnAsTheEditionLoadsIt) {
  // Commas and one number a line read as the writer's form; colours above 15 show as 15 at
  // 640x480; pixels on the frame, in the status bar and off the screen are drawn where a load
  // draws them and a save drops them again.
  WriteFileBytes("FREE.SSF", "5,30,4\r\n6\n31\n200\n0 0 9\r\n700 20 3\r\n639 479 2\r\n");
  ConvertRun run = Convert({"FREE.SSF", "free.png", "--edition", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  const PngPicture png = ReadBack("free.png");
  const auto at = [&](int x, int y) { return png.indices[static_cast<size_t>(y) * 640 + x]; };
  EXPECT_EQ(at(5, 30), 4);
  EXPECT_EQ(at(6, 31), 15);
  EXPECT_EQ(at(0, 0), 9);
  EXPECT_EQ(at(639, 479), 2);
  run = Convert({"free.png", "SAVED.SSF"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFileBytes("SAVED.SSF"), " 5  30  4 \r\n 6  31  15 \r\n");
}

TEST_F(ConvertTest, APngFromElsewhereTakesTheNearestColoursAndLiesWholeInsideTheFrame) {
  // 4 x 20, given with --edition, smaller than the 640x350 screen: it lies from the frame's inner
  // corner (1, 19), so nothing of it goes under the status bar or the frame. Near light red, pure
  // yellow, half-transparent white over black, fully transparent, and white in its top row and
  // first column, which are kept too.
  std::vector<std::array<uint8_t, 4>> pixels(4 * 20, {0, 0, 0, 255});
  const auto set = [&](int x, int y, std::array<uint8_t, 4> c) {
    pixels[static_cast<size_t>(y) * 4 + x] = c;
  };
  set(1, 19, {250, 90, 80, 255});
  set(2, 19, {255, 255, 85, 255});
  set(3, 19, {255, 255, 255, 128});
  set(1, 0, {255, 255, 255, 255});
  set(0, 19, {255, 255, 255, 255});
  set(3, 18, {255, 255, 255, 0});
  WriteRgbaPng("photo.png", 4, 20, pixels);
  ConvertRun run = Convert({"photo.png", "PHOTO.SSF", "--edition", "9"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFileBytes("PHOTO.SSF"),
            " 1  38  15 \r\n 2  19  15 \r\n 2  38  12 \r\n 3  38  14 \r\n 4  38  7 \r\n");
}

TEST_F(ConvertTest, AnIndexedPngInAnotherPaletteTakesTheNearestColoursOfItsEntries) {
  // A 640x480 picture in a palette of its own: near blue, near white.
  std::vector<uint8_t> indices(640 * 480, 0);
  indices[20 * 640 + 10] = 1;
  indices[20 * 640 + 11] = 2;
  const std::array<std::array<uint8_t, 3>, 3> palette{{{0, 0, 0}, {10, 0, 160}, {240, 250, 255}}};
  std::string error;
  ASSERT_TRUE(WriteIndexedPng("other.png", {640, 480, indices, palette}, error)) << error;
  ConvertRun run = Convert({"other.png", "OTHER.SSF"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFileBytes("OTHER.SSF"), " 10  20  1 \r\n 11  20  15 \r\n");
}

TEST(NearestColour, TakesTheLeastDistanceAndTheLowerNumberOnATie) {
  const std::vector<Rgb> palette{{0, 0, 0}, {0, 0, 170}, {0, 0, 0}, {255, 255, 255}};
  EXPECT_EQ(NearestColour(palette, {1, 2, 3}), 0);
  EXPECT_EQ(NearestColour(palette, {0, 0, 120}), 1);
  EXPECT_EQ(NearestColour(palette, {200, 210, 220}), 3);
  EXPECT_EQ(NearestColour(palette, {0, 0, 85}), 0) << "85 is as near 0 as 170";
  EXPECT_TRUE(IsEditionPalette(palette, std::vector<Rgb>(palette.begin(), palette.begin() + 2)));
  EXPECT_FALSE(IsEditionPalette(palette, std::vector<Rgb>{{0, 0, 0}, {0, 0, 171}}));
}

// ---- failures -------------------------------------------------------------------------------

struct FailureCase {
  std::vector<std::string> args;
  std::string said;  // after "tintwell-convert: "
};

TEST_F(ConvertTest, EveryFailureEndsWithStatusTwoAndLeavesTheOutputAsItWas) {
  TestHost host;
  Device dev12(kEdition12, host);
  PutPixel(dev12, 5, 30, 4);
  SaveScreen(dev12, "GOOD");
  std::string error;
  ASSERT_TRUE(WriteScreenPng(dev12, "good.png", error)) << error;
  Device dev13(kEdition13, host);
  ASSERT_TRUE(WriteScreenPng(dev13, "small.png", error)) << error;
  const std::vector<uint8_t> odd(100 * 50, 0), big(641 * 480, 0);
  const std::array<std::array<uint8_t, 3>, 1> black{};
  ASSERT_TRUE(WriteIndexedPng("odd.png", {100, 50, odd, black}, error)) << error;
  ASSERT_TRUE(WriteIndexedPng("big.png", {641, 480, big, black}, error)) << error;
  const std::vector<uint8_t> huge(8193, 0);
  ASSERT_TRUE(WriteIndexedPng("huge.png", {8193, 1, huge, black}, error)) << error;
  WriteFileBytes("broken.png", ReadFileBytes("good.png").substr(0, 60));
  WriteFileBytes("fake.png", "this is no picture");
  WriteFileBytes("WORDS.SSF", " 1  19  3 \r\nhello\r\n");
  WriteFileBytes("RANGE.SSF", " 1  19  3 \r\n 2  19  40000 \r\n");
  fs::create_directory("folder");
  WriteFileBytes("OUT", "the old output");

  const FailureCase cases[] = {
      {{}, "needs a picture to read and a file to write"},
      {{"GOOD.SSF"}, "needs a picture to read and a file to write"},
      {{"GOOD.SSF", "OUT", "more"}, "takes one picture to read and one file to write, not 3"},
      {{"GOOD.SSF", "OUT", "--edition"}, "--edition needs 13, 12 or 9"},
      {{"GOOD.SSF", "OUT", "--edition", "10"}, "--edition: 13, 12 or 9, not '10'"},
      {{"GOOD.SSF", "OUT", "--frobnicate"}, "unknown option '--frobnicate'"},
      {{"MISSING.SSF", "OUT", "--edition", "12"},
       "cannot read MISSING.SSF: No such file or directory"},
      {{"folder", "OUT", "--edition", "12"}, "cannot read folder: it is a folder"},
      // A name is said escaped, so that it cannot act on the terminal.
      {{"odd\x1b[2J\n.SSF", "OUT", "--edition", "12"},
       "cannot read odd\\x1b[2J\\x0a.SSF: No such file or directory"},
      {{"GOOD.SSF", "OUT"}, "a picture file does not say its edition: give --edition 13, 12 or 9"},
      {{"WORDS.SSF", "OUT", "--edition", "12"}, "WORDS.SSF: not a picture file"},
      {{"RANGE.SSF", "OUT", "--edition", "12"}, "RANGE.SSF: not a picture file"},
      {{"big.png", "OUT"},
       "big.png is 641 x 480, too big for every edition; what fits: 320 x 200 for --edition 13, "
       "640 x 480 for --edition 12, 640 x 350 for --edition 9"},
      // A larger one is fitted into the screen's picture, up to what a photo is taken at.
      {{"huge.png", "OUT", "--edition", "13"},
       "huge.png is 8193 x 1, larger than a photo is taken (8192 x 8192) for the 320 x 200 "
       "screen of --edition 13"},
      {{"odd.png", "OUT"},
       "odd.png is 100 x 50, no edition's screen size: give the edition it is for (it fits "
       "--edition 13, --edition 12, --edition 9)"},
      {{"broken.png", "OUT"}, "cannot read broken.png: "},
      {{"fake.png", "OUT", "--edition", "12"}, "cannot read fake.png: not a PNG or JPEG file"},
      {{"GOOD.SSF", "no-folder/x.png", "--edition", "12"},
       "cannot write no-folder/x.png: No such file or directory"},
      {{"small.png", "no-folder/X.SSF"}, "cannot write no-folder/X.SSF: No such file or directory"},
      {{"GOOD.SSF", "folder", "--edition", "12"}, "cannot write folder: "},
      {{"small.png", "folder"}, "cannot write folder: "},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.said);
    const ConvertRun run = Convert(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("tintwell-convert: " + c.said, 0), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  EXPECT_EQ(ReadFileBytes("OUT"), "the old output");
  EXPECT_TRUE(fs::is_empty("folder"));
  for (const auto& entry : fs::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
  }
}

TEST(ConvertCommandLine, HelpAndVersionPrintAndEndWithStatusZero) {
  const ConvertRun help = RunConvert({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_NE(help.out.find("Usage: tintwell-convert IN.SSF OUT.png --edition 13|12|9"),
            std::string::npos);
  const ConvertRun version = RunConvert({"GOOD.SSF", "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("tintwell-convert (Tintwell) ", 0), 0u) << version.out;
}

}  // namespace
}  // namespace tw
