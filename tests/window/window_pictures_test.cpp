// Pictures in and out of the window, without a display: the keys that do it, a pasted PNG made
// into a picture file that never replaces one, the text a paste types, the chooser's URIs and a
// pasted file's.
#include <gtest/gtest.h>
#include <stdio.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "devices/device.h"
#include "hosts/common/shown/picture_text.h"
#include "hosts/png/png_shown.h"
#include "hosts/window/pasted_files.h"
#include "hosts/window/pasted_picture.h"
#include "hosts/window/portal_chooser.h"
#include "hosts/window/window_desktop.h"
#include "keysym_of.h"
#include "scattered_colours.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw::window {
namespace {

namespace fs = std::filesystem;

TEST(PictureKeys, CtrlWithCVOSAndQAreTheWindowsOwnAndNothingElseIs) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    std::optional<HostCommand> command;
  };
  const Case cases[] = {
      {SDLK_c, KMOD_LCTRL, HostCommand::CopyScreen},
      {SDLK_v, KMOD_RCTRL, HostCommand::Paste},
      {SDLK_o, KMOD_LCTRL | KMOD_NUM, HostCommand::OpenChooser},
      {SDLK_s, KMOD_LCTRL | KMOD_CAPS, HostCommand::SaveKey},
      {SDLK_q, KMOD_LCTRL, HostCommand::Quit},
      // The letters alone are the program's (C is the next colour, S saves, Q clears), and with
      // Shift or Alt as well they are the desktop's or nobody's.
      {SDLK_c, KMOD_NONE, std::nullopt},
      {SDLK_s, KMOD_LSHIFT, std::nullopt},
      {SDLK_q, KMOD_NONE, std::nullopt},
      {SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, std::nullopt},
      {SDLK_v, KMOD_LCTRL | KMOD_LALT, std::nullopt},
      // Ctrl with another letter still gives its control character.
      {SDLK_a, KMOD_LCTRL, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.sym) << " mod " << c.mod);
    const std::optional<HostCommand> command = HostCommandFromKeyDown(Letter(c.sym, c.mod));
    EXPECT_EQ(command, c.command);
    if (command) {
      EXPECT_TRUE(IsPictureCommand(*command));
    }
  }
}

// The screen as the window shows it, as the PNG a copy puts on the clipboard.
std::string ShownPng(const Device& dev) {
  char* data = nullptr;
  size_t size = 0;
  FILE* file = ::open_memstream(&data, &size);
  std::string error;
  EXPECT_TRUE(WriteShownScreenPng(dev, file, error)) << error;
  std::fclose(file);
  std::string png(data, size);
  std::free(data);
  return png;
}

class PastedPictureTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch_{"tintwell-paste"};
};

TEST_F(PastedPictureTest, TheScreenCopiedPastesBackAsThePictureFileSaveWrites) {
  TestHost host;
  Device dev(kEdition12, host);
  Scatter(dev, 27);
  const PastedPicture pasted = WritePastedPicture(kEdition12, ShownPng(dev), ".");
  ASSERT_TRUE(pasted.written) << pasted.why;
  EXPECT_EQ(pasted.name, "PASTE");
  EXPECT_EQ(ReadFileBytes("PASTE.SSF"), PictureFileText(dev));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 1)
      << "nothing but the picture is left behind";
}

TEST_F(PastedPictureTest, ANameTakenByAnythingIsPassedOverAndNothingIsReplaced) {
  TestHost host;
  Device dev(kEdition12, host);
  WriteFileBytes("PASTE.SSF", "kept\n");
  fs::create_directory("PASTE2.SSF");
  fs::create_symlink("nowhere", "PASTE3.SSF");
  const PastedPicture pasted = WritePastedPicture(kEdition12, ShownPng(dev), ".");
  ASSERT_TRUE(pasted.written) << pasted.why;
  EXPECT_EQ(pasted.name, "PASTE4");
  EXPECT_EQ(ReadFileBytes("PASTE.SSF"), "kept\n");
  EXPECT_TRUE(fs::is_directory("PASTE2.SSF"));
  EXPECT_TRUE(fs::is_symlink("PASTE3.SSF"));
  EXPECT_FALSE(fs::exists("nowhere"));
  EXPECT_TRUE(fs::exists("PASTE4.SSF"));
}

