// Timelapses of tapes (--play TAPE --timelapse OUT.gif), read back through giflib: the edition's
// palette, a loop, the last frame the screen at the end of the tape, the frames and their times
// as the plan has them, each frame only the rectangle that changed, the pointer and the 4:3 shape,
// few frames for a session that mostly rests, and failures that say so and lose nothing. Also the
// kept session's bound.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "devices/device.h"
#include "gif_frames.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/screen_history.h"
#include "hosts/common/shown/timelapse_frames.h"
#include "hosts/common/shown/timelapse_plan.h"
#include "hosts/png/png_read.h"
#include "hosts/tape/tape_timelapse.h"
#include "scratch_directory.h"
#include "shell/program.h"
#include "test_host.h"

namespace tw {
namespace {

struct EditionTape {
  const EditionProfile& edition;
  int newX, newY;      // the title screen's New
  int x0, y0, x1, y1;  // a stroke in the editor
};

const EditionTape kTapes[] = {
    {kEdition13, 150, 66, 60, 60, 250, 170},
    {kEdition12, 310, 182, 100, 100, 500, 400},
    {kEdition9, 310, 116, 100, 100, 500, 300},
};

// New, a name, a stroke drawn over `strokeTicks` ticks in steps, a rest, the end shot.
std::string DrawingTape(const EditionTape& t, int strokeTicks = 400, long restTicks = 2000) {
  std::string tape = "wait 3\nmouse " + std::to_string(t.newX) + " " + std::to_string(t.newY) +
                     " 1\nwait 1\nmouse " + std::to_string(t.newX) + " " + std::to_string(t.newY) +
                     " 0\nwait 3\ntype lapse\nkey Enter\nwait 3\n";
  const int steps = strokeTicks / 10;
  for (int i = 0; i <= steps; ++i) {
    const int x = t.x0 + (t.x1 - t.x0) * i / steps, y = t.y0 + (t.y1 - t.y0) * i / steps;
    tape += "mouse " + std::to_string(x) + " " + std::to_string(y) + " 1\nwait 10\n";
  }
  tape += "mouse " + std::to_string(t.x1) + " " + std::to_string(t.y1) + " 0\nwait " +
          std::to_string(restTicks) + "\nexpect pointer shown\nshot end.png\n";
  return tape;
}

long TicksOf(const std::string& tape) {
  long ticks = 1;
  for (size_t at = tape.find("wait "); at != std::string::npos; at = tape.find("wait ", at + 1))
    ticks += std::stol(tape.substr(at + 5));
  return ticks;
}

int Play(const EditionProfile& edition, const std::string& tape, const TimelapseOptions& options,
         const std::string& gif = "out.gif") {
  WriteFileBytes("t.tape", tape);
  return PlayTapeToTimelapse(edition, "t.tape", RunProgram, gif, options);
}

GifRead Read(const std::string& path = "out.gif") {
  GifRead gif;
  std::string error;
  EXPECT_TRUE(ReadGif(path, gif, error)) << error;
  return gif;
}

std::vector<uint8_t> EndShot() {
  PngPicture png;
  std::string error;
  EXPECT_TRUE(ReadPng("end.png", nullptr, png, error)) << error;
  return png.indices;
}

std::vector<Rgb> PaletteOf(const EditionProfile& edition) {
  TestHost host;
  Device dev(edition, host);
  return EditionPalette(dev);
}

// The frames' times are the plan's: every frame a twentieth of a second, merged where nothing
// changed, then the end held 3 seconds.
void ExpectTimes(const GifRead& gif, long planned) {
  ASSERT_FALSE(gif.frames.empty());
  EXPECT_EQ(gif.TotalCentiseconds(),
            planned * kTimelapseFrameCentiseconds + kTimelapseLastFrameCentiseconds);
  EXPECT_GE(gif.frames.back().centiseconds, kTimelapseLastFrameCentiseconds);
  EXPECT_LE(static_cast<long>(gif.frames.size()), planned + 1);
  for (const GifFrameRead& frame : gif.frames) {
    EXPECT_EQ(frame.centiseconds % kTimelapseFrameCentiseconds, 0);
    EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT);
    EXPECT_FALSE(frame.local);
    EXPECT_TRUE(frame.tight) << "a frame holds more than the rectangle that changed";
  }
  const GifFrameRead& first = gif.frames.front();
  EXPECT_EQ(first.width * first.height, gif.width * gif.height);
}

TEST(TimelapseOfTape, TheLastFrameIsTheEndShotInTheEditionsOwnPalette) {
  for (const EditionTape& t : kTapes) {
    SCOPED_TRACE(t.edition.deliverableName);
    ScratchDirectory scratch("tintwell-timelapse");
    const std::string tape = DrawingTape(t);
    ASSERT_EQ(Play(t.edition, tape, {}), 0);
    const GifRead gif = Read();
    EXPECT_EQ(gif.width, t.edition.width);
    EXPECT_EQ(gif.height, t.edition.height);
    EXPECT_EQ(gif.palette, PaletteOf(t.edition));
    EXPECT_TRUE(gif.loopsForever);
    EXPECT_EQ(gif.last, EndShot());
    // Shorter than 20 s: at real time, a frame every 50 ticks.
    const long span = TicksOf(tape) - 1;
    ASSERT_LT(span, 20000);
    ExpectTimes(gif, span / 50);
    EXPECT_GT(gif.frames.size(), 5u);  // the stroke is seen being drawn
  }
}

TEST(TimelapseOfTape, TheLengthAskedForSetsTheFrames) {
  const struct {
    int seconds;
    int strokeTicks;
    long restTicks;
  } cases[] = {{2, 400, 2000}, {30, 400, 2000}, {0, 40000, 100000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    ScratchDirectory scratch("tintwell-timelapse");
    const std::string tape = DrawingTape(kTapes[1], c.strokeTicks, c.restTicks);
    ASSERT_EQ(Play(kEdition12, tape, {c.seconds, false, false}), 0);
    const GifRead gif = Read();
    // By default a long session is sped up to 20 seconds.
    const long planned = (c.seconds > 0 ? c.seconds : 20) * kTimelapseFramesPerSecond;
    EXPECT_EQ(PlanTimelapse(1, TicksOf(tape), c.seconds).frames, planned);
    ExpectTimes(gif, planned);
    EXPECT_EQ(gif.last, EndShot());
  }
}

TEST(TimelapseOfTape, LongRestsAreFewFrames) {
  ScratchDirectory scratch("tintwell-timelapse");
  // Two dots, each followed by almost two minutes of nothing.
  const std::string tape =
      "wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype idle\nkey Enter\nwait 3\n"
      "mouse 300 300 1\nwait 1\nmouse 300 300 0\nwait 100000\n"
      "mouse 400 300 1\nwait 1\nmouse 400 300 0\nwait 100000\nshot end.png\n";
  ASSERT_EQ(Play(kEdition12, tape, {}), 0);
  const GifRead gif = Read();
  ExpectTimes(gif, 400);
  EXPECT_LE(gif.frames.size(), 8u);
  EXPECT_EQ(gif.last, EndShot());
}

TEST(TimelapseOfTape, ThePointerIsTheWindowsArrow) {
  ScratchDirectory scratch("tintwell-timelapse");
  const EditionTape& t = kTapes[1];
  ASSERT_EQ(Play(kEdition12, DrawingTape(t), {0, true, false}), 0);
  const GifRead gif = Read();
  const std::vector<uint8_t> shot = EndShot();
  const std::vector<Rgb> palette = PaletteOf(kEdition12);
  const int black = NearestColour(palette, {0, 0, 0}),
            white = NearestColour(palette, {255, 255, 255});
  const auto at = [&](const std::vector<uint8_t>& image, int x, int y) {
    return image[static_cast<size_t>(y) * kEdition12.width + x];
  };
  EXPECT_EQ(at(gif.last, t.x1, t.y1), black);          // the tip's edge
  EXPECT_EQ(at(gif.last, t.x1 + 1, t.y1 + 1), white);  // inside
  EXPECT_EQ(at(gif.last, t.x1 + 1, t.y1 + 9), white);
  EXPECT_EQ(at(gif.last, t.x1 + 2, t.y1 + 1), at(shot, t.x1 + 2, t.y1 + 1));  // beside it
  // Outside the arrow's 16 x 16 the frame is the screen.
  int differing = 0;
  for (int y = 0; y < kEdition12.height; ++y) {
    for (int x = 0; x < kEdition12.width; ++x) {
      const bool underArrow = x >= t.x1 && x < t.x1 + 16 && y >= t.y1 && y < t.y1 + 16;
      if (at(gif.last, x, y) != at(shot, x, y)) {
        EXPECT_TRUE(underArrow) << x << ", " << y;
        ++differing;
      }
    }
  }
  EXPECT_GT(differing, 20);
}

TEST(TimelapseOfTape, TheShownShapeRepeatsWholeRows) {
  for (const EditionTape& t : kTapes) {
    SCOPED_TRACE(t.edition.deliverableName);
    ScratchDirectory scratch("tintwell-timelapse");
    ASSERT_EQ(Play(t.edition, DrawingTape(t), {0, false, true}), 0);
    const GifRead gif = Read();
    ASSERT_EQ(gif.width, 640);
    ASSERT_EQ(gif.height, 480);
    EXPECT_EQ(gif.palette, PaletteOf(t.edition));
    const std::vector<uint8_t> shot = EndShot();
    const int factor = 640 / t.edition.width;
    std::vector<uint8_t> expected;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x)
        expected.push_back(shot[static_cast<size_t>(y * t.edition.height / 480) * t.edition.width +
                                static_cast<size_t>(x / factor)]);
    }
    EXPECT_EQ(gif.last, expected);
  }
}

