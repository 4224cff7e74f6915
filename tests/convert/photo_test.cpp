// Photos: JPEG files of every kind a camera or a program writes are read, crafted and broken ones
// refused with the reason before a large picture is decoded, and a photo of any size goes whole
// into the picture inside the frame, below the status bar.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "convert/convert.h"
#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/jpeg_read.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "picture_format/picture_file.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

enum class Kind { kColour, kGrey, kProgressive, kCmyk };

// A width x height JPEG of one colour (its first pixel) at high quality, written by libjpeg.
std::string Jpeg(int width, int height, Kind kind, Rgb colour) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = kind == Kind::kGrey ? 1 : kind == Kind::kCmyk ? 4 : 3;
  info.in_color_space = kind == Kind::kGrey   ? JCS_GRAYSCALE
                        : kind == Kind::kCmyk ? JCS_CMYK
                                              : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (kind == Kind::kProgressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) {
    if (kind == Kind::kGrey) {
      row.push_back(colour[0]);
    } else if (kind == Kind::kCmyk) {  // Adobe's inverted form, which libjpeg writes
      row.insert(row.end(), {colour[0], colour[1], colour[2], 255});
    } else {
      row.insert(row.end(), {colour[0], colour[1], colour[2]});
    }
  }
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// The JPEG with the size in its frame header changed (the bytes after SOF0's or SOF2's length and
// precision).
std::string WithSize(std::string bytes, int width, int height) {
  for (size_t i = 2; i + 9 < bytes.size(); ++i) {
    const auto b = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    if (b(i) == 0xFF && (b(i + 1) == 0xC0 || b(i + 1) == 0xC2)) {
      bytes[i + 5] = static_cast<char>(height >> 8);
      bytes[i + 6] = static_cast<char>(height);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width);
      return bytes;
    }
  }
  return bytes;
}

bool Near(Rgb a, Rgb b) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(int{a[i]} - int{b[i]}) > 6) return false;
  return true;
}

PngSizeCheck Screen() {
  return [](int width, int height, std::string& why) {
    why = "larger than the screen";
    return width <= 640 && height <= 480;
  };
}

TEST(JpegRead, ReadsEveryKindAsItsColours) {
  const struct {
    const char* what;
    Kind kind;
    Rgb colour, read;
  } cases[] = {
      {"baseline colour", Kind::kColour, {170, 0, 170}, {170, 0, 170}},
      {"progressive", Kind::kProgressive, {0, 170, 0}, {0, 170, 0}},
      {"grey", Kind::kGrey, {128, 128, 128}, {128, 128, 128}},
      {"CMYK, inverted", Kind::kCmyk, {85, 170, 255}, {85, 170, 255}},
  };
  for (const auto& c : cases) {
    PngPicture picture;
    std::string error;
    ASSERT_TRUE(ReadJpegBytes(Jpeg(40, 30, c.kind, c.colour), Screen(), picture, error))
        << c.what << ": " << error;
    EXPECT_EQ(picture.width, 40) << c.what;
    EXPECT_EQ(picture.height, 30) << c.what;
    ASSERT_EQ(picture.pixels.size(), 40u * 30u) << c.what;
    EXPECT_TRUE(Near(picture.pixels.front(), c.read) && Near(picture.pixels.back(), c.read))
        << c.what << ": " << int{picture.pixels.front()[0]} << " " << int{picture.pixels.front()[1]}
        << " " << int{picture.pixels.front()[2]};
  }
}

TEST(JpegRead, RefusesCraftedAndBrokenFilesWithTheReason) {
  const std::string good = Jpeg(64, 48, Kind::kColour, {170, 0, 0});
  const std::string progressive = Jpeg(64, 48, Kind::kProgressive, {170, 0, 0});
  const struct {
    const char* what;
    std::string bytes;
    bool sizeRefused;
    const char* reason;  // the start of the reason
  } cases[] = {
      {"no JPEG", "GIF89a, not a photo", false, "it is not a JPEG file"},
      {"only the start marker", good.substr(0, 3), false, "it is a broken JPEG file"},
      {"cut short in its header", good.substr(0, 40), false, "it is a broken JPEG file"},
      {"cut short in its picture", good.substr(0, good.size() - 200), false,
       "it is a broken JPEG file"},
      {"progressive, cut short", progressive.substr(0, progressive.size() / 2), false,
       "it is a broken JPEG file"},
      {"larger than the screen", WithSize(good, 2000, 1500), true, "larger than the screen"},
      {"huge dimensions", WithSize(good, 65500, 65500), false, "it is 65500 x 65500, more pixels"},
      {"no width", WithSize(good, 0, 48), false, "it is a broken JPEG file"},
  };
  for (const auto& c : cases) {
    PngPicture picture;
    std::string error;
    bool sizeRefused = false;
    EXPECT_FALSE(ReadJpegBytes(c.bytes, Screen(), picture, error, &sizeRefused)) << c.what;
    EXPECT_EQ(sizeRefused, c.sizeRefused) << c.what;
    EXPECT_EQ(error.rfind(c.reason, 0), 0u) << c.what << ": " << error;
    EXPECT_TRUE(picture.pixels.empty()) << c.what;
  }
}

class PhotoConvert : public ::testing::Test {
 protected:
  ScratchDirectory scratch_{"tintwell-photo"};
};

// The picture a converted photo gives, as the edition's screen.
PngPicture Back(const std::string& picture, const char* edition) {
  EXPECT_EQ(RunConvert({picture, "back.png", "--edition", edition}).status, 0);
  PngPicture back;
  std::string error;
  EXPECT_TRUE(ReadPng("back.png", nullptr, back, error)) << error;
  return back;
}

