// Screenshots: the names count up from TINT12-0001.png and never replace a file, a failed write
// leaves nothing behind, and the title says what was saved for two seconds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "devices/device.h"
#include "hosts/common/host_session.h"
#include "hosts/common/screenshot_names.h"
#include "hosts/common/title_notice.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

// Checks how a screenshot gets its name, reaches the disk and is announced in the title. The
// search hands a save function one candidate name after another, goes on after NameTaken and ends
// at Saved or Failed, so the save itself decides whether a name is free. It runs first against a
// set of names in memory, then with CreateScreenPng in a scratch directory. The notice takes the
// time as an argument, so nothing has to wait.
TEST(ScreenshotNames, CountUpFromOneWithFourDigitsAndTheEditionsName) {
  EXPECT_EQ(ScreenshotName(kEdition12, 1), "TINT12-0001.png");
  EXPECT_EQ(ScreenshotName(kEdition13, 42), "TINT13-0042.png");
  // Four digits are a minimum: 42 is padded to 0042, while 12345 keeps all five.
  EXPECT_EQ(ScreenshotName(kEdition9, 12345), "TINT9-12345.png");
  EXPECT_EQ(TimelapseName(kEdition12, 1), "TINT12-timelapse-0001.gif");
  EXPECT_EQ(TimelapseName(kEdition13, 10000), "TINT13-timelapse-10000.gif");
}

TEST(ScreenshotNames, TakenNamesAreSkippedAndAFailureStopsTheSearch) {
  const std::set<std::string> taken{"TINT12-0001.png", "TINT12-0002.png", "TINT12-0004.png"};
  std::vector<std::string> tried;
  const auto trySave = [&](const std::string& name) {
    tried.push_back(name);
    if (taken.count(name)) return ShotAttempt::NameTaken;
    return name == "TINT12-0005.png" ? ShotAttempt::Failed : ShotAttempt::Saved;
  };
  ShotOutcome outcome = SaveUnderFreeName(kEdition12, 1, trySave);
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(outcome.number, 3);
  EXPECT_EQ(outcome.name, "TINT12-0003.png");
  EXPECT_EQ(tried,
            (std::vector<std::string>{"TINT12-0001.png", "TINT12-0002.png", "TINT12-0003.png"}));
  // Number 4 is taken and 5 fails. The search must end there, although trySave would have saved
  // number 6.
  outcome = SaveUnderFreeName(kEdition12, 4, trySave);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.name, "TINT12-0005.png");
}

TEST(ScreenshotFiles, AnExistingFileIsNeverReplaced) {
  // Declared first, so the relative names below land in the scratch directory, which is removed
  // after the device and host are gone.
  ScratchDirectory scratch("tintwell-shots");
  TestHost host;
  Device dev(kEdition13, host);
  PutPixel(dev, 3, 4, 200);
  WriteFileBytes("TINT13-0001.png", "someone else's");
  std::string error;
  const ShotOutcome outcome = SaveUnderFreeName(
      kEdition13, 1, [&](const std::string& name) { return CreateScreenPng(dev, name, error); });
  ASSERT_TRUE(outcome.saved) << error;
  EXPECT_EQ(outcome.name, "TINT13-0002.png");
  EXPECT_EQ(ReadFileBytes("TINT13-0001.png"), "someone else's");
  PngPicture png;
  ASSERT_TRUE(ReadPng("TINT13-0002.png", nullptr, png, error)) << error;
  ASSERT_TRUE(png.indexed);
  EXPECT_EQ(png.palette.size(), 256u);
  // Colour numbers are compared, not colours, so a swap between two palette entries of the same
  // colour would show too.
  EXPECT_EQ(png.indices, dev.pixels);

  // A missing folder must not count as NameTaken, which would send the search on to the next
  // number.
  EXPECT_EQ(CreateScreenPng(dev, "no-folder/TINT13-0001.png", error), ShotAttempt::Failed);
  EXPECT_EQ(error, "No such file or directory");
}

TEST(TitleNotice, ShowsAfterTheSessionsTitleForTwoSeconds) {
  TestHost host;
  Device dev(kEdition12, host);
  const HostSession session(kEdition12);
  TitleNotice notice;
  EXPECT_EQ(NoticeText(notice, 5.0), "");
  PostNotice(notice, "saved TINT12-0001.png", 10.0);
  EXPECT_EQ(SessionTitle(session, dev, NoticeText(notice, 10.0)),
            "Tintwell 12 - saved TINT12-0001.png");
  EXPECT_TRUE(NoticeShowing(notice, 11.9));
  // The end is exclusive: posted at 10.0, the notice shows at 11.9 and is gone at 12.0.
  EXPECT_EQ(NoticeText(notice, 12.0), "");
  EXPECT_EQ(SessionTitle(session, dev, NoticeText(notice, 12.0)), "Tintwell 12");
  PostNotice(notice, "saved TINT12-0002.png", 11.0);  // a new notice starts its own two seconds
  EXPECT_EQ(NoticeText(notice, 12.5), "saved TINT12-0002.png");
}

}  // namespace
}  // namespace tw