// A timelapse that cannot be written says why, gives status 2 and leaves what was there.
TEST(TimelapseOfTape, AFailureSaysSoAndLosesNothing) {
  ScratchDirectory scratch("tintwell-timelapse");
  const std::string tape = DrawingTape(kTapes[1]);
  // No such folder, or a folder where the file would go: the tape does not even start.
  EXPECT_EQ(Play(kEdition12, tape, {}, "no/such/out.gif"), 2);
  std::filesystem::create_directory("taken.gif");
  EXPECT_EQ(Play(kEdition12, tape, {}, "taken.gif"), 2);
  EXPECT_TRUE(std::filesystem::is_directory("taken.gif"));
  EXPECT_FALSE(std::filesystem::exists("end.png"));
  EXPECT_EQ(Play(kEdition12, tape, {}, "/dev/full"), 2);
  // The tape itself, by its name, another path or a hard link, is never replaced by its GIF.
  std::filesystem::create_directory("sub");
  for (const char* gif : {"t.tape", "./t.tape", "sub/../t.tape", "linked.gif"}) {
    std::filesystem::remove("linked.gif");
    WriteFileBytes("t.tape", tape);
    std::filesystem::create_hard_link("t.tape", "linked.gif");
    EXPECT_EQ(PlayTapeToTimelapse(kEdition12, "t.tape", RunProgram, gif, {}), 2) << gif;
    EXPECT_EQ(ReadFileBytes("t.tape"), tape) << gif;
  }
  std::filesystem::remove("linked.gif");
  std::filesystem::remove("sub");
  // A file that may not be written is not replaced, as the program's own save does not.
  WriteFileBytes("kept.gif", "read-only");
  std::filesystem::permissions("kept.gif", std::filesystem::perms::owner_read);
  EXPECT_EQ(Play(kEdition12, tape, {}, "kept.gif"), 2);
  EXPECT_EQ(ReadFileBytes("kept.gif"), "read-only");
  std::filesystem::remove("kept.gif");
  // Nor a symbolic link, which the GIF would take the place of.
  WriteFileBytes("target.gif", "linked to");
  std::filesystem::create_symlink("target.gif", "link.gif");
  EXPECT_EQ(Play(kEdition12, tape, {}, "link.gif"), 2);
  EXPECT_TRUE(std::filesystem::is_symlink("link.gif"));
  EXPECT_EQ(ReadFileBytes("target.gif"), "linked to");
  std::filesystem::remove("link.gif");
  std::filesystem::remove("target.gif");
  EXPECT_FALSE(std::filesystem::exists("end.png"));

  // A file too large for the limit on file sizes (as a full disk would stop it), in a process of
  // its own: the old file stays, and no part of the new one is left.
  WriteFileBytes("out.gif", "the timelapse before");
  WriteFileBytes("t.tape", tape);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!std::freopen("err.txt", "w", stderr)) _exit(99);
    const rlimit limit{3000, 3000};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
    const int played = PlayTapeToTimelapse(kEdition12, "t.tape", RunProgram, "out.gif", {});
    std::fflush(stderr);
    _exit(played);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(ReadFileBytes("out.gif"), "the timelapse before");
  EXPECT_EQ(ReadFileBytes("err.txt"),
            "TINT12: cannot write the timelapse out.gif: File too large\n");
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"end.png", "err.txt", "out.gif", "t.tape", "taken.gif"}));
}

