// The page host's pieces that need no browser: the keys its key-down events give, the pace of
// its ticks against the page's clock, and a PNG the user opens made a picture file as the
// converter makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "convert/convert.h"
#include "devices/device.h"
#include "hosts/png/png_shot.h"
#include "hosts/web/browser_keys.h"
#include "hosts/web/opened_picture.h"
#include "hosts/web/screen_fit.h"
#include "hosts/web/tick_clock.h"
#include "hosts/web/tick_pacer.h"
#include "scratch_directory.h"
#include "test_host.h"

namespace tw::web {
namespace {

// ---- keys -----------------------------------------------------------------------------------

struct KeyCase {
  BrowserKeyDown down;
  std::optional<TapeKey> gives;
};

std::optional<TapeKey> Char(std::string c) {
  return TapeKey{0, std::move(c)};
}
std::optional<TapeKey> Extended(int scan) {
  return TapeKey{0, ExtendedKey(scan)};
}
std::optional<TapeKey> Function(int n) {
  return TapeKey{n, std::string()};
}
constexpr std::nullopt_t kNothing = std::nullopt;

TEST(KeyFromBrowser, GivesThePcKeysAndLeavesTheRestToTheBrowser) {
  const KeyCase cases[] = {
      // Function keys, whatever is held with them.
      {{"F1", "F1"}, Function(1)},
      {{"F5", "F5", true}, Function(5)},
      {{"F10", "F10"}, Function(10)},
      {{"F12", "F12", false, false, true}, Function(12)},
      {{"F13", "F13"}, kNothing},
      {{"F", "KeyF"}, Char("F")},
      // Enter, Escape, Backspace, Tab; the keypad's Enter is Enter too.
      {{"Enter", "Enter"}, Char("\r")},
      {{"Enter", "NumpadEnter"}, Char("\r")},
      {{"Enter", "Enter", true}, Char("\r")},
      {{"Escape", "Escape"}, Char("\x1b")},
      {{"Backspace", "Backspace"}, Char("\b")},
      {{"Tab", "Tab"}, Char("\t")},
      // The extended keys, from the keys themselves or the keypad without Num Lock.
      {{"ArrowUp", "ArrowUp"}, Extended(72)},
      {{"ArrowDown", "Numpad2"}, Extended(80)},
      {{"ArrowLeft", "ArrowLeft"}, Extended(75)},
      {{"ArrowRight", "Numpad6"}, Extended(77)},
      {{"Home", "Numpad7"}, Extended(71)},
      {{"End", "End"}, Extended(79)},
      {{"PageUp", "PageUp"}, Extended(73)},
      {{"PageDown", "Numpad3"}, Extended(81)},
      {{"Insert", "Numpad0"}, Extended(82)},
      {{"Delete", "NumpadDecimal"}, Extended(83)},
      {{"Clear", "Numpad5"}, Extended(76)},
      {{"ArrowLeft", "ArrowLeft", false, true}, Extended(75)},  // not the browser's Back
      // The keypad with Num Lock on: digits and the point.
      {{"8", "Numpad8"}, Char("8")},
      {{".", "NumpadDecimal"}, Char(".")},
      // Printable characters as the layout makes them.
      {{"a", "KeyA"}, Char("a")},
      {{"A", "KeyA"}, Char("A")},
      {{" ", "Space"}, Char(" ")},
      {{"~", "Backquote"}, Char("~")},
      {{"x", "KeyX", false, true}, Char("x")},
      {{"@", "KeyQ", true, true}, Char("@")},  // AltGr as Ctrl with Alt
      {{"\xc3\xa9", "Digit2"}, kNothing},      // é: not plain ASCII
      // Ctrl with a letter: the control character, also on layouts that are not Latin.
      {{"a", "KeyA", true}, Char("\x01")},
      {{"Z", "KeyZ", true}, Char("\x1a")},
      {{"\xd1\x84", "KeyA", true}, Char("\x01")},
      {{"1", "Digit1", true}, kNothing},
      // Ctrl+C and Ctrl+V are the browser's copy and paste, on any layout; with Shift they are
      // control characters again.
      {{"c", "KeyC", true}, kNothing},
      {{"V", "KeyV", true}, kNothing},
      {{"\xd1\x81", "KeyC", true}, kNothing},
      {{"C", "KeyC", true, false, false, true}, Char("\x03")},
      // Keys the program does not take.
      {{"a", "KeyA", false, false, true}, kNothing},
      {{"Shift", "ShiftLeft"}, kNothing},
      {{"Control", "ControlLeft", true}, kNothing},
      {{"Dead", "BracketLeft"}, kNothing},
      {{"Unidentified", ""}, kNothing},
      {{"NumLock", "NumLock"}, kNothing},
      {{"", ""}, kNothing},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key \"" << c.down.key << "\" code " << c.down.code << " ctrl " << c.down.ctrl
                 << " alt " << c.down.alt << " meta " << c.down.meta);
    const std::optional<TapeKey> got = KeyFromBrowser(c.down);
    ASSERT_EQ(got.has_value(), c.gives.has_value());
    if (!got) continue;
    EXPECT_EQ(got->functionKey, c.gives->functionKey);
    EXPECT_EQ(got->key, c.gives->key);
  }
}

struct HostKeyCase {
  BrowserKeyDown down;
  std::optional<HostCommand> gives;
};

TEST(HostKeyFromBrowser, PrintScreenAndCtrlF5TakeAScreenshotAltEnterFullScreen) {
  const HostKeyCase cases[] = {
      {{"PrintScreen", "PrintScreen"}, HostCommand::Screenshot},
      {{"F5", "F5", true}, HostCommand::Screenshot},
      {{"F5", "F5"}, std::nullopt},  // the program's Spray
      {{"F5", "F5", true, true}, std::nullopt},
      {{"Enter", "Enter", false, true}, HostCommand::ToggleFullscreen},
      {{"Enter", "NumpadEnter", false, true}, HostCommand::ToggleFullscreen},
      {{"Enter", "Enter"}, std::nullopt},
      {{"Enter", "Enter", true, true}, std::nullopt},
  };
  for (const HostKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl << " alt " << c.down.alt);
    EXPECT_EQ(HostKeyFromBrowser(c.down), c.gives);
  }
}

