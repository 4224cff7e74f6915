// A photo named or dropped becomes a picture file of its own beside it, never over a file, with
// the photo whole inside the frame.
#include "hosts/window/photo_open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/png/png_shot.h"
#include "scratch_directory.h"

namespace tw::window {
namespace {

TEST(PhotoOpen, NamesThePictureAfterThePhotoAndTakesNoFile) {
  EXPECT_EQ(PictureNameOfPhoto("cat.png"), "cat");
  // The space turns into an underscore and the name is cut to eight characters, so "-07" goes.
  EXPECT_EQ(PictureNameOfPhoto("IMG 2024-07.jpeg"), "IMG_2024");
  EXPECT_EQ(PictureNameOfPhoto("été.jpg"), "__t__");  // each byte of an é
  EXPECT_EQ(PictureNameOfPhoto(".png"), "_png");
  EXPECT_EQ(PictureNameOfPhoto(""), "PHOTO");
  ScratchDirectory scratch("tintwell-photo-names");
  EXPECT_EQ(FreePictureName(".", "IMG_2024"), "IMG_2024");
  // A lower-case file takes the name too, and the number replaces the end of the name to stay
  // within eight characters: IMG_20 plus -2.
  WriteFileBytes("img_2024.ssf", "");
  EXPECT_EQ(FreePictureName(".", "IMG_2024"), "IMG_20-2");
  WriteFileBytes("IMG_20-2.SSF", "");
  EXPECT_EQ(FreePictureName(".", "IMG_2024"), "IMG_20-3");
}

TEST(PhotoOpen, WritesThePhotoWholeInsideTheFrame) {
  ScratchDirectory scratch("tintwell-photo-open");
  // 100 x 50 of white, with a red top row.
  std::vector<uint8_t> indices(100 * 50, 1);
  for (int x = 0; x < 100; ++x) indices[static_cast<size_t>(x)] = 0;
  const std::vector<std::array<uint8_t, 3>> palette{{170, 0, 0}, {255, 255, 255}};
  std::string error;
  ASSERT_TRUE(WriteIndexedPng("cat.png", {100, 50, indices, palette}, error)) << error;
  // Occupies the photo's own name, so the picture has to become cat-2 and this text must survive.
  WriteFileBytes("cat.SSF", "a picture of that name already");
  EXPECT_TRUE(LooksLikePhoto("cat.png"));
  EXPECT_FALSE(LooksLikePhoto("cat.SSF"));
  const std::string name = PictureOfPhoto(kEdition12, "cat.png", error);
  ASSERT_EQ(name, "cat-2") << error;
  EXPECT_EQ(ReadFileBytes("cat.SSF"), "a picture of that name already");
  const std::string picture = ReadFileBytes("cat-2.SSF");
  // The photo keeps its size and starts at row 19, so its last row is 19 + 50 - 1 = 68; the red is
  // expected as colour 4 and the white as 15.
  EXPECT_NE(picture.find(" 1  19  4 \r\n"), std::string::npos) << "the red top row, below the bar";
  EXPECT_NE(picture.find(" 100  68  15 \r\n"), std::string::npos) << "the last pixel";
  EXPECT_EQ(picture.find(" 101  "), std::string::npos) << "nothing beside it";

  // The literal ends before "cut" because \xE0cut would read the c as another hex digit; the data
  // stops just after its opening bytes, so no picture may come of it.
  WriteFileBytes("broken.jpg", std::string("\xFF\xD8\xFF\xE0", 4) + "cut");
  EXPECT_EQ(PictureOfPhoto(kEdition12, "broken.jpg", error), "");
  EXPECT_EQ(error.rfind("it is a broken JPEG file", 0), 0u) << error;
  EXPECT_FALSE(std::filesystem::exists("broken.SSF"));
}

}  // namespace
}  // namespace tw::window
