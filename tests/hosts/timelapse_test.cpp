// Timelapses of tapes (--play TAPE --timelapse OUT.gif), read back through giflib: the edition's
// palette, a loop, the last frame the screen at the end of the tape, time that goes by the work
// (pauses cut short, strokes spread over frames), each frame only the rectangle that changed with
// its unchanged pixels transparent and the frames composited exactly the screens they show, the
// pointer and the 4:3 shape, and failures that say so and lose nothing. Also the plan alone, and
// the kept session's bound.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
#include "hosts/gif/gif_timelapse.h"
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

int Play(const EditionProfile& edition, const std::string& tape, const TimelapseOptions& options,
         const std::string& gif = "out.gif") {
  WriteFileBytes("t.tape", tape);
  return PlayTapeToTimelapse(edition, "t.tape", RunProgram, gif, options);
}

GifRead Read(const std::string& path = "out.gif", bool steps = false) {
  GifRead gif;
  std::string error;
  EXPECT_TRUE(ReadGif(path, gif, error, steps)) << error;
  return gif;
}

std::vector<uint8_t> Shot(const std::string& path) {
  PngPicture png;
  std::string error;
  EXPECT_TRUE(ReadPng(path, nullptr, png, error)) << error;
  return png.indices;
}

std::vector<uint8_t> EndShot() {
  return Shot("end.png");
}

constexpr TimelapseOptions kRaw{0, false, false};

std::vector<Rgb> PaletteOf(const EditionProfile& edition) {
  TestHost host;
  Device dev(edition, host);
  return EditionPalette(dev);
}

// What every timelapse holds to: frames of whole twentieths of a second left in place, in the
// file's colour table, each only the rectangle that changed, the first the whole picture, the
// last held 3 seconds at least; the longest frame but the last at most half a second.
void ExpectFrames(const GifRead& gif, int longest = kTimelapsePauseCentiseconds) {
  ASSERT_FALSE(gif.frames.empty());
  EXPECT_GE(gif.frames.back().centiseconds, kTimelapseLastFrameCentiseconds);
  for (size_t i = 0; i < gif.frames.size(); ++i) {
    const GifFrameRead& frame = gif.frames[i];
    EXPECT_EQ(frame.centiseconds % kTimelapseFrameCentiseconds, 0) << i;
    if (i + 1 < gif.frames.size()) {
      EXPECT_LE(frame.centiseconds, longest) << i;
    }
    EXPECT_EQ(frame.disposal, DISPOSE_DO_NOT);
    EXPECT_FALSE(frame.local);
    EXPECT_TRUE(frame.tight) << "frame " << i << " holds more than the rectangle that changed";
  }
  const GifFrameRead& first = gif.frames.front();
  EXPECT_EQ(first.width * first.height, gif.width * gif.height);
}

// The frames that change the picture below the status bar: the drawing's.
int FramesOfDrawing(const GifRead& gif, int statusBarRows) {
  int frames = 0;
  for (size_t i = 1; i < gif.frames.size(); ++i)
    frames += gif.frames[i].top + gif.frames[i].height > statusBarRows;
  return frames;
}

TEST(TimelapseOfTape, TheLastFrameIsTheEndShotInTheEditionsOwnPalette) {
  for (const EditionTape& t : kTapes) {
    SCOPED_TRACE(t.edition.deliverableName);
    ScratchDirectory scratch("tintwell-timelapse");
    ASSERT_EQ(Play(t.edition, DrawingTape(t), kRaw), 0);
    const GifRead gif = Read();
    EXPECT_EQ(gif.width, t.edition.width);
    EXPECT_EQ(gif.height, t.edition.height);
    EXPECT_EQ(gif.palette, PaletteOf(t.edition));
    EXPECT_TRUE(gif.loopsForever);
    EXPECT_EQ(gif.last, EndShot());
    ExpectFrames(gif);
    // The stroke of 0.4 s at real time: a frame every twentieth of a second.
    EXPECT_GE(FramesOfDrawing(gif, 18), 7);
  }
}