struct UndoKeyCase {
  BrowserKeyDown down;
  std::optional<HostCommand> gives;
};

TEST(UndoKeyFromBrowser, CtrlZUndoesCtrlYAndCtrlShiftZRedo) {
  const UndoKeyCase cases[] = {
      {{"z", "KeyZ", true}, HostCommand::Undo},
      {{"Z", "KeyZ", true, false, false, true}, HostCommand::Redo},
      {{"y", "KeyY", true}, HostCommand::Redo},
      {{"Z", "KeyZ", true}, HostCommand::Undo},         // Caps Lock: still Ctrl+Z
      {{"\xd1\x8f", "KeyZ", true}, HostCommand::Undo},  // a layout whose letters are not Latin
      {{"Y", "KeyY", true, false, false, true}, std::nullopt},
      {{"z", "KeyZ"}, std::nullopt},
      {{"z", "KeyZ", true, true}, std::nullopt},
      {{"z", "KeyZ", false, false, true}, std::nullopt},
      {{"x", "KeyX", true}, std::nullopt},
  };
  for (const UndoKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl << " alt " << c.down.alt
                 << " meta " << c.down.meta << " shift " << c.down.shift);
    EXPECT_EQ(UndoKeyFromBrowser(c.down), c.gives);
  }
}

// ---- the screen's size on the page ----------------------------------------------------------

struct FitCase {
  const EditionProfile* edition;
  int roomW, roomH;
  bool wholeOnly;
  Shown shown, frame;
};