// The frames of a few looks at a screen: the first whole, then the rectangle that changed, the
// same screen again only time added, and past the longest time one frame holds a frame of one
// unchanged pixel goes on with the rest.
TEST(TimelapseFrames, OnlyTheChangedRectangleAndTheTimeOfWhatDidNotChange) {
  TestHost host;
  Device dev(kEdition12, host);
  std::vector<TimelapseFrame> frames;
  FrameSequence sequence(kEdition12, EditionPalette(dev), {},
                         [&](const TimelapseFrame& frame) { frames.push_back(frame); });
  const PointerAt pointer;
  AddTimelapseScreen(sequence, dev.pixels, pointer, 5);
  PutPixel(dev, 10, 20, 4);
  PutPixel(dev, 30, 25, 5);
  AddTimelapseScreen(sequence, dev.pixels, pointer, 5);
  for (int i = 0; i < 70; ++i) AddTimelapseScreen(sequence, dev.pixels, pointer, 1000);
  FinishTimelapse(sequence);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].width * frames[0].height, 640 * 480);
  EXPECT_EQ(frames[0].centiseconds, 5);
  EXPECT_EQ(std::vector<int>({frames[1].left, frames[1].top, frames[1].width, frames[1].height}),
            std::vector<int>({10, 20, 21, 6}));
  EXPECT_EQ(frames[1].pixels.front(), 4);
  EXPECT_EQ(frames[1].pixels.back(), 5);
  EXPECT_EQ(frames[1].centiseconds, kLongestFrameCentiseconds);
  EXPECT_EQ(frames[2].width * frames[2].height, 1);
  EXPECT_EQ(frames[2].centiseconds, 5 + 70 * 1000 - kLongestFrameCentiseconds);
}