TEST_F(PhotoConvert, ALargeJpegGoesWholeBelowTheStatusBarInEveryEdition) {
  // 1600 x 1200, white: fitted at its 4:3 shape into the picture inside the frame.
  const std::string photo = Jpeg(1600, 1200, Kind::kColour, {255, 255, 255});
  WriteFileBytes("photo.jpg", photo);
  const struct {
    const char* edition;
    int width, right, bottom;  // the screen's width, the photo's last column and row
  } cases[] = {{"13", 320, 288, 198}, {"12", 640, 613, 478}, {"9", 640, 603, 348}};
  for (const auto& c : cases) {
    ConvertRun run = RunConvert({"photo.jpg", "PHOTO.SSF", "--edition", c.edition});
    ASSERT_EQ(run.status, 0) << run.err;
    const PngPicture back = Back("PHOTO.SSF", c.edition);
    const auto at = [&](int x, int y) {
      return back.indices[static_cast<size_t>(y) * c.width + x];
    };
    EXPECT_EQ(at(1, 19), 15) << c.edition << ": the photo's top left corner";
    EXPECT_EQ(at(c.right, 19), 15) << c.edition << ": its top right corner";
    EXPECT_EQ(at(c.right, c.bottom), 15) << c.edition << ": its bottom right corner";
    EXPECT_EQ(at(c.right + 2, 100), 0) << c.edition << ": beside it";
    EXPECT_EQ(at(10, 10), 0) << c.edition << ": the status bar";
  }
  // Without an edition it is refused as a PNG of no edition's screen is.
  ConvertRun run = RunConvert({"photo.jpg", "PHOTO.SSF"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("too big for every edition"), std::string::npos) << run.err;
}

TEST_F(PhotoConvert, ASmallJpegLiesWholeInsideTheFrame) {
  WriteFileBytes("small.jpg", Jpeg(100, 50, Kind::kGrey, {255, 255, 255}));
  ASSERT_EQ(RunConvert({"small.jpg", "SMALL.SSF", "--edition", "13"}).status, 0);
  const PngPicture back = Back("SMALL.SSF", "13");
  const auto at = [&](int x, int y) { return back.indices[static_cast<size_t>(y) * 320 + x]; };
  EXPECT_EQ(at(1, 19), 15);
  EXPECT_EQ(at(100, 68), 15);
  EXPECT_EQ(at(101, 68), 0);
  EXPECT_EQ(at(100, 69), 0);
}

TEST_F(PhotoConvert, ABrokenJpegIsSaidInOneLine) {
  const std::string good = Jpeg(64, 48, Kind::kColour, {170, 0, 0});
  WriteFileBytes("cut.jpg", good.substr(0, good.size() / 2));
  ConvertRun run = RunConvert({"cut.jpg", "CUT.SSF", "--edition", "12"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err.rfind("tintwell-convert: cannot read cut.jpg: it is a broken JPEG file", 0), 0u)
      << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  EXPECT_FALSE(std::filesystem::exists("CUT.SSF"));
}

// A screenshot is 640x480 at 4:3 in every edition, and it, or a picture file written with
// --shown, reads back to the same picture with --edition.
class ShownRoundTrip : public ::testing::TestWithParam<const EditionProfile*> {
 protected:
  ScratchDirectory scratch_{"tintwell-shown"};
};

TEST_P(ShownRoundTrip, AScreenshotReadsBackToTheSamePicture) {
  const EditionProfile& edition = *GetParam();
  TestHost host;
  Device dev(edition, host);
  // The colours whose palette entry is their own (TINT13's greys include black and white again,
  // and its last eight entries are black), scattered, every other pixel black; rows of one colour
  // too, so that the mixed rows of the 4:3 stretch meet every pair of neighbours.
  const std::vector<Rgb> palette = EditionPalette(dev);
  std::vector<uint8_t> own;
  for (int c = 1; c < PaletteSize(dev); ++c)
    if (NearestColour(palette, palette[static_cast<size_t>(c)]) == c)
      own.push_back(static_cast<uint8_t>(c));
  uint32_t seed = 7;
  for (int y = 0; y < dev.height; ++y) {
    for (int x = 0; x < dev.width; ++x) {
      seed = seed * 1103515245u + 12345u;
      const uint32_t r = (seed >> 8) % static_cast<uint32_t>(2 * own.size());
      dev.pixels[static_cast<size_t>(y) * dev.width + x] =
          y % 7 == 0       ? own[static_cast<size_t>(y) % own.size()]
          : r < own.size() ? own[r]
                           : 0;
    }
  }
  int16_t px = 0, py = 0, pc = 0;
  ASSERT_TRUE(WritePictureFile(dev, "PIC.SSF", {px, py, pc}));
  const std::string mode = std::to_string(edition.mode);

  const ShotOutcome shot = SaveShownScreenshot(dev, 1);
  ASSERT_TRUE(shot.saved) << shot.error;
  PngPicture png;
  std::string error;
  ASSERT_TRUE(ReadPng(shot.name, nullptr, png, error)) << error;
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  ConvertRun run = RunConvert({shot.name, "SHOT.SSF", "--edition", mode});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ReadFileBytes("SHOT.SSF") == ReadFileBytes("PIC.SSF")) << "the screenshot";

  run = RunConvert({"PIC.SSF", "shown.png", "--edition", mode, "--shown"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(ReadPng("shown.png", nullptr, png, error)) << error;
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 480);
  run = RunConvert({"shown.png", "BACK.SSF", "--edition", mode});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(ReadFileBytes("BACK.SSF") == ReadFileBytes("PIC.SSF")) << "--shown and back";
}

INSTANTIATE_TEST_SUITE_P(Editions, ShownRoundTrip,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) { return std::string(test.param->deliverableName); });

}  // namespace
}  // namespace tw