TEST(FitScreen, AWholeFactorWhereItFillsTheRoomOtherwiseTheNextOneSmoothedDown) {
  const FitCase cases[] = {
      // 2x fills 91% of the 1400 x 1050 that fits: whole pixels.
      {&kEdition12, 1400, 1066, false, {1280, 960}, {1280, 960}},
      // A phone, 390 CSS pixels at 3: 1x is 55% of the width; made at 2x, shown at 1170.
      {&kEdition12, 1170, 1500, false, {1170, 877}, {1280, 960}},
      {&kEdition13, 1170, 1500, false, {1170, 877}, {1280, 960}},
      {&kEdition9, 1170, 1500, false, {1170, 877}, {1280, 960}},
      // A laptop's 734 rows: 1x is 65% of the height; made at 2x, shown 978 x 733.
      {&kEdition12, 1366, 734, false, {978, 733}, {1280, 960}},
      // The same with whole factors only.
      {&kEdition12, 1366, 734, true, {640, 480}, {640, 480}},
      // A room smaller than 1x: made at 1x and shown smaller.
      {&kEdition12, 400, 400, false, {400, 300}, {640, 480}},
      // Exactly a whole factor.
      {&kEdition13, 960, 720, false, {960, 720}, {960, 720}},
  };
  for (const FitCase& c : cases) {
    const ScreenFit fit = FitScreen(*c.edition, c.roomW, c.roomH, c.wholeOnly);
    SCOPED_TRACE(std::string(c.edition->deliverableName) + " in " + std::to_string(c.roomW) + "x" +
                 std::to_string(c.roomH));
    EXPECT_EQ(fit.place.size.width, c.shown.width);
    EXPECT_EQ(fit.place.size.height, c.shown.height);
    EXPECT_EQ(fit.frame.width, c.frame.width);
    EXPECT_EQ(fit.frame.height, c.frame.height);
    // Centred, and inside the room unless whole factors only keep it larger.
    EXPECT_EQ(fit.place.x, (c.roomW - c.shown.width) / 2);
    EXPECT_EQ(fit.place.y, (c.roomH - c.shown.height) / 2);
    // Smoothed one step at most: the frame is the smallest whole factor that covers the shown size.
    const int perPixel = fit.frame.width / c.edition->width;
    EXPECT_GE(fit.frame.width, fit.place.size.width);
    if (perPixel > 1) {
      EXPECT_LT((perPixel - 1) * c.edition->width, fit.place.size.width);
    }
  }
}

// A mouse position on the shown screen maps to the screen pixel under it, at any shown size.
TEST(FitScreen, ThePointerMapsThroughTheShownSize) {
  const ScreenFit fit = FitScreen(kEdition12, 1170, 1500, false);
  int rawX = 0, rawY = 0;
  const double perPixel = 1170.0 / 640.0;
  WindowToDriver(kEdition12, fit.place, fit.place.x + (321.5 * perPixel),
                 fit.place.y + (222.5 * fit.place.size.height / 480.0), rawX, rawY);
  EXPECT_EQ(rawX, 321);
  EXPECT_EQ(rawY, 222);
}

// ---- the pace -------------------------------------------------------------------------------

// A page whose timers fire a little late, and never sooner than the browser's shortest nested
// delay.
constexpr double kBrowserShortestDelayMs = 4.0;
constexpr double kTimerLateMs = 0.3;

struct PacedRun {
  long ticks = 0;
  long yields = 0;
  double longestRunMs = 0.0;  // the longest stretch without a yield
  double firstWakeMs = -1.0;  // when the first yield ended
};

// Input from firstMs on, every everyMs; and whether the screen shown changes at every yield (a
// program that draws by itself), as the host tells the pacer.
struct Input {
  double firstMs = 1e300;  // none
  double everyMs = 1e300;
  bool screenChanges = false;
};

// Runs ticks that each take tickCostMs until the clock reaches endMs. Input ends the wait of a
// quiet page, as the page host does.
PacedRun RunFor(TickPacer& pacer, double& now, double endMs, double tickCostMs, Input input = {}) {
  PacedRun run;
  double runningSince = now;
  double nextInput = input.firstMs;
  const double inputEveryMs = input.everyMs;
  const auto takeInput = [&] {
    while (nextInput <= now) {
      pacer.InputCame(nextInput);
      nextInput += inputEveryMs;
    }
  };
  while (now < endMs) {
    takeInput();
    if (const std::optional<double> sleep = pacer.BeforeTick(now)) {
      if (input.screenChanges) pacer.ScreenChanged(now);
      run.longestRunMs = std::max(run.longestRunMs, now - runningSince);
      double wake = now + std::max(*sleep, kBrowserShortestDelayMs) + kTimerLateMs;
      if (pacer.Quiet(now) && nextInput < wake) wake = std::max(nextInput, now) + kTimerLateMs;
      now = wake;
      if (run.yields++ == 0) run.firstWakeMs = now;
      pacer.Resumed(now);
      runningSince = now;
      takeInput();
    }
    ++run.ticks;
    now += tickCostMs;
  }
  run.longestRunMs = std::max(run.longestRunMs, now - runningSince);
  return run;
}