// The kept session past its bound: thinned while it has looks to spare, then the oldest changes
// go into the starting screen; what is kept plays back to the screen as it was at every tick it
// holds.
TEST(ScreenHistory, ALongSessionIsThinnedThenKeepsItsMostRecentPart) {
  const struct {
    long ticks;
    size_t limit;
    long pace;          // keepEvery at the end
    bool startsAtZero;  // nothing was folded away
  } cases[] = {{300, 20000, 1, false}, {3000, 200000, 4, true}, {3000, 120000, 2, false}};
  // A box at each tick, over the one before (as the status bar's readout changes in place), and
  // the pointer moved now and then.
  const auto draw = [](Device& dev, long tick) {
    const int x = static_cast<int>(tick % 500), y = static_cast<int>(tick % 300);
    FillBox(dev, x, y, x + 5, y + 3, static_cast<int>(tick % 15) + 1);
    if (tick % 7 == 0) SetMouse(dev, static_cast<int>(tick % 640), 100, 0);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ticks);
    SCOPED_TRACE(c.limit);
    TestHost host;
    Device dev(kEdition12, host);
    ScreenHistory history(1, c.limit);
    for (long tick = 0; tick < c.ticks; ++tick) {
      draw(dev, tick);
      if (KeepsAt(history, tick)) KeepScreen(history, dev, tick);
    }
    KeepScreen(history, dev, c.ticks - 1);  // as Ctrl+F6 keeps the screen at the key
    EXPECT_EQ(history.keepEvery, c.pace);
    EXPECT_EQ(history.startTick == 0, c.startsAtZero);
    EXPECT_LE(history.changeBytes, history.limit);
    EXPECT_EQ(history.latest, dev.pixels);
    // The same drawing again, looked at where the history holds a screen.
    Device again(kEdition12, host);
    long tick = 0;
    const auto drawTo = [&](long last) {
      for (; tick <= last; ++tick) draw(again, tick);
    };
    drawTo(history.startTick);
    EXPECT_EQ(history.start, again.pixels);
    HistoryCursor cursor = StartOfHistory(history);
    for (const ScreenChange& change : history.changes) {
      AdvanceTo(cursor, change.tick);
      drawTo(change.tick);
      ASSERT_EQ(cursor.pixels, again.pixels) << change.tick;
      ASSERT_EQ(cursor.pointer, PointerOf(again)) << change.tick;
    }
  }
}

}  // namespace
}  // namespace tw
