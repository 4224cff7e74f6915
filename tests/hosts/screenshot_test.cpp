// Screenshots: the names count up from TINT12-0001.png and never replace a file, the folder is
// read once however many names are taken, a failed write leaves nothing behind and says why, and
// the title says what was saved for two seconds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/screenshot_names.h"
#include "hosts/common/shown/title_notice.h"
#include "hosts/png/png_read.h"
#include "hosts/png/png_shot.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

// Four digits are a minimum width, not a limit: 1 is padded to 0001, while 12345 and 10000 keep
// all five digits.
TEST(ScreenshotNames, CountUpFromOneWithFourDigitsAndTheEditionsName) {
  EXPECT_EQ(ScreenshotName(kEdition12, 1), "TINT12-0001.png");
  EXPECT_EQ(ScreenshotName(kEdition13, 42), "TINT13-0042.png");
  EXPECT_EQ(ScreenshotName(kEdition9, 12345), "TINT9-12345.png");
  EXPECT_EQ(TimelapseName(kEdition12, 1), "TINT12-timelapse-0001.gif");
  EXPECT_EQ(TimelapseName(kEdition13, 10000), "TINT13-timelapse-10000.gif");
}

// ScreenshotNumber is checked as the strict inverse of ScreenshotName, with 0 as the answer for
// any other name. TINT12-00012.png gives 0 because number 12 is saved as TINT12-0012.png. 99999
// still counts and 100000 does not, and letter case, a sign or anything after .png also rules a
// name out.
TEST(ScreenshotNames, OnlyTheNameANumberIsSavedUnderGivesItsNumber) {
  const std::pair<const char*, int> cases[] = {
      {"TINT12-0001.png", 1},
      {"TINT12-0042.png", 42},
      {"TINT12-9999.png", 9999},
      {"TINT12-10000.png", 10000},
      {"TINT12-99999.png", 99999},
      {"TINT12-0000.png", 0},
      {"TINT12-01.png", 0},
      {"TINT12-00012.png", 0},
      {"TINT12-012345.png", 0},
      {"TINT12-100000.png", 0},
      {"tint12-0001.png", 0},
      {"TINT12-0001.PNG", 0},
      {"TINT13-0001.png", 0},
      {"TINT12-0001.png.part", 0},
      {"TINT12-+001.png", 0},
      {"TINT12-.png", 0},
      {"TINT12-", 0},
      {"TINT12", 0},
      {"", 0},
  };
  for (const auto& [name, number] : cases)
    EXPECT_EQ(ScreenshotNumber(kEdition12, name), number) << name;
  EXPECT_EQ(ScreenshotNumber(kEdition9, "TINT9-0007.png"), 7);
  // A well-formed name of another edition gives 0, so each edition counts its own files apart.
  EXPECT_EQ(ScreenshotNumber(kEdition9, "TINT12-0007.png"), 0);
}

// A folder of taken names for SaveUnderFreeName: what was tried, and the names the folder lists
// (which may miss some that are taken, as when a file is made meanwhile).
struct FakeFolder {
  std::set<std::string> taken;
  std::set<std::string> listed;
  std::string failOn;  // a name whose try fails
  std::vector<std::string> tried;
  int listings = 0;

  // Runs the real search against this fake folder. The callbacks write to tried and listings
  // through this, so both add up over several calls of Save; a test that wants the tries of one
  // call alone clears tried first.
  ShotOutcome Save(int first, bool withListing) {
    const auto trySave = [this](const std::string& name, std::string& error) {
      tried.push_back(name);
      // Taken is looked at before failOn, so a name in both would count as taken and the search
      // would go on. The error text is set only on the failing path.
      if (taken.count(name)) return ShotAttempt::NameTaken;
      if (name != failOn) return ShotAttempt::Saved;
      error = "Disk quota exceeded";
      return ShotAttempt::Failed;
    };
    const auto names = [this] {
      ++listings;
      return std::vector<std::string>(listed.begin(), listed.end());
    };
    // Without the listing callback the search can learn that a name is taken only by trying it.
    return withListing ? SaveUnderFreeName(kEdition12, first, trySave, names)
                       : SaveUnderFreeName(kEdition12, first, trySave);
  }
};