TEST(TickPacer, KeepsAThousandTicksASecondWakingAboutOnceAFrameWhileInputComes) {
  TickPacer pacer;
  double now = 5000.0;
  const PacedRun run = RunFor(pacer, now, 6000.0, 0.01, {now, 5.0});  // the mouse keeps moving
  // All but the ticks of the last burst, which the second's end cuts off.
  EXPECT_GE(run.ticks, 1000 - static_cast<long>(kBurstMs) - 2);
  EXPECT_LE(run.ticks, 1005);
  // The ticks of a frame's time run back to back: some sixty wake-ups, not a thousand.
  EXPECT_GE(run.yields, 55);
  EXPECT_LE(run.yields, 61);
}

TEST(TickPacer, AQuietPageKeepsAThousandTicksASecondWakingTenTimes) {
  TickPacer pacer;
  double now = 5000.0;
  pacer.InputCame(now);
  const PacedRun run = RunFor(pacer, now, 7000.0, 0.01, {.screenChanges = true});
  // The first quarter of a second in bursts of a frame, the rest in bursts of a tenth.
  EXPECT_GE(run.ticks, 2000 - static_cast<long>(kQuietBurstMs) - 2);
  EXPECT_LE(run.ticks, 2005);
  const long frames = static_cast<long>(kQuietAfterMs / kBurstMs);
  const long tenths = static_cast<long>((2000.0 - kQuietAfterMs) / kQuietBurstMs);
  EXPECT_GE(run.yields, frames + tenths - 2);
  EXPECT_LE(run.yields, frames + tenths + 2);
}

// A quiet page whose screen stays the same wakes four times a second once a second has gone by;
// a change of the screen makes the bursts a tenth again.
TEST(TickPacer, AStillPageWakesFourTimesASecondUntilItsScreenChanges) {
  TickPacer pacer;
  double now = 5000.0;
  pacer.InputCame(now);
  pacer.ScreenChanged(now);
  const PacedRun run = RunFor(pacer, now, 8000.0, 0.01);
  EXPECT_GE(run.ticks, 3000 - static_cast<long>(kStillBurstMs) - 2);
  EXPECT_LE(run.ticks, 3005);
  const long frames = static_cast<long>(kQuietAfterMs / kBurstMs);
  const long tenths = static_cast<long>((kStillAfterMs - kQuietAfterMs) / kQuietBurstMs);
  const long quarters = static_cast<long>((3000.0 - kStillAfterMs) / kStillBurstMs);
  EXPECT_GE(run.yields, frames + tenths + quarters - 2);
  EXPECT_LE(run.yields, frames + tenths + quarters + 2);
  ASSERT_TRUE(pacer.Still(now));
  pacer.ScreenChanged(now);
  EXPECT_FALSE(pacer.Still(now));
  const PacedRun after = RunFor(pacer, now, now + 500.0, 0.01);
  EXPECT_GE(after.yields, static_cast<long>(500.0 / kQuietBurstMs) - 1);
}

TEST(TickPacer, InputEndsAQuietWaitAndTheBurstsAreShortAgain) {
  TickPacer pacer;
  double now = 0.0;
  RunFor(pacer, now, 1000.0, 0.01);
  ASSERT_TRUE(pacer.Quiet(now));
  // A key 30 ms into a wait of a tenth of a second: the wait ends there, the 30 ticks that fell
  // due run back to back, and the next wait is a frame's at most.
  const double keyAt = now + 30.0;
  const PacedRun run = RunFor(pacer, now, keyAt + 100.0, 0.01, {keyAt});
  EXPECT_LE(run.firstWakeMs, keyAt + 1.0);
  EXPECT_FALSE(pacer.Quiet(now));
  EXPECT_GE(run.ticks, 125);
  EXPECT_GE(run.yields, 1 + static_cast<long>(100.0 / kBurstMs) - 1);
}

