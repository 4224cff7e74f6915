// The PNG rules: the table of crafted files (tests/png_cases/cases.txt), which the page's reader
// answers the same (tests/page/png_import.test.mjs), read by the PNG reader and by the converter.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/png_read.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

struct PngCase {
  std::string file;
  bool accepted = false;
  Rgb first{};         // the top-left pixel's colour, when accepted
  std::string reason;  // when refused: the reason, or "size"
};

std::vector<PngCase> Cases() {
  std::ifstream in(std::string(TINTWELL_PNG_CASES) + "/cases.txt");
  std::vector<PngCase> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    PngCase c;
    std::string answer;
    words >> c.file >> answer;
    c.accepted = answer == "accepted";
    if (c.accepted) {
      int r = 0, g = 0, b = 0;
      words >> r >> g >> b;
      c.first = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    } else {
      std::getline(words >> std::ws, c.reason);
    }
    cases.push_back(c);
  }
  return cases;
}

TEST(PngRules, EachCraftedFileIsAnsweredAsTheTableSaysByTheReaderAndTheConverter) {
  const std::vector<PngCase> cases = Cases();
  ASSERT_GT(cases.size(), 20u);
  ScratchDirectory scratch("tintwell-png-rules");
  int width = 0, height = 0;  // the size the last file gave
  const PngSizeCheck screen = [&](int w, int h, std::string& why) {
    width = w;
    height = h;
    why = "larger than the screen";
    return width <= 640 && height <= 480;
  };
  for (const PngCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string(TINTWELL_PNG_CASES) + "/" + c.file;
    PngPicture png;
    std::string error;
    bool sizeRefused = false;
    const bool read = ReadPng(path, screen, png, error, &sizeRefused);
    const ConvertRun run = RunConvert({path, "OUT.SSF", "--edition", "12"});
    if (c.accepted) {
      ASSERT_TRUE(read) << error;
      EXPECT_EQ(png.pixels.at(0), c.first);
      EXPECT_EQ(run.status, 0) << run.err;
    } else if (c.reason == "size") {
      EXPECT_FALSE(read);
      EXPECT_TRUE(sizeRefused);
      // The converter fits a larger photo into the picture, up to what a photo is taken at.
      if (width <= 8192 && height <= 8192) {
        EXPECT_EQ(run.status, 0) << run.err;
      } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("larger than a photo is taken (8192 x 8192) for the 640 x 480 "
                               "screen of --edition 12"),
                  std::string::npos)
            << run.err;
      }
    } else {
      EXPECT_FALSE(read);
      EXPECT_FALSE(sizeRefused);
      EXPECT_EQ(error, c.reason);
      EXPECT_EQ(run.status, 2);
      const std::string said =
          c.reason == "it is not a PNG file" ? "not a PNG or JPEG file" : c.reason;
      EXPECT_EQ(run.err.rfind("tintwell-convert: cannot read " + path + ": " + said, 0), 0u)
          << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
  }
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each interlaced case has a plain twin of the same pixels: both read alike, and the converter
// makes the same picture file of both.
TEST(PngRules, AnInterlacedImageReadsAsItsPlainTwin) {
  const struct {
    const char* plain;
    const char* interlaced;
  } twins[] = {
      {"palette.png", "palette-interlaced.png"},
      {"grey16-plain.png", "grey16-interlaced.png"},
  };
  ScratchDirectory scratch("tintwell-png-interlaced");
  for (const auto& twin : twins) {
    SCOPED_TRACE(twin.interlaced);
    PngPicture pictures[2];
    std::string files[2];
    for (int i = 0; i < 2; ++i) {
      const std::string path =
          std::string(TINTWELL_PNG_CASES) + "/" + (i == 0 ? twin.plain : twin.interlaced);
      std::string error;
      ASSERT_TRUE(ReadPng(path, nullptr, pictures[i], error)) << error;
      const std::string out = "OUT" + std::to_string(i) + ".SSF";
      ASSERT_EQ(RunConvert({path, out, "--edition", "12"}).status, 0);
      files[i] = FileText(out);
    }
    EXPECT_EQ(pictures[1].width, pictures[0].width);
    EXPECT_EQ(pictures[1].height, pictures[0].height);
    EXPECT_EQ(pictures[1].pixels, pictures[0].pixels);
    EXPECT_EQ(files[1], files[0]);
  }
}

TEST(PngRules, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
  ScratchDirectory scratch("tintwell-png-large");
  // 6 GB that take no room on the disk: only the size is looked at.
  { std::ofstream("sparse.png") << "\x89PNG\r\n\x1a\n"; }
  std::filesystem::resize_file("sparse.png", 6ull << 30);
  PngPicture png;
  std::string error;
  EXPECT_FALSE(ReadPng("sparse.png", nullptr, png, error));
  EXPECT_EQ(error, "it is larger than 64 MB");
  const std::string atLimit(kLargestPngFile + 1, 'x');
  EXPECT_EQ(CheckPngBytes(atLimit, nullptr).error, "it is larger than 64 MB");
}

TEST(PngRules, InflatedSizeCountsEachRowAndEachPassOfAnInterlacedImage) {
  EXPECT_EQ(InflatedPngSize({640, 480, 8, 3, 0}), 480u * 641u);
  EXPECT_EQ(InflatedPngSize({3, 1, 1, 0, 0}), 2u);    // a filter byte and 3 bits
  EXPECT_EQ(InflatedPngSize({2, 2, 16, 6, 0}), 34u);  // 8 bytes a pixel
  // 1 x 1 interlaced: only the first pass holds a pixel.
  EXPECT_EQ(InflatedPngSize({1, 1, 8, 0, 1}), 2u);
  // 4 x 2 palette image, interlaced: passes 1, 4, 6 and 7 hold pixels (1, 1, 2 and 4 a row).
  EXPECT_EQ(InflatedPngSize({4, 2, 8, 3, 1}), 2u + 2u + 3u + 5u);
}

}  // namespace
}  // namespace tw