TEST(ScreenshotNames, TakenNamesAreSkippedAndAFailureStopsTheSearchWithItsReason) {
  FakeFolder folder;
  // From 1 the search passes over 0001 and 0002 and saves 0003. From 4 it passes over 0004 and
  // fails on 0005, where it must stop: a failure such as a full quota is not cured by another
  // name, and the outcome carries the name that failed.
  folder.taken = {"TINT12-0001.png", "TINT12-0002.png", "TINT12-0004.png"};
  folder.failOn = "TINT12-0005.png";
  ShotOutcome outcome = folder.Save(1, false);
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(outcome.number, 3);
  EXPECT_EQ(outcome.name, "TINT12-0003.png");
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(folder.tried,
            (std::vector<std::string>{"TINT12-0001.png", "TINT12-0002.png", "TINT12-0003.png"}));
  outcome = folder.Save(4, false);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.name, "TINT12-0005.png");
  EXPECT_EQ(outcome.error, "Disk quota exceeded");
}

TEST(ScreenshotNames, TheFolderIsListedOnceAtTheFirstTakenNameAndItsNumbersAreNotTried) {
  FakeFolder folder;
  for (int n = 1; n <= 10000; ++n) folder.taken.insert(ScreenshotName(kEdition12, n));
  folder.listed = folder.taken;
  folder.listed.erase("TINT12-0500.png");  // made after the listing: tried, and passed over
  // None of these three may move the result: 20000 lies beyond the first gap at 10001, and the
  // other two are not names the edition saves under.
  folder.listed.insert({"TINT12-20000.png", "notes.txt", "TINT12-0001.PNG"});
  ShotOutcome outcome = folder.Save(1, true);
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(outcome.name, "TINT12-10001.png");
  EXPECT_EQ(folder.listings, 1);
  // 0001 is tried before any listing, and finding it taken triggers the one listing. Then 0500,
  // which the listing lacks, is tried and found taken, and 10001 is the next number not listed.
  // The other 9998 taken names cost no try.
  EXPECT_EQ(folder.tried,
            (std::vector<std::string>{"TINT12-0001.png", "TINT12-0500.png", "TINT12-10001.png"}));
  // A first name that is free is taken without reading the folder.
  folder.tried.clear();
  outcome = folder.Save(10001, true);
  // The count stays at 1 from the first call, which shows that this call made no listing.
  EXPECT_EQ(outcome.name, "TINT12-10001.png");
  EXPECT_EQ(folder.listings, 1);
  EXPECT_EQ(folder.tried.size(), 1u);
}

TEST(ScreenshotNames, TheSearchGoesRoundToOneAndSaysWhenNoNameIsFree) {
  FakeFolder folder;
  // Only 1 and 2 are left free, so a search from 99990 finds nothing up to the last number and
  // must go on from 1.
  for (int n = 3; n <= kLastScreenshotNumber; ++n)
    folder.taken.insert(ScreenshotName(kEdition12, n));
  folder.listed = folder.taken;
  ShotOutcome outcome = folder.Save(99990, true);
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(outcome.name, "TINT12-0001.png");
  folder.taken.insert({"TINT12-0001.png", "TINT12-0002.png"});
  // Both ways of searching have to end once they have been all the way round, with number 0
  // instead of looping for ever.
  for (const bool withListing : {true, false}) {
    outcome = folder.Save(5, withListing);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.number, 0);
    EXPECT_EQ(outcome.error, "no free name");
  }
}

TEST(ScreenshotFiles, AnExistingFileIsNeverReplaced) {
  ScratchDirectory scratch("tintwell-shots");
  TestHost host;
  Device dev(kEdition13, host);
  PutPixel(dev, 3, 4, 200);
  WriteFileBytes("TINT13-0001.png", "someone else's");
  const ShotOutcome outcome = SaveScreenshot(dev, 1);
  ASSERT_TRUE(outcome.saved) << outcome.error;
  EXPECT_EQ(outcome.name, "TINT13-0002.png");
  EXPECT_EQ(ReadFileBytes("TINT13-0001.png"), "someone else's");
  PngPicture png;
  std::string error;
  ASSERT_TRUE(ReadPng("TINT13-0002.png", nullptr, png, error)) << error;
  ASSERT_TRUE(png.indexed);
  EXPECT_EQ(png.palette.size(), 256u);
  // Reading the file back to the same colour numbers shows that the whole screen went into the new
  // name, not just that a file was made.
  EXPECT_EQ(png.indices, dev.pixels);

  // A missing folder must come back as Failed and not as NameTaken, or the search would go on
  // through every number.
  EXPECT_EQ(CreateScreenPng(dev, "no-folder/TINT13-0001.png", error), ShotAttempt::Failed);
  EXPECT_EQ(error, "No such file or directory");
}