TEST(TickPacer, AProgramBehindTheClockStillYieldsEverySixteenMilliseconds) {
  TickPacer pacer;
  double now = 0.0;
  const PacedRun run = RunFor(pacer, now, 1000.0, 3.0);  // every tick takes three milliseconds
  EXPECT_LE(run.longestRunMs, kLongestRunMs + 3.0);
  EXPECT_GE(run.yields, 1000 / (16 + 3 + 5));  // each run, then the shortest delay
}

TEST(TickPacer, ARunFarBehindStartsCountingAgainFromNow) {
  TickPacer pacer;
  double now = 0.0;
  RunFor(pacer, now, 100.0, 0.01, {now, 5.0});
  now += 400.0;  // one long step: a fill, a busy machine
  // The ticks that fell due meanwhile are not raced through: within a burst and a bit the run
  // keeps the pace again.
  const PacedRun after = RunFor(pacer, now, now + 100.0, 0.01, {now, 5.0});
  EXPECT_GE(after.ticks, 80);
  EXPECT_LE(after.ticks, 100 + static_cast<long>(kMostBehindMs) + 5);
}

// The program's clock at a tick: the system's seconds since midnight, counted on by the page's
// clock between its looks, and from 0 again past midnight.
TEST(TickClock, CountsOnFromTheLastLookAndLooksAgainAFewTimesASecond) {
  TickClock clock;
  EXPECT_TRUE(clock.Due(5000.0));  // never looked yet
  clock.Sync(5000.0, 3600.25);
  EXPECT_DOUBLE_EQ(clock.SecondsAt(5000.0), 3600.25);
  EXPECT_FALSE(clock.Due(5000.0 + kTickClockSyncMs - 1.0));
  EXPECT_DOUBLE_EQ(clock.SecondsAt(5000.0 + 120.0), 3600.37);
  EXPECT_TRUE(clock.Due(5000.0 + kTickClockSyncMs));
  EXPECT_TRUE(clock.Due(4999.0));  // a page clock that went back is looked past
}

TEST(TickClock, PastMidnightCountsFromNoughtAgain) {
  TickClock clock;
  clock.Sync(0.0, 86399.9);
  EXPECT_NEAR(clock.SecondsAt(50.0), 86399.95, 1e-9);
  EXPECT_NEAR(clock.SecondsAt(200.0), 0.1, 1e-9);
}

// ---- an opened picture ----------------------------------------------------------------------

struct OpenedCase {
  const EditionProfile* edition;
  int width, height;
  bool ownPalette;  // the image's palette is the edition's
};

OpenedImage Sized(int width, int height) {
  OpenedImage image;
  image.width = width;
  image.height = height;
  return image;
}

// A palette image with every colour of its palette scattered over it, a third of it colour 0.
OpenedImage PaletteImage(const OpenedCase& c) {
  TestHost host;
  Device dev(*c.edition, host);
  OpenedImage image = Sized(c.width, c.height);
  image.palette = EditionPalette(dev);
  if (!c.ownPalette) {
    for (size_t i = 0; i < image.palette.size(); ++i)  // colours between the edition's
      image.palette[i] = {static_cast<uint8_t>(i * 37 % 256), static_cast<uint8_t>(i * 11 % 256),
                          static_cast<uint8_t>(255 - i * 5 % 256)};
  }
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      image.indices.push_back(static_cast<uint8_t>(
          (x * 5 + y * 3) % 3 == 0 ? 0 : (x + 7 * y) % static_cast<int>(image.palette.size())));
  return image;
}

TEST(PictureFileFromImage, IsWhatTheConverterWritesForThePng) {
  const OpenedCase cases[] = {
      {&kEdition12, 640, 480, true},
      {&kEdition13, 320, 200, true},  // the blacks numbered 16 and 248..255 keep their numbers
      {&kEdition13, 200, 150, false},
      {&kEdition9, 100, 60, false},
  };
  ScratchDirectory scratch("tintwell-opened-picture");
  for (const OpenedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.edition->titleLine << " " << c.width << "x" << c.height
                                    << " own palette " << c.ownPalette);
    OpenedImage image = PaletteImage(c);
    std::string error;
    ASSERT_TRUE(WriteIndexedPng("in.png", {c.width, c.height, image.indices, image.palette}, error))
        << error;
    const ConvertRun run =
        RunConvert({"in.png", "OUT.SSF", "--edition", std::to_string(c.edition->mode)});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string converted = ReadFileBytes("OUT.SSF");
    ASSERT_GT(converted.size(), 1000u);

    std::string text;
    image.indexed = true;
    ASSERT_TRUE(PictureFileFromImage(*c.edition, image, text, error)) << error;
    EXPECT_TRUE(text == converted) << "from the palette image";
    // The same image as colours, as the page has it from an image without a palette of the
    // edition's: the nearest colours, as the converter takes them from any other palette.
    if (!c.ownPalette) {
      OpenedImage colours = Sized(c.width, c.height);
      for (uint8_t index : image.indices) colours.pixels.push_back(image.palette[index]);
      ASSERT_TRUE(PictureFileFromImage(*c.edition, colours, text, error)) << error;
      EXPECT_TRUE(text == converted) << "from the colours";
    }
  }
}