// Long pauses between short strokes: the GIF is the work at real time, each pause cut to half a
// second at most, each stroke over many frames; the frame that holds each pause is the screen
// the player shot in that pause, and the last frame the screen at the end.
TEST(TimelapseOfTape, PausesAreCutShortAndStrokesGrowOverFrames) {
  ScratchDirectory scratch("tintwell-timelapse");
  std::string tape =
      "wait 3\nmouse 310 182 1\nwait 1\nmouse 310 182 0\nwait 3\ntype idle\nkey Enter\nwait 3\n";
  for (int stroke = 0; stroke < 3; ++stroke) {
    for (int i = 0; i <= 30; ++i) {
      tape += "mouse " + std::to_string(100 + 10 * i) + " " + std::to_string(100 + 90 * stroke) +
              " 1\nwait 10\n";
    }
    tape += "mouse 500 400 0\nwait 300000\nshot pause" + std::to_string(stroke) + ".png\n";
  }
  tape += "key C\nwait 5\nshot end.png\n";
  ASSERT_EQ(Play(kEdition12, tape, kRaw), 0);
  const GifRead gif = Read("out.gif", true);
  ExpectFrames(gif);
  EXPECT_EQ(gif.last, EndShot());
  EXPECT_LE(gif.TotalCentiseconds(), 1000) << "15 minutes of pauses take the GIF's time";
  EXPECT_GE(FramesOfDrawing(gif, 18), 3 * 5);
  // The pauses' frames, in order, are the screens shot in them.
  std::vector<std::vector<uint8_t>> held;
  for (size_t i = 0; i + 1 < gif.frames.size(); ++i)
    if (gif.frames[i].centiseconds > 2 * kTimelapseFrameCentiseconds) held.push_back(gif.steps[i]);
  ASSERT_EQ(held.size(), 3u);
  for (int stroke = 0; stroke < 3; ++stroke)
    EXPECT_EQ(held[static_cast<size_t>(stroke)], Shot("pause" + std::to_string(stroke) + ".png"))
        << stroke;
}

