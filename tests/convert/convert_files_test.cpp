// The converter's files: what it refuses to read or replace, the temporary files it cleans, and
// how it maps colours: 16-bit PNGs as sRGB, dithering, the fit of a larger one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/fit_picture.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

class ConvertFiles : public ::testing::Test {
 protected:
  // The tests use bare file names and walk ".", so they need a working directory of their own for
  // as long as this member lives.
  ScratchDirectory scratch_{"tintwell-convert-files"};
};

// Builds one PNG chunk: length, name, data, CRC. The length counts the data alone, while the CRC
// covers name and data but not the length. An empty IEND thus has length 0 and is 12 bytes in all.
std::string Chunk(const std::string& name, const std::string& data) {
  std::string out;
  const auto put32 = [&](uint32_t v) {
    // PNG numbers are big-endian, so the highest byte goes out first.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  };
  put32(static_cast<uint32_t>(data.size()));
  out += name + data;
  const std::string body = name + data;
  put32(static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  return out;
}

// A grey PNG of one value, 8 or 16 bits a sample, with no gAMA or sRGB chunk.
std::string GreyPng(int width, int height, int depth, unsigned value) {
  // Bytes 9 to 12 stay 0, which means grey samples, the standard compression and filter methods,
  // and no interlacing.
  std::string header(13, '\0');
  for (int i = 0; i < 4; ++i) {
    // A width of 640 is 0x280 and becomes the bytes 00 00 02 80.
    header[static_cast<size_t>(i)] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    header[static_cast<size_t>(4 + i)] = static_cast<char>((height >> (24 - 8 * i)) & 0xff);
  }
  header[8] = static_cast<char>(depth);
  // Each PNG row starts with a filter byte; 0 means that the samples follow unfiltered.
  std::string row(1, '\0');
  for (int x = 0; x < width; ++x) {
    // A 16-bit sample is stored high byte first, so 0x4040 adds two bytes of 0x40 where an 8-bit
    // 0x40 adds one.
    if (depth == 16) row += static_cast<char>(value >> 8);
    row += static_cast<char>(value & 0xff);
  }
  std::string raw;
  for (int y = 0; y < height; ++y) raw += row;
  // compressBound gives the worst case, so the output has room even if the rows do not shrink.
  // compress then sets size to the length really used, and the resize below cuts off the rest,
  // which would otherwise end up inside IDAT.
  std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
  uLongf size = static_cast<uLongf>(packed.size());
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
  packed.resize(size);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

// Colours get their numbers in the order they first appear: a picture that starts white and then
// turns black has white as 0 and black as 1. At most 256 different colours fit. A failed ASSERT
// leaves only this helper, so the calling test goes on without the file.
void WriteRgbPng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
  std::vector<uint8_t> indices;  // written as a palette image of its own colours
  std::vector<Rgb> palette;
  for (const Rgb& p : pixels) {
    size_t i = 0;
    while (i < palette.size() && palette[i] != p) ++i;
    if (i == palette.size()) palette.push_back(p);
    // From the 257th colour on, the cast would wrap round to 0; the size check after the loop
    // stops such a picture before it is written.
    indices.push_back(static_cast<uint8_t>(i));
  }
  ASSERT_LE(palette.size(), 256u);
  std::string error;
  ASSERT_TRUE(WriteIndexedPng(path, {width, height, indices, palette}, error)) << error;
}

// Sets up one file for each kind of obstacle, runs the converter over a table of argument lists,
// and then checks that the obstacles are as they were. A new case that names an output should also
// be covered by the checks after the loop.
TEST_F(ConvertFiles, RefusesToReadOrReplaceWhatItMustNotAndSaysWhyInOneLine) {
  WriteFileBytes("GOOD.SSF", " 5  30  4 \r\n");
  // The name has no extension, so it can stand as both input and output in the case that converts
  // a picture onto itself.
  WriteFileBytes("PIC", " 5  30  4 \r\n");
  TestHost host;
  Device dev(kEdition12, host);
  std::string error;
  ASSERT_TRUE(WriteScreenPng(dev, "good.png", error)) << error;
  WriteFileBytes("target.png", "the target");
  fs::create_symlink("target.png", "link.png");
  fs::create_symlink("target.png", "LINK.SSF");
  WriteFileBytes("ro.png", "read-only");
  WriteFileBytes("RO.SSF", "read-only");
  ::chmod("ro.png", 0444);
  ::chmod("RO.SSF", 0444);
  // A second name for the same file: comparing the two paths as text would not show that the
  // output is the picture being read.
  fs::create_hard_link("good.png", "hard");
  WriteFileBytes("empty.png", "");
  // Opening a FIFO to read normally blocks until a writer comes, and none does here. A converter
  // that opened its input before looking at its kind would hang the test.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  ASSERT_EQ(::mkfifo("pipe.png", 0600), 0);

  const struct {
    std::vector<std::string> args;
    // Only the start of the message after the program's name, so an entry may stop early, as "it
    // is a symbolic link" does.
    std::string said;
  } cases[] = {
      {{"GOOD.SSF", "link.png", "--edition", "12"},
       "cannot write link.png: it is a symbolic link, which is not replaced"},
      {{"good.png", "LINK.SSF"}, "cannot write LINK.SSF: it is a symbolic link"},
      {{"GOOD.SSF", "ro.png", "--edition", "12"}, "cannot write ro.png: it is read-only"},
      {{"good.png", "RO.SSF"}, "cannot write RO.SSF: it is read-only"},
      {{"GOOD.SSF", "/dev/null", "--edition", "12"},
       "cannot write /dev/null: it is not a regular file, which is not replaced"},
      {{"GOOD.SSF", "pipe.png", "--edition", "12"}, "cannot write pipe.png: it is not a regular"},
      {{"PIC", "PIC", "--edition", "12"}, "cannot write PIC: it is the picture being read"},
      {{"good.png", "hard"}, "cannot write hard: it is the picture being read"},
      {{"good.png", "again.png"},
       "cannot write again.png: good.png is a photo already, and a PNG is made from a picture "
       "file"},
      {{"GOOD.SSF", "OTHER.SSF", "--edition", "12"},
       "cannot read GOOD.SSF: not a PNG or JPEG file, and a picture file is made from a PNG or a "
       "JPEG"},
      {{"empty.png", "OUT.SSF", "--edition", "12"},
       "cannot read empty.png: not a PNG or JPEG file (it is empty)"},
      {{"empty.png", "OUT", "--edition", "12"},
       "cannot read empty.png: not a PNG or JPEG file (it is empty)"},
      {{"pipe", "OUT.SSF", "--edition", "12"}, "cannot read pipe: it is a FIFO"},
      {{"pipe", "out.png", "--edition", "12"}, "cannot read pipe: it is a FIFO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const ConvertRun run = RunConvert(c.args);
    EXPECT_EQ(run.status, 2);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(run.err.rfind("tintwell-convert: " + c.said, 0), 0u) << run.err;
    // The first line break must also be the last character. Empty output would pass this check
    // alone, since npos equals 0 - 1, but the prefix check above fails on it.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
  EXPECT_TRUE(fs::is_symlink("link.png"));
  EXPECT_TRUE(fs::is_symlink("LINK.SSF"));
  // The links could survive while a write went through them, so the target's bytes are checked as
  // well.
  EXPECT_EQ(ReadFileBytes("target.png"), "the target");
  EXPECT_EQ(ReadFileBytes("ro.png"), "read-only");
  EXPECT_EQ(ReadFileBytes("RO.SSF"), "read-only");
  EXPECT_EQ(ReadFileBytes("PIC"), " 5  30  4 \r\n");
  // Replacing an output by renaming a new file over it would turn the device into a regular file;
  // the FIFO below is checked for the same reason.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_fifo("pipe.png"));
  EXPECT_FALSE(fs::exists("OUT.SSF") || fs::exists("OUT") || fs::exists("again.png"));
  // The iterator leaves out "." and "..", so a leading dot here means a temporary file that a
  // refused run did not remove.
  for (const auto& entry : fs::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
  }
}

// Fills a directory with leftovers, some to be removed and some to be kept, and runs one
// conversion into it. The kept ones each miss a single condition: a live process, a name without a
// process number, a file still open, a short suffix, no leading dot, or a recent write.
TEST_F(ConvertFiles, RemovesTheTemporaryFilesOfRunsNoLongerRunning) {
  const pid_t child = ::fork();
  // _exit leaves at once, without running the exit handlers or flushing the buffers that the child
  // copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // a process that surely no longer runs
  // The parent's number serves as the live one: it belongs to a running process other than this
  // one.
  const std::string dead = std::to_string(child), live = std::to_string(::getppid());
  fs::create_directory("out");
  for (const std::string& name : std::vector<std::string>{
           ".tintwell-convert-" + dead + ".SSF", ".tintwell-convert-" + dead + ".png",
           ".tintwell-" + dead + "-0.tmp", ".tintwell-convert-" + live + ".SSF",
           ".tintwell-convert-x.SSF", ".tintwell-convert-" + dead + "-4.png",
           ".lapse.gif.partial-Ab3xYz", ".held.GIF.partial-Qw12Er", ".odd.gif.partial-abc",
           "lapse.gif.partial-Ab3xYz", ".fresh.gif.partial-Zx98Cv"}) {
    WriteFileBytes("out/" + name, "left behind");
    // Untouched for two minutes, but for the one just written (closed before its rename).
    if (name != ".fresh.gif.partial-Zx98Cv")
      fs::last_write_time("out/" + name,
                          fs::last_write_time("out/" + name) - std::chrono::minutes(2));
  }
  // A timelapse still being written: its partial file is open in a running process.
  const int held = ::open("out/.held.GIF.partial-Qw12Er", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  TestHost host;
  Device dev(kEdition12, host);
  std::string error;
  ASSERT_TRUE(WriteScreenPng(dev, "in.png", error)) << error;
  // The input lies outside "out" and the result inside it, so the leftovers to be cleaned are
  // beside the output, not the input.
  const ConvertRun run = RunConvert({"in.png", "out/PIC.SSF"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator("out")) left.push_back(entry.path().filename());
  // A directory is listed in no fixed order. Digits sort before "x", so the expected list holds
  // whatever number the live process has.
  std::sort(left.begin(), left.end());
  ::close(held);
  // Of the eleven files, five are gone: the four that carry the dead process's number and the old,
  // closed .lapse.gif partial. Six stay, and PIC.SSF is the new picture.
  EXPECT_EQ(left, (std::vector<std::string>{
                      ".fresh.gif.partial-Zx98Cv", ".held.GIF.partial-Qw12Er",
                      ".odd.gif.partial-abc", ".tintwell-convert-" + live + ".SSF",
                      ".tintwell-convert-x.SSF", "PIC.SSF", "lapse.gif.partial-Ab3xYz"}));
}

// 0x4040 of 0xffff and 0x40 of 0xff are the same share, 64 / 255 or about 25%. Reading 16-bit
// samples as linear light would make the first one lighter and change its colours.
TEST_F(ConvertFiles, ASixteenBitGreyGivesTheColourOfTheEightBitOne) {
  WriteFileBytes("grey16.png", GreyPng(640, 480, 16, 0x4040));
  WriteFileBytes("grey8.png", GreyPng(640, 480, 8, 0x40));
  ASSERT_EQ(RunConvert({"grey16.png", "G16.SSF"}).status, 0);
  ASSERT_EQ(RunConvert({"grey8.png", "G8.SSF"}).status, 0);
  const std::string grey = ReadFileBytes("G8.SSF");
  // Pins down one pixel's colour, since two files that are wrong in the same way would still pass
  // the comparison below.
  EXPECT_NE(grey.find(" 100  100  8 \r\n"), std::string::npos) << "25% grey is colour 8";
  EXPECT_TRUE(ReadFileBytes("G16.SSF") == grey);
}

// A photo's kind of picture: smooth runs of colour between the palette's, with some texture.
std::vector<Rgb> Photo(int width, int height) {
  std::vector<Rgb> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The product of sine and cosine lies in -1..1, so shade lies in 0..1. Green then runs
      // within 30..180, while red stays below 220 and blue below 180, so no channel overflows its
      // byte.
      const double shade = 0.5 + 0.5 * std::sin(x / 23.0) * std::cos(y / 17.0);
      pixels.push_back({static_cast<uint8_t>(40 + 180 * x / width),
                        static_cast<uint8_t>(30 + 150 * shade),
                        static_cast<uint8_t>(60 + 120 * y / height)});
    }
  }
  return pixels;
}

// The mean difference per colour channel between two pictures after a 5 x 5 box blur, the eye's
// view from a little way off.
double BlurredError(const std::vector<Rgb>& a, const std::vector<Rgb>& b, int width, int height) {
  double total = 0;
  long count = 0;
  // The margin of two pixels keeps the 5 x 5 window inside the picture. Both sides must be longer
  // than 4, or count stays 0 and the mean is not a number.
  for (int y = 2; y < height - 2; ++y) {
    for (int x = 2; x < width - 2; ++x) {
      for (size_t c = 0; c < 3; ++c) {
        int sa = 0, sb = 0;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const size_t i = static_cast<size_t>((y + dy) * width + x + dx);
            sa += a[i][c];
            sb += b[i][c];
          }
        // The sums are subtracted, not the single pixels, so errors of opposite sign cancel: one
        // pixel 10 too light beside one 10 too dark adds nothing. That is what lets a dithered
        // picture score better than flat nearest colours.
        total += std::abs(sa - sb) / 25.0;
        ++count;
      }
    }
  }
  return total / static_cast<double>(count);
}

TEST(Dithering, APhotoDitheredIsCloserToItThanItsNearestColoursAndPaletteColoursStayExact) {
  for (const EditionProfile* edition : {&kEdition12, &kEdition13}) {
    SCOPED_TRACE(edition->titleLine);
    TestHost host;
    Device dev(*edition, host);
    const std::vector<Rgb> palette = EditionPalette(dev);
    const int width = 320, height = 200;
    const std::vector<Rgb> photo = Photo(width, height);
    // Turns colour numbers back into RGB, so that both results can be measured against the photo.
    const auto colours = [&](const std::vector<uint8_t>& numbers) {
      std::vector<Rgb> out;
      for (uint8_t n : numbers) out.push_back(palette[n]);
      return out;
    };
    const double nearest = BlurredError(
        photo, colours(MappedColours(palette, photo, width, Dithering::kNever)), width, height);
    // The bound of 0.6 below leaves a wide margin: for edition 12 it allows about 17.2 where 3.3
    // was measured.
    const double dithered =
        BlurredError(photo, colours(MappedColours(palette, photo, width, Dithering::kWhenNeeded)),
                     width, height);
    // Measured: 28.7 against 3.3 for Tintwell 12, 17.6 against 2.0 for Tintwell 13.
    EXPECT_LT(dithered, nearest * 0.6);
    // A picture in the palette's own colours keeps them, dithered or not.
    std::vector<Rgb> own;
    std::vector<uint8_t> expected;
    for (size_t i = 0; i < photo.size(); ++i) {
      // Each pixel of the second picture is exactly a palette colour, which leaves dithering no
      // error to spread, so the numbers must come back unchanged.
      expected.push_back(static_cast<uint8_t>(NearestColour(palette, photo[i])));
      own.push_back(palette[expected.back()]);
    }
    EXPECT_EQ(MappedColours(palette, own, width, Dithering::kWhenNeeded), expected);
  }
}

TEST_F(ConvertFiles, DithersUnlessToldNotToAndKeepsAPaletteImageExact) {
  // Two flat halves, columns 0 to 31 with blue 30 and columns 32 to 63 with blue 200. Neither is a
  // colour of the edition's palette, so mapping has an error to deal with.
  WriteRgbPng("photo.png", 64, 40, [] {
    std::vector<Rgb> p;
    for (int i = 0; i < 64 * 40; ++i)
      p.push_back({120, 60, static_cast<uint8_t>(i % 64 < 32 ? 30 : 200)});
    return p;
  }());
  ASSERT_EQ(RunConvert({"photo.png", "D.SSF", "--edition", "12"}).status, 0);
  ASSERT_EQ(RunConvert({"photo.png", "N.SSF", "--edition", "12", "--no-dither"}).status, 0);
  ASSERT_EQ(RunConvert({"photo.png", "E.SSF", "--edition", "12", "--dither"}).status, 0);
  // This check gives the next one its meaning: if dithering changed nothing here, the default
  // would equal --dither whatever it did.
  EXPECT_FALSE(ReadFileBytes("D.SSF") == ReadFileBytes("N.SSF"));
  EXPECT_TRUE(ReadFileBytes("D.SSF") == ReadFileBytes("E.SSF"));
}

// The sizes follow from showing each screen as 4:3, whatever its pixel counts. On edition 13, a
// 4:3 picture 180 of 200 rows high takes the same share of 320 columns, 288. On edition 9, 1920 x
// 1080 at 638 columns needs 638 * 9 / 16 * 350 / 480, or about 261.7, rounded to 262 rows.
TEST(FittedSize, KeepsTheShapeAsTheFourByThreeScreenShowsIt) {
  const struct {
    const EditionProfile* edition;
    int width, height, fittedWidth, fittedHeight;
  } cases[] = {
      // Into the picture inside the frame: 638 x 460, 318 x 180, 638 x 330.
      {&kEdition12, 1280, 960, 613, 460}, {&kEdition12, 1920, 1080, 638, 359},
      {&kEdition12, 600, 1200, 230, 460}, {&kEdition13, 800, 600, 288, 180},
      {&kEdition9, 800, 600, 603, 330},   {&kEdition9, 1920, 1080, 638, 262},
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    FittedSize(*c.edition, c.width, c.height, w, h);
    EXPECT_EQ(w, c.fittedWidth) << c.width << "x" << c.height << " on " << c.edition->titleLine;
    EXPECT_EQ(h, c.fittedHeight) << c.width << "x" << c.height << " on " << c.edition->titleLine;
  }
}

TEST_F(ConvertFiles, ALargerPngIsScaledDownIntoThePictureBelowTheStatusBar) {
  // 1280 x 960: the left half white, the right half black.
  std::vector<Rgb> pixels;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 1280; ++x) pixels.push_back(x < 640 ? Rgb{255, 255, 255} : Rgb{0, 0, 0});
  // Two colours only, well within what WriteRgbPng can hold.
  WriteRgbPng("big.png", 1280, 960, pixels);
  // Without an edition it is none's screen: the edition is asked for.
  ConvertRun run = RunConvert({"big.png", "BIG.SSF"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("(an edition given scales it down)"), std::string::npos) << run.err;
  // With one it is fitted, and --fit, taken as before, changes nothing.
  for (const bool fit : {false, true}) {
    SCOPED_TRACE(fit ? "--fit" : "without --fit");
    std::vector<std::string> args{"big.png", "BIG.SSF", "--edition", "12"};
    if (fit) args.push_back("--fit");
    run = RunConvert(args);
    // The second round writes over BIG.SSF and back.png from the first, so it also shows that
    // ordinary files are replaced.
    ASSERT_EQ(run.status, 0) << run.err;
    // Converting back to a PNG lets the test look at pixels without parsing the picture file.
    ASSERT_EQ(RunConvert({"BIG.SSF", "back.png", "--edition", "12"}).status, 0);
    PngPicture back;
    std::string error;
    ASSERT_TRUE(ReadPng("back.png", nullptr, back, error)) << error;
    // The indices are row by row, 640 to a row, and are compared directly with the edition's
    // colour numbers: 15 for white, 0 for black.
    const auto at = [&](int x, int y) { return back.indices[static_cast<size_t>(y) * 640 + x]; };
    // 613 x 460 from (1, 19): its top row and its bottom row are kept, none under the status bar.
    EXPECT_EQ(at(100, 300), 15);
    EXPECT_EQ(at(300, 300), 15);
    // Half of 613 columns from column 1 puts the edge near 307. The samples at 300 and 315 keep
    // clear of it, where scaling may blend the halves.
    EXPECT_EQ(at(315, 300), 0);
    EXPECT_EQ(at(600, 300), 0);
    EXPECT_EQ(at(100, 19), 15);
    EXPECT_EQ(at(100, 478), 15);
    EXPECT_EQ(at(1, 300), 15);
  }
  // Beyond what is fitted, the refusal says so, not only that it is larger than the screen.
  WriteRgbPng("wide.png", kLargestFitSide + 1, 1,
              std::vector<Rgb>(static_cast<size_t>(kLargestFitSide) + 1, Rgb{0, 0, 0}));
  // One pixel too wide and a single row high, which tests the limit with little data. The expected
  // text spells out 8193 and 8192, so it has to change together with kLargestFitSide.
  run = RunConvert({"wide.png", "WIDE.SSF", "--edition", "12"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("wide.png is 8193 x 1, larger than a photo is taken (8192 x 8192)"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace tw