TEST(PictureFileFromImage, RefusesAnImageLargerThanTheScreenOrShortOfPixels) {
  std::string text, error;
  OpenedImage wide = Sized(641, 10);
  wide.pixels.resize(6410);
  EXPECT_FALSE(PictureFileFromImage(kEdition9, wide, text, error));
  EXPECT_EQ(error, "it is 641 x 10, larger than the 640 x 350 screen of Tintwell 9");
  OpenedImage tall = Sized(10, 201);
  tall.pixels.resize(2010);
  EXPECT_FALSE(PictureFileFromImage(kEdition13, tall, text, error));
  OpenedImage shortOfPixels = Sized(10, 10);
  shortOfPixels.pixels.resize(99);
  EXPECT_FALSE(PictureFileFromImage(kEdition12, shortOfPixels, text, error));
  EXPECT_EQ(error, "its pixels do not match its size");
  EXPECT_EQ(text, "");
}

TEST(MakeRoomForOpenedImage, TakesOnlySizesThatAgreeSoThePageCopiesNoMoreThanThereIsRoomFor) {
  const std::string palette = "its palette is damaged", pixels = "its pixels do not match its size";
  struct Case {
    OpenedImageSizes sizes;
    std::string refused;  // empty when taken
  };
  const Case cases[] = {
      {{4, 2, 8, 12}, ""},       // a palette image of 4 colours
      {{4, 2, 8, 768}, ""},      // 256 colours
      {{4, 2, 24, -1}, ""},      // colours, three bytes a pixel
      {{4, 2, 8, 13}, palette},  // a palette of 13 bytes: one past its fourth colour
      {{4, 2, 8, 14}, palette},
      {{4, 2, 8, 0}, palette},
      {{4, 2, 8, 771}, palette},  // 257 colours
      {{4, 2, 9, 12}, pixels},    // more data than pixels
      {{4, 2, 23, -1}, pixels},
      {{4, 2, 8, -1}, pixels},  // one byte a pixel without a palette
      {{0, 2, 0, -1}, pixels},
      {{-4, -2, 24, -1}, pixels},
      {{65536, 65536, 0, -1},
       "it is 65536 x 65536, larger than the 640 x 480 screen of Tintwell 12"},
      {{kLargestOpenedSide + 1, 1, 3 * (kLargestOpenedSide + 1), -1},
       "it is 4097 x 1, larger than the 640 x 480 screen of Tintwell 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sizes.width << "x" << c.sizes.height << " data "
                                    << c.sizes.dataBytes << " palette " << c.sizes.paletteBytes);
    OpenedImage image;
    const bool taken = MakeRoomForOpenedImage(c.sizes, image);
    const size_t data = image.indexed ? image.indices.size() : 3 * image.pixels.size();
    if (taken) {
      EXPECT_EQ(data, static_cast<size_t>(c.sizes.dataBytes));
      EXPECT_EQ(3 * image.palette.size(), static_cast<size_t>(std::max(c.sizes.paletteBytes, 0)));
    }
    // Whatever was refused is refused again, with its reason, and never drawn.
    std::string text, error;
    const bool made = PictureFileFromImage(kEdition12, image, text, error);
    if (c.refused.empty()) {
      EXPECT_TRUE(taken);
      EXPECT_TRUE(made) << error;
    } else {
      EXPECT_FALSE(taken);
      EXPECT_FALSE(made);
      EXPECT_EQ(error, c.refused);
    }
  }
}

}  // namespace
}  // namespace tw::web