TEST(TimelapseOfTape, TheLengthAskedForIsTheWorks) {
  const struct {
    int seconds;
    int strokeTicks;
    long restTicks;
    int workCentiseconds;  // the GIF's time less the last 3 seconds (the tape has no pause)
  } cases[] = {
      {2, 400, 2000, 200}, {30, 400, 2000, 3000}, {0, 40000, 100000, 2000}, {0, 2000, 100000, 205}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    SCOPED_TRACE(c.strokeTicks);
    ScratchDirectory scratch("tintwell-timelapse");
    ASSERT_EQ(Play(kEdition12, DrawingTape(kTapes[1], c.strokeTicks, c.restTicks),
                   {c.seconds, false, false}),
              0);
    const GifRead gif = Read();
    // Slower than real time, a look at the screen shows longer.
    ExpectFrames(gif, c.seconds == 0 ? kTimelapsePauseCentiseconds : kLongestFrameCentiseconds);
    EXPECT_EQ(gif.last, EndShot());
    const int work = gif.TotalCentiseconds() - kTimelapseLastFrameCentiseconds;
    EXPECT_NEAR(work, c.workCentiseconds, c.workCentiseconds / 20 + 10);
    EXPECT_GE(FramesOfDrawing(gif, 18), 7);
  }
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
    ASSERT_EQ(Play(t.edition, DrawingTape(t), {}), 0);  // the shown shape is the default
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

// The GIF takes OUT.gif's place in one step at the end: over a regular file, which goes; but a
// link or a folder put there while the GIF was written stays, and so does what it points to.
TEST(TimelapseGifFile, PutInPlaceOverAFileNeverOverALink) {
  ScratchDirectory scratch("tintwell-timelapse");
  const std::vector<Rgb> palette = PaletteOf(kEdition12);
  const auto written = [&](TimelapseGif& file) {
    std::string error;
    EXPECT_TRUE(OpenTimelapseGif(file, "out.gif", {4, 4}, palette, error)) << error;
    PutGifFrame(file, TimelapseFrame{0, 0, 4, 4, std::vector<uint8_t>(16, 3), 300, -1});
  };
  const auto names = [] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  std::string error;
  {
    // Made as the umask says, read without changing it (Ctrl+F6 writes beside the program).
    const mode_t mask = ::umask(077);
    WriteFileBytes("out.gif", "the one before");
    TimelapseGif file;
    written(file);
    EXPECT_TRUE(PlaceTimelapseGif(file, "out.gif", error)) << error;
    EXPECT_EQ(::umask(mask), 077);
    EXPECT_EQ(Read().frames.size(), 1u);
    EXPECT_EQ(names(), std::vector<std::string>{"out.gif"});
    EXPECT_EQ(std::filesystem::status("out.gif").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder);
    TimelapseGif file;
    written(file);
    std::filesystem::remove("out.gif");
    if (folder) {
      std::filesystem::create_directory("out.gif");
    } else {
      WriteFileBytes("target.gif", "linked to");
      std::filesystem::create_symlink("target.gif", "out.gif");
    }
    EXPECT_FALSE(PlaceTimelapseGif(file, "out.gif", error));
    EXPECT_EQ(std::filesystem::is_directory("out.gif"), folder);
    EXPECT_EQ(std::filesystem::is_symlink("out.gif"), !folder);
    const std::vector<std::string> left = folder
                                              ? std::vector<std::string>{"out.gif"}
                                              : std::vector<std::string>{"out.gif", "target.gif"};
    EXPECT_EQ(names(), left);
    if (!folder) {
      EXPECT_EQ(ReadFileBytes("target.gif"), "linked to");
    }
    std::filesystem::remove("out.gif");
    std::filesystem::remove("target.gif");
  }
}

// The frames of a few looks at a screen: the first whole, then the rectangle that changed with
// the pixels in it that stayed transparent, the same screen again only time added, and past the
// longest time one frame holds a frame of one unchanged pixel goes on with the rest.
TEST(TimelapseFrames, OnlyTheChangedRectangleAndTheTimeOfWhatDidNotChange) {
  TestHost host;
  Device dev(kEdition12, host);
  std::vector<TimelapseFrame> frames;
  FrameSequence sequence(kEdition12, EditionPalette(dev), kRaw,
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
  EXPECT_EQ(frames[0].transparent, -1);
  EXPECT_EQ(frames[0].centiseconds, 5);
  EXPECT_EQ(std::vector<int>({frames[1].left, frames[1].top, frames[1].width, frames[1].height}),
            std::vector<int>({10, 20, 21, 6}));
  EXPECT_EQ(frames[1].pixels.front(), 4);
  EXPECT_EQ(frames[1].pixels.back(), 5);
  // The lowest colour number the changed pixels do not use: 0, which the rest then are.
  EXPECT_EQ(frames[1].transparent, 0);
  EXPECT_EQ(std::count(frames[1].pixels.begin(), frames[1].pixels.end(), 0), 21 * 6 - 2);
  EXPECT_EQ(frames[1].centiseconds, kLongestFrameCentiseconds);
  EXPECT_EQ(frames[2].width * frames[2].height, 1);
  EXPECT_EQ(frames[2].centiseconds, 5 + 70 * 1000 - kLongestFrameCentiseconds);
}

// Random boxes and dots on the screen, looked at now and then and written as a GIF: decoded frame
// by frame, each step is exactly the screen it looked at, in the image's shape; in TINT13 a
// frame whose changes use every colour number has none free, and gives every pixel.
TEST(TimelapseFrames, TheTransparentFramesCompositeToEveryScreen) {
  const struct {
    const EditionProfile& edition;
    bool shown;
  } cases[] = {{kEdition12, false},
               {kEdition12, true},
               {kEdition9, true},
               {kEdition13, true},
               {kEdition13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edition.deliverableName);
    SCOPED_TRACE(c.shown);
    ScratchDirectory scratch("tintwell-timelapse");
    TestHost host;
    Device dev(c.edition, host);
    const std::vector<Rgb> palette = EditionPalette(dev);
    const TimelapseOptions options{0, false, c.shown};
    const ImageSize size = TimelapseImageSize(c.edition, c.shown);
    TimelapseGif file;
    std::string error;
    ASSERT_TRUE(OpenTimelapseGif(file, "steps.gif", size, palette, error)) << error;
    std::vector<TimelapseFrame> frames;
    FrameSequence sequence(c.edition, palette, options, [&](const TimelapseFrame& frame) {
      frames.push_back(frame);
      PutGifFrame(file, frame);
    });
    std::vector<std::vector<uint8_t>> expected;
    uint32_t seed = 12345;
    const auto next = [&](int below) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    for (int look = 0; look < 40; ++look) {
      if ((look == 19 || look == 20) && c.edition.colours == 256) {
        // Every colour number, each pixel changed from the look before.
        for (int i = 0; i < 256; ++i)
          PutPixel(dev, i % 100, 50 + i / 100, static_cast<uint8_t>((i + look) % 256));
      } else if (look % 7 != 3) {  // now and then nothing changes
        const int x = next(c.edition.width - 40), y = next(c.edition.height - 30);
        FillBox(dev, x, y, x + next(40), y + next(30), next(c.edition.colours));
        PutPixel(dev, next(c.edition.width), next(c.edition.height),
                 static_cast<uint8_t>(next(c.edition.colours)));
      }
      AddTimelapseScreen(sequence, dev.pixels, PointerAt{}, 5);
      std::vector<uint8_t> image(static_cast<size_t>(size.width) * size.height);
      for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
          image[static_cast<size_t>(y) * size.width + x] =
              dev.pixels[static_cast<size_t>(y * c.edition.height / size.height) * c.edition.width +
                         static_cast<size_t>(x * c.edition.width / size.width)];
      if (expected.empty() || expected.back() != image) expected.push_back(image);
    }
    FinishTimelapse(sequence);
    ASSERT_TRUE(PlaceTimelapseGif(file, "steps.gif", error)) << error;
    const GifRead gif = Read("steps.gif", true);
    ASSERT_EQ(gif.steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(gif.steps[i], expected[i]) << i;
    // A frame with pixels that stay as they were and no transparent colour: one that has no
    // colour number free.
    int transparent = 0, whole = 0;
    for (size_t i = 1; i < gif.frames.size(); ++i) {
      const GifFrameRead& f = gif.frames[i];
      EXPECT_TRUE(f.tight) << i;
      transparent += f.usesTransparent;
      bool stays = false;
      for (int y = f.top; y < f.top + f.height && !stays; ++y)
        for (int x = f.left; x < f.left + f.width && !stays; ++x) {
          const size_t at = static_cast<size_t>(y) * gif.width + x;
          stays = gif.steps[i][at] == gif.steps[i - 1][at];
        }
      whole += stays && frames[i].transparent < 0;
    }
    EXPECT_GT(transparent, 0) << "the frames with a colour number free leave pixels transparent";
    EXPECT_EQ(whole > 0, c.edition.colours == 256) << "no colour number free only in TINT13";
  }
}

// The plan alone, from the ticks at which the screen changed: the work at real time or sped up
// to the length asked for, each pause at most half a second, all of them together a quarter of
// the work or 5 seconds at the most, and the end held 3 seconds.
TEST(TimelapsePlan, TheWorkSetsTheTimeAndPausesAreShort) {
  const auto every = [](long from, long to, long step) {
    std::vector<long> ticks;
    for (long t = from; t <= to; t += step) ticks.push_back(t);
    return ticks;
  };
  const auto join = [](std::vector<long> a, const std::vector<long>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const struct {
    const char* what;
    std::vector<long> changes;
    long end;
    int seconds;
    int total;  // the frames' time but the last's: the work and the pauses
  } cases[] = {
      {"a stroke of 3 s, then an hour's rest", every(1000, 4000, 50), 3600000, 0, 310 + 45},
      {"two strokes an hour apart", join(every(50, 2000, 50), every(3602000, 3604000, 50)), 3610000,
       0, 410 + 45},
      {"an hour of work, sped up to 20 s", every(50, 3600000, 50), 3600000, 0, 2000},
      {"ten minutes asked to take 60 s", every(50, 600000, 50), 600000, 60, 6000},
      {"a thousand pauses share 5 s", every(50, 1000000, 1000), 1000000, 0, 2000 + 500},
      {"nothing at all", {}, 100000, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PlannedFrame> plan = PlanTimelapse(0, c.end, c.changes, 50, c.seconds);
    ASSERT_FALSE(plan.empty());
    EXPECT_EQ(plan.back(), (PlannedFrame{c.end, kTimelapseLastFrameCentiseconds}));
    EXPECT_EQ(plan.front().tick, 0);
    int total = 0;
    for (size_t i = 0; i + 1 < plan.size(); ++i) {
      EXPECT_LT(plan[i].tick, plan[i + 1].tick);
      EXPECT_LE(plan[i].centiseconds, kTimelapsePauseCentiseconds);
      EXPECT_EQ(plan[i].centiseconds % kTimelapseFrameCentiseconds, 0);
      total += plan[i].centiseconds;
    }
    EXPECT_NEAR(total, c.total, 10);
  }
}

// Ctrl+F6's writing, stopped (the window closing, a signal): nothing is written or left.
TEST(TimelapseOfHistory, AStoppedTimelapseLeavesNothing) {
  ScratchDirectory scratch("tintwell-timelapse");
  TestHost host;
  Device dev(kEdition12, host);
  ScreenHistory history(50);
  for (long tick = 0; tick < 5000; tick += 50) {
    FillBox(dev, 0, 20, static_cast<int>(tick / 10), 40, 4);
    KeepScreen(history, dev, tick);
  }
  int asked = 0;
  std::string error;
  const ShotOutcome outcome = SaveTimelapseOfHistory(kEdition12, EditionPalette(dev), history, 5000,
                                                     {}, 1, error, [&] { return ++asked > 10; });
  EXPECT_FALSE(outcome.saved);
  EXPECT_EQ(asked, 11);
  EXPECT_TRUE(std::filesystem::is_empty(".")) << "a stopped timelapse left a file";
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
