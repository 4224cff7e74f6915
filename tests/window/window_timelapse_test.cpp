// The window's kept session and Ctrl+F6, without a window: the timelapse is written beside the
// program under the first free name and its notice comes once it is done; one stopped (after a
// signal) says so and leaves no file.
#include "hosts/window/window_timelapse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devices/device.h"
#include "gif_frames.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw {
namespace {

// A session of a few seconds: a box that grows at every tick.
void Session(window::KeptSession& kept, Device& dev) {
  for (int i = 0; i < 3000; ++i) {
    FillBox(dev, 10, 30, 10 + i / 10, 60, 4);
    window::KeepSessionTick(kept, dev);
  }
}

std::string NoticeWhenDone(window::KeptSession& kept) {
  kept.writing.wait();
  return window::WrittenKeptTimelapse(kept);
}

TEST(WindowTimelapse, CtrlF6WritesTheKeptSessionUnderTheFirstFreeName) {
  ScratchDirectory scratch("tintwell-window-timelapse");
  TestHost host;
  Device dev(kEdition12, host);
  window::KeptSession kept;
  Session(kept, dev);
  WriteFileBytes("TINT12-timelapse-0001.gif", "someone else's");
  EXPECT_EQ(window::StartKeptTimelapse(kept, dev), "");
  EXPECT_EQ(window::StartKeptTimelapse(kept, dev), "still writing the last timelapse");
  EXPECT_EQ(NoticeWhenDone(kept), "saved TINT12-timelapse-0002.gif");
  EXPECT_EQ(kept.nextNumber, 3);
  GifRead gif;
  std::string error;
  ASSERT_TRUE(ReadGif("TINT12-timelapse-0002.gif", gif, error)) << error;
  EXPECT_EQ(gif.last, dev.pixels);
  EXPECT_GE(gif.frames.size(), 10u) << "the box grows over frames";
}

TEST(WindowTimelapse, OneStoppedSaysSoAndLeavesNothing) {
  ScratchDirectory scratch("tintwell-window-timelapse");
  TestHost host;
  Device dev(kEdition12, host);
  window::KeptSession kept;
  Session(kept, dev);
  kept.stopWriting = true;
  EXPECT_EQ(window::StartKeptTimelapse(kept, dev), "");
  EXPECT_EQ(NoticeWhenDone(kept),
            "cannot save TINT12-timelapse-0001.gif: stopped before it was whole");
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

}  // namespace
}  // namespace tw