TEST_F(PastedPictureTest, APictureLargerThanTheScreenIsFittedToIt) {
  // TINT13's screen as shown is 320 x 240: pasted back it is fitted to 320 x 200, and a box of
  // one colour keeps its colour in the middle.
  TestHost host;
  Device dev(kEdition13, host);
  for (int y = 40; y < 160; ++y)
    for (int x = 80; x < 240; ++x) dev.pixels[static_cast<size_t>(y) * dev.width + x] = 4;
  const PastedPicture pasted = WritePastedPicture(kEdition13, ShownPng(dev), ".");
  ASSERT_TRUE(pasted.written) << pasted.why;
  const std::string text = ReadFileBytes("PASTE.SSF");
  EXPECT_NE(text.find(" 160  100  4 \r\n"), std::string::npos);
  EXPECT_EQ(text.find(" 160  190  4 \r\n"), std::string::npos) << "the box stays in its place";
}

TEST_F(PastedPictureTest, WhatIsNoPictureOrCannotBeWrittenIsSaidAndLeavesNothing) {
  TestHost host;
  Device dev(kEdition12, host);
  PastedPicture pasted = WritePastedPicture(kEdition12, "DOG\n", ".");
  EXPECT_FALSE(pasted.written);
  EXPECT_NE(pasted.why, "");
  pasted = WritePastedPicture(kEdition12, ShownPng(dev), "missing-folder");
  EXPECT_FALSE(pasted.written);
  EXPECT_EQ(pasted.why, "No such file or directory");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator{}), 0);
}

TEST(PastedText, ItsFirstLineIsTypedInPlainCharacters) {
  const std::pair<std::string, std::string> cases[] = {
      {"DOG", "DOG"},  {"DOG\nCAT\n", "DOG"},    {"DOG\r\nCAT", "DOG"},
      {"a\tb", "a b"}, {"caf\xc3\xa9!", "caf!"}, {"\nDOG", ""},
      {"", ""},
  };
  for (const auto& [text, typed] : cases) EXPECT_EQ(TypedTextOf(text), typed) << text;
}

TEST(ChooserUris, AFileUriGivesItsPathAndAnyOtherNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"file:///home/ann/CAT.SSF", "/home/ann/CAT.SSF"},
      {"file:///home/ann/my%20pictures/CAT.SSF", "/home/ann/my pictures/CAT.SSF"},
      {"file://localhost/tmp/%41.SSF", "/tmp/A.SSF"},
      {"file://elsewhere/tmp/CAT.SSF", ""},
      {"https://example.org/CAT.SSF", ""},
      {"file:///tmp/bad%2", ""},
      {"file:///tmp/bad%zz", ""},
      {"file:///tmp/nul%00.SSF", ""},
  };
  for (const auto& [uri, path] : cases) EXPECT_EQ(PathOfFileUri(uri), path) << uri;
}

TEST(PastedFiles, TheFirstUriOfTheListIsTheFileAndNoneElseIsTaken) {
  const struct {
    const char* list;
    const char* path;  // empty: refused with `why`
    const char* why;
  } cases[] = {
      {"file:///home/ann/LAND13.SSF\r\nfile:///home/ann/CAT.SSF\r\n", "/home/ann/LAND13.SSF", ""},
      {"# copied\nfile:///home/ann/my%20pictures/CAT.SSF", "/home/ann/my pictures/CAT.SSF", ""},
      {"\r\n\nfile://localhost/tmp/A.SSF\n", "/tmp/A.SSF", ""},
      {"https://example.org/CAT.SSF\nfile:///tmp/CAT.SSF", "",
       "the clipboard's file is not a file on this computer"},
      {"file://elsewhere/tmp/CAT.SSF", "", "the clipboard's file is not a file on this computer"},
      {"# only a comment\n", "", "the clipboard holds no picture"},
      {"", "", "the clipboard holds no picture"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(FirstPastedFile(c.list, why), c.path) << c.list;
    EXPECT_EQ(why, c.why) << c.list;
  }
}

}  // namespace
}  // namespace tw::window
