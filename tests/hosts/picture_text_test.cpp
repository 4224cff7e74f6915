// The picture file made from the screen alone is the one Save writes, byte for byte, and taking
// it leaves the screen and the editor as they were.
#include "hosts/common/shown/picture_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devices/device.h"
#include "edition_printer.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

class PictureTextTest : public ::testing::TestWithParam<const EditionProfile*> {
 protected:
  ScratchDirectory scratch_{"tintwell-picture-text"};
  TestHost host_;
};

TEST_P(PictureTextTest, IsWhatSaveWritesForTheSameScreen) {
  Device dev(*GetParam(), host_);
  // Every colour of the edition, on the frame and the status bar too, a third of it colour 0.
  for (int y = 0; y < dev.height; ++y)
    for (int x = 0; x < dev.width; ++x)
      dev.pixels[static_cast<size_t>(y) * dev.width + x] =
          static_cast<uint8_t>((x * 5 + y * 3) % 3 == 0 ? 0 : (x + 7 * y) % dev.edition.colours);
  const std::vector<uint8_t> before = dev.pixels;
  const std::string text = PictureFileText(dev);
  EXPECT_EQ(dev.pixels, before);

  auto ed = std::make_unique<Editor>();
  ed->pictureName = "PIC";
  ASSERT_TRUE(WritePictureFile(*ed, dev));
  const std::string saved = ReadFileBytes("PIC.SSF");
  ASSERT_GT(saved.size(), 1000u);
  EXPECT_TRUE(text == saved) << "the texts part at byte " << [&] {
    size_t i = 0;
    while (i < text.size() && i < saved.size() && text[i] == saved[i]) ++i;
    return i;
  }();
}

TEST_P(PictureTextTest, AnEmptyPictureGivesNoRecords) {
  Device dev(*GetParam(), host_);
  // Only the frame and the status bar are painted; neither is stored.
  for (int x = 0; x < dev.width; ++x) {
    for (int y = 0; y < 19; ++y) dev.pixels[static_cast<size_t>(y) * dev.width + x] = 14;
    dev.pixels[static_cast<size_t>(dev.height - 1) * dev.width + x] = 3;
  }
  for (int y = 0; y < dev.height; ++y) {
    dev.pixels[static_cast<size_t>(y) * dev.width] = 3;
    dev.pixels[static_cast<size_t>(y) * dev.width + dev.width - 1] = 3;
  }
  EXPECT_EQ(PictureFileText(dev), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, PictureTextTest,
                         ::testing::Values(&kEdition13, &kEdition12, &kEdition9),
                         [](const auto& test) {
                           return "Mode" + std::to_string(test.param->mode);
                         });

}  // namespace
}  // namespace tw