TEST(ScreenshotFiles, TenThousandTakenNamesGiveTheFirstFreeOneAndNothingIsReplaced) {
  namespace fs = std::filesystem;
  ScratchDirectory scratch("tintwell-shots-taken");
  TestHost host;
  Device dev(kEdition12, host);
  PutPixel(dev, 5, 6, 9);
  for (int n = 1; n <= 10000; ++n) {
    // 4711 is left out as the one gap below 10001.
    if (n != 4711) WriteFileBytes(ScreenshotName(kEdition12, n), "");
  }
  // Whatever stands under a name takes it: a folder, a FIFO, a link that leads nowhere.
  fs::remove("TINT12-0010.png");
  fs::create_directory("TINT12-0010.png");
  fs::remove("TINT12-0011.png");
  ASSERT_EQ(::mkfifo("TINT12-0011.png", 0644), 0);
  fs::remove("TINT12-0012.png");
  fs::create_symlink("nowhere/at-all.png", "TINT12-0012.png");
  // Where file names are case-sensitive this is a different file, so it must not make 4711 count
  // as taken.
  WriteFileBytes("TINT12-4711.PNG", "another name");

  ShotOutcome outcome = SaveScreenshot(dev, 1);
  ASSERT_TRUE(outcome.saved) << outcome.error;
  EXPECT_EQ(outcome.name, "TINT12-4711.png");
  outcome = SaveScreenshot(dev, 4712);
  ASSERT_TRUE(outcome.saved) << outcome.error;
  EXPECT_EQ(outcome.name, "TINT12-10001.png");
  PngPicture png;
  std::string error;
  ASSERT_TRUE(ReadPng("TINT12-10001.png", nullptr, png, error)) << error;
  EXPECT_EQ(png.indices, dev.pixels);
  // The taken files were written empty, so a size of 0 shows that no picture was put in one.
  EXPECT_EQ(fs::file_size("TINT12-0001.png"), 0u);
  EXPECT_EQ(ReadFileBytes("TINT12-4711.PNG"), "another name");
  EXPECT_TRUE(fs::is_directory("TINT12-0010.png"));
  EXPECT_TRUE(fs::is_fifo("TINT12-0011.png"));
  // is_symlink looks at the link itself and does not follow it, so this holds although the target
  // does not exist.
  EXPECT_TRUE(fs::is_symlink("TINT12-0012.png"));
  EXPECT_FALSE(fs::exists("nowhere"));
}

TEST(ScreenshotFiles, AScreenshotThatCannotBeMadeSaysWhy) {
  ScratchDirectory scratch("tintwell-shots-gone");
  TestHost host;
  Device dev(kEdition9, host);
  // A folder removed while it is the current one: nothing can be made in it.
  std::filesystem::create_directory("gone");
  std::filesystem::current_path("gone");
  // The path is absolute because the folder being removed is the current one.
  std::filesystem::remove(scratch.dir / "gone");
  const ShotOutcome outcome = SaveScreenshot(dev, 1);
  // The current folder belongs to the whole process, so it is put back before the checks.
  std::filesystem::current_path(scratch.dir);
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(outcome.name, "TINT9-0001.png");
  EXPECT_EQ(outcome.error, "No such file or directory");
}

TEST(TitleNotice, ShowsAfterTheSessionsTitleForTwoSeconds) {
  TestHost host;
  Device dev(kEdition12, host);
  const HostSession session(kEdition12);
  TitleNotice notice;
  EXPECT_EQ(NoticeText(notice, 5.0), "");
  // The times are plain seconds handed in by the caller, so the test needs no waiting. Posted at
  // 10.0, the notice shows at 10.0 and 11.9 and is gone at exactly 12.0.
  PostNotice(notice, "saved TINT12-0001.png", 10.0);
  EXPECT_EQ(SessionTitle(session, dev, NoticeText(notice, 10.0)),
            "Tintwell 12 - saved TINT12-0001.png");
  EXPECT_TRUE(NoticeShowing(notice, 11.9));
  EXPECT_EQ(NoticeText(notice, 12.0), "");
  EXPECT_EQ(SessionTitle(session, dev, NoticeText(notice, 12.0)), "Tintwell 12");
  PostNotice(notice, "saved TINT12-0002.png", 11.0);  // a new notice starts its own two seconds
  // At 12.5 the first notice's time would be over; the second, posted at 11.0, lasts until 13.0.
  EXPECT_EQ(NoticeText(notice, 12.5), "saved TINT12-0002.png");
}

}  // namespace
}  // namespace tw
