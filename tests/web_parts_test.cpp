// The page host's pieces that need no browser: the keys its key-down events give, and the pace
// of its ticks against the page's clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "devices/device.h"
#include "hosts/web/browser_keys.h"
#include "hosts/web/tick_pacer.h"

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

struct UndoKeyCase {
  BrowserKeyDown down;
  std::optional<HostCommand> gives;
};

TEST(UndoKeyFromBrowser, CtrlZUndoesCtrlYAndCtrlShiftZRedo) {
  const UndoKeyCase cases[] = {
      {{"z", "KeyZ", true}, HostCommand::Undo},
      {{"Z", "KeyZ", true, false, false, true}, HostCommand::Redo},
      {{"y", "KeyY", true}, HostCommand::Redo},
      {{"Z", "KeyZ", true}, HostCommand::Undo},  // Caps Lock: still Ctrl+Z
      {{"\xd1\x8f", "KeyZ", true}, HostCommand::Undo},  // a layout whose letters are not Latin
      {{"Y", "KeyY", true, false, false, true}, std::nullopt},
      {{"z", "KeyZ"}, std::nullopt},
      {{"z", "KeyZ", true, true}, std::nullopt},
      {{"z", "KeyZ", false, false, true}, std::nullopt},
      {{"x", "KeyX", true}, std::nullopt},
  };
  for (const UndoKeyCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "key \"" << c.down.key << "\" ctrl " << c.down.ctrl
                                    << " alt " << c.down.alt << " meta " << c.down.meta
                                    << " shift " << c.down.shift);
    EXPECT_EQ(UndoKeyFromBrowser(c.down), c.gives);
  }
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
};

// Runs ticks that each take tickCostMs until the clock reaches endMs.
PacedRun RunFor(TickPacer& pacer, double& now, double endMs, double tickCostMs) {
  PacedRun run;
  double runningSince = now;
  while (now < endMs) {
    if (const std::optional<double> sleep = pacer.BeforeTick(now)) {
      run.longestRunMs = std::max(run.longestRunMs, now - runningSince);
      now += std::max(*sleep, kBrowserShortestDelayMs) + kTimerLateMs;
      ++run.yields;
      pacer.Resumed(now);
      runningSince = now;
    }
    ++run.ticks;
    now += tickCostMs;
  }
  run.longestRunMs = std::max(run.longestRunMs, now - runningSince);
  return run;
}

TEST(TickPacer, KeepsAThousandTicksASecondWakingAboutOnceAFrame) {
  TickPacer pacer;
  double now = 5000.0;
  const PacedRun run = RunFor(pacer, now, 6000.0, 0.01);
  // All but the ticks of the last burst, which the second's end cuts off.
  EXPECT_GE(run.ticks, 1000 - static_cast<long>(kBurstMs) - 2);
  EXPECT_LE(run.ticks, 1005);
  // The ticks of a frame's time run back to back: some sixty wake-ups, not a thousand.
  EXPECT_GE(run.yields, 55);
  EXPECT_LE(run.yields, 61);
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
  RunFor(pacer, now, 100.0, 0.01);
  now += 400.0;  // one long step: a fill, a busy machine
  // The ticks that fell due meanwhile are not raced through: within 50 ms the run keeps the
  // pace again.
  const PacedRun after = RunFor(pacer, now, now + 100.0, 0.01);
  EXPECT_GE(after.ticks, 80);
  EXPECT_LE(after.ticks, 100 + static_cast<long>(kMostBehindMs) + 5);
}

}  // namespace
}  // namespace tw::web
