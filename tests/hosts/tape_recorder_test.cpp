// Recording a session as a tape: scripted sessions run under a host that feeds them tick by tick
// and records them, then the tape is played back and must end on the same screen, byte for byte.
#include "hosts/common/tape_format/tape_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/tape_format/tape_host_commands.h"
#include "hosts/png/png_shot.h"
#include "hosts/tape/tape_player.h"
#include "scratch_directory.h"
#include "shell/program.h"

namespace tw {
namespace {

// ---- key names ----------------------------------------------------------------------------------

TEST(TapeKeyName, EveryTapeKeyNameComesBackFromTheKeyItStandsFor) {
  std::vector<std::string> names = {"Esc",  "Enter", "Backspace", "Tab", "Space", "Up",   "Down",
                                    "Left", "Right", "Home",      "End", "PgUp",  "PgDn", "Ins",
                                    "Del",  "a",     "Z",         "0",   "#",     "~",    "!"};
  for (int f = 1; f <= 12; ++f) names.push_back("F" + std::to_string(f));
  for (const std::string& name : names) {
    std::optional<TapeKey> key = KeyFromName(name);
    ASSERT_TRUE(key) << name;
    EXPECT_EQ(TapeKeyName(*key), name);
  }
}

TEST(TapeKeyName, KeysWithoutATapeNameHaveNone) {
  const std::vector<TapeKey> keys = {
      {0, ExtendedKey(76)},  // keypad 5 with Num Lock off
      {0, ExtendedKey(59)},  // F1's code in the buffer, not the key itself
      {0, "\x01"},           // Ctrl+A
      {0, "\x7f"},          {0, ""}, {0, "ab"}, {13, ""},
  };
  for (const TapeKey& key : keys) EXPECT_FALSE(TapeKeyName(key)) << key.functionKey;
}

// ---- scripted sessions --------------------------------------------------------------------------

// Input that arrives at one tick. A raw x below 0 leaves the mouse as it is.
struct Input {
  long tick;
  int rawX = -1, rawY = 0, buttons = 0;
  std::vector<TapeKey> keys{};
  std::vector<HostCommand> commands{};  // after the keys, as Ctrl+Z and Ctrl+Y in the window
};

TapeKey K(const std::string& key) {
  return TapeKey{0, key};
}
TapeKey F(int n) {
  return TapeKey{n, ""};
}

using ClockFn = double (*)(long tick);

// The player's own pace: only the first tick needs a clock line.
double SteadyClock(long tick) {
  return 5000.0 + kTickSeconds * static_cast<double>(tick);
}

// Slow, then fast across midnight, then falling behind by 50 ms a tick.
double JumpyClock(long tick) {
  const auto t = static_cast<double>(tick);
  if (tick < 150) return 43199.95 + 0.00087 * t;
  if (tick < 400) return std::fmod(86399.8 + 0.0013 * (t - 150), 86400.0);
  return 7.0 + 0.05 * (t - 400);
}

// Feeds the script like the window does (the keys and the host commands in order, then the
// mouse, then the clock) with a host session of its own, and records each tick. At closeAt the
// window is closed.
struct ScriptHost : Host {
  TapeRecorder& recorder;
  const std::vector<Input>& script;
  ClockFn clock;
  long closeAt;
  HostSession session;
  long tick = 0;
  size_t next = 0;

  ScriptHost(TapeRecorder& r, const std::vector<Input>& s, ClockFn c, long close,
             const EditionProfile& edition)
      : recorder(r), script(s), clock(c), closeAt(close), session(edition) {}

  void Press(Device& dev, const TapeKey& key, std::vector<TapeKey>& keys) {
    SessionPress(session, dev, key);
    keys.push_back(key);
  }

  void Tick(Device& dev) override {
    ++tick;
    if (tick == closeAt) throw HostStop{0};
    SessionTick(session, dev);
    std::vector<TapeKey> keys;
    if (next < script.size() && script[next].tick == tick) {
      const Input& in = script[next++];
      for (const TapeKey& key : in.keys) Press(dev, key, keys);
      for (HostCommand command : in.commands) {
        if (RunHostCommand(session, dev, command)) {
          recorder.RecordCommand(command);
        } else {
          Press(dev, TapeKey{0, KeyOfCommand(command)}, keys);
        }
      }
      if (in.rawX >= 0) {
        SessionMouse(session, dev, in.rawX, in.rawY, in.buttons);
      }
    }
    SessionClock(session, dev, clock(tick));
    recorder.RecordTick(dev, keys);
  }
};

// After every look: a running hash of the look's number, the clock step, the mouse as the
// program reads it and the key, shown in row 0 a nibble a pixel; a dot at the mouse in the
// buttons' colour. F2 is trapped and counts in the hash too; "q" ends the program.
void Tracer(Device& dev) {
  uint32_t hash = 2166136261u;
  auto mix = [&hash](long value) {
    for (int i = 0; i < 4; ++i)
      hash = (hash ^ static_cast<uint32_t>((value >> (8 * i)) & 255)) * 16777619u;
  };
  TrapFunctionKey(dev, 2, [&mix] { mix(-2); });
  MouseStub stub;
  BuildMouseStub(stub);
  MouseCall(dev, stub, 3);
  for (long look = 1;; ++look) {
    const std::string key = ReadKey(dev);
    int16_t x = 0, y = 0, buttons = 0;
    MouseStatus(dev, stub, y, x, buttons);
    mix(look);
    mix(std::lround(Clock(dev) / kTimerTickSeconds));
    mix(x);
    mix(y);
    mix(buttons);
    for (char c : key) mix(c);
    SetPixel(dev, x, y, 1 + buttons);
    for (int i = 0; i < 8; ++i) PutPixel(dev, i, 0, static_cast<uint8_t>((hash >> (4 * i)) & 15));
    if (key == "q") return;
  }
}

struct Session {
  std::string tape;        // as recorded
  std::string windowShot;  // the screen at the end of the recorded run
  std::string replayShot;  // the screen at the end of the replay
  int replayStatus = -1;
  std::string replayErrors;
  std::vector<uint8_t> windowPixels;
};

// Records the scripted session into a tape, then plays it with a shot appended.
Session RecordAndReplay(const EditionProfile& edition, ProgramFn program,
                        const std::vector<Input>& script, ClockFn clock, long closeAt) {
  ScratchDirectory scratch("tape-recorder");
  Session out;
  {
    TapeRecorder recorder;
    std::string error;
    EXPECT_TRUE(recorder.Open("session.tape", edition, error)) << error;
    ScriptHost host(recorder, script, clock, closeAt, edition);
    Device dev(edition, host);
    try {
      program(dev);
    } catch (const HostStop&) {
    }
    recorder.Finish();
    EXPECT_TRUE(WriteScreenPng(dev, "window.png", error)) << error;
    out.windowPixels = dev.pixels;
  }
  out.tape = ReadFileBytes("session.tape");
  WriteFileBytes("session.tape", out.tape + "shot replay.png\n");
  ::testing::internal::CaptureStderr();
  out.replayStatus = PlayTape(edition, "session.tape", program);
  out.replayErrors = ::testing::internal::GetCapturedStderr();
  out.windowShot = ReadFileBytes("window.png");
  out.replayShot = ReadFileBytes("replay.png");
  return out;
}

// The tape's lines that are not comments.
std::string Commands(const std::string& tape) {
  std::istringstream in(tape);
  std::string line, out;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] != '#') out += line + "\n";
  }
  return out;
}

int CountLines(const std::string& tape, const std::string& start) {
  std::istringstream in(tape);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) n += line.rfind(start, 0) == 0;
  return n;
}

TEST(TapeRecorder, WaitsPutEveryInputAtItsTickAndTheLastOneEndsTheReplayAtTheClosingTick) {
  const std::vector<Input> script = {
      {1, 10, 20, 0, {}},
      {2, -1, 0, 0, {K("a")}},
      {5, -1, 0, 0, {K("b"), F(3), K("\r")}},
      {6, 12, 20, 1, {}},
  };
  const Session s = RecordAndReplay(kEdition12, Tracer, script, SteadyClock, 9);
  EXPECT_EQ(Commands(s.tape),
            "clock 5000.001000\nmouse 10 20 0\n"
            "wait 1\nkey a\n"
            "wait 3\nkey b F3 Enter\n"
            "wait 1\nmouse 12 20 1\n"
            "wait 3\n");
  EXPECT_EQ(s.tape.rfind("# Tintwell 12 session recorded ", 0), 0u) << s.tape;
  EXPECT_EQ(s.replayStatus, 0) << s.replayErrors;
  EXPECT_EQ(s.replayShot, s.windowShot);
}

struct SessionCase {
  const char* what;
  const EditionProfile& edition;
  std::vector<Input> script;
  ClockFn clock;
  long closeAt;  // 0: the program ends by itself
};

TEST(TapeRecorder, ReplaysEndOnTheRecordedScreen) {
  const std::vector<Input> busy = {
      {1, 300, 200, 0, {}},
      {3, -1, 0, 0, {K("a"), K("b"), K("\r"), K(ExtendedKey(72))}},
      {4, 301, 200, 1, {}},
      {5, 301, 200, 0, {F(2), F(3), K(" ")}},
      {17, 0, 0, 4, {K("\x1b"), K("\b"), K("\t")}},
      {18, 639, 349, 3, {F(12), K(ExtendedKey(83))}},
      {140, 5, 7, 2, {K("#")}},
      {151, 5, 7, 0, {}},
      {420, 100, 100, 1, {K("~")}},
      {421, 101, 100, 1, {}},
      {422, 101, 100, 0, {}},
  };
  std::vector<Input> ending = busy;
  ending.push_back({430, -1, 0, 0, {K("z"), K("q"), K("y")}});
  // The 320-column edition's driver counts 0..639: odd raw columns halve to even ones.
  const std::vector<Input> odd13 = {
      {1, 1, 0, 0, {}},         {2, 3, 10, 1, {}},    {3, 5, 10, 0, {}},
      {7, 301, 199, 1, {}},     {8, 303, 199, 0, {}}, {9, 637, 50, 2, {K("x")}},
      {200, 638, 50, 0, {}},    {401, 2, 2, 1, {}},   {402, 7, 2, 1, {F(2)}},
      {403, 9, 2, 0, {K("q")}},
  };
  const SessionCase cases[] = {
      {"TINT12, window closed", kEdition12, busy, JumpyClock, 450},
      {"TINT12, the program ends by itself", kEdition12, ending, JumpyClock, 0},
      {"TINT12, the program ends at the first tick after the last input",
       kEdition12,
       {{3, 1, 1, 0, {K("q")}}},
       SteadyClock,
       0},
      {"TINT9, window closed", kEdition9, busy, JumpyClock, 450},
      {"TINT13, odd raw columns, window closed", kEdition13, odd13, JumpyClock, 450},
      {"TINT13, window closed at the tick after the last input",
       kEdition13,
       {{1, 9, 9, 1, {}}, {2, 11, 9, 0, {}}},
       JumpyClock,
       3},
  };
  for (const SessionCase& c : cases) {
    const Session s = RecordAndReplay(c.edition, Tracer, c.script, c.clock, c.closeAt);
    EXPECT_EQ(s.replayStatus, 0) << c.what << "\n" << s.replayErrors << s.tape;
    EXPECT_FALSE(s.windowShot.empty()) << c.what;
    EXPECT_EQ(s.replayShot, s.windowShot) << c.what << "\n" << s.tape;
  }
}

TEST(TapeRecorder, ClockLinesOnlyWhereThePlayersClockWouldReadOtherwise) {
  const std::vector<Input> quiet = {{1, 0, 0, 0, {}}};
  EXPECT_EQ(
      CountLines(RecordAndReplay(kEdition12, Tracer, quiet, SteadyClock, 2000).tape, "clock "), 1);
  const Session jumpy = RecordAndReplay(kEdition12, Tracer, quiet, JumpyClock, 2000);
  const int lines = CountLines(jumpy.tape, "clock ");
  EXPECT_GT(lines, 3);
  EXPECT_LT(lines, 1700);  // not at every tick: the steps are 55 ms long
  EXPECT_EQ(jumpy.replayShot, jumpy.windowShot);
}

TEST(TapeRecorder, TheRightmostDriverColumnOfTheNarrowScreenIsWrittenOnTheScreen) {
  const Session s =
      RecordAndReplay(kEdition13, Tracer, {{1, 639, 10, 1, {}}, {2, 0, 10, 0, {}}}, SteadyClock, 3);
  EXPECT_EQ(s.replayStatus, 0) << s.replayErrors;
  EXPECT_NE(s.tape.find("mouse 319 10 1\n"), std::string::npos) << s.tape;
}

TEST(TapeRecorder, KeysWithoutATapeNameAreSkippedAndCounted) {
  const std::vector<Input> script = {
      {1, 0, 0, 0, {K("a"), K(ExtendedKey(76)), K("\x01"), K("b")}},
  };
  const Session s = RecordAndReplay(kEdition12, Tracer, script, SteadyClock, 4);
  EXPECT_EQ(CountLines(s.tape, "# skipped a key with no tape name"), 2) << s.tape;
  EXPECT_NE(s.tape.find("\nkey a b\n"), std::string::npos) << s.tape;
  EXPECT_EQ(s.replayStatus, 0) << s.replayErrors;
}

TEST(TapeRecorder, ATapeThatCannotBeCreatedIsReported) {
  TapeRecorder recorder;
  std::string error;
  EXPECT_FALSE(recorder.Open("/nonexistent-folder/session.tape", kEdition12, error));
  EXPECT_FALSE(error.empty());
}

// ---- the program itself -------------------------------------------------------------------------

// New, a name, two pencil dots, then Spray held down while the pointer moves; Spray reseeds from
// the clock, so the spray lands only where the clock lines put it. In the 320-column edition the
// raw columns are odd.
std::vector<Input> PaintSession(int xScale, int newX, int newY) {
  return {
      {4, newX * xScale, newY, 1, {}},
      {5, newX * xScale, newY, 0, {}},
      {8, -1, 0, 0, {K("r"), K("e"), K("c"), K("\r")}},
      {11, 100 * xScale + xScale - 1, 100, 1, {}},
      {12, 100 * xScale + xScale - 1, 100, 0, {}},
      {15, 120 * xScale + xScale - 1, 150, 1, {}},
      {16, 120 * xScale + xScale - 1, 150, 0, {}},
      {21, -1, 0, 0, {F(5)}},
      {26, 150 * xScale + xScale - 1, 120, 1, {}},
      {61, 153 * xScale + xScale - 1, 122, 1, {}},
      {156, 160 * xScale + xScale - 1, 125, 1, {}},
      {431, 160 * xScale + xScale - 1, 125, 0, {}},
  };
}

TEST(TapeRecorder, ProgramSessionsWithPencilAndSprayReplayExactly) {
  struct ProgramCase {
    const EditionProfile& edition;
    int xScale, newX, newY;
  };
  for (const ProgramCase& c : {ProgramCase{kEdition12, 1, 310, 182}, {kEdition13, 2, 150, 66}}) {
    const Session s = RecordAndReplay(c.edition, RunProgram, PaintSession(c.xScale, c.newX, c.newY),
                                      JumpyClock, 450);
    // The session reached the editor: the first pencil dot is there.
    EXPECT_NE(s.windowPixels[100 * static_cast<size_t>(c.edition.width) + 100], 0)
        << c.edition.titleLine;
    EXPECT_EQ(s.replayStatus, 0) << c.edition.titleLine << "\n" << s.replayErrors;
    EXPECT_EQ(s.replayShot, s.windowShot) << c.edition.titleLine << "\n" << s.tape;
  }
}

TEST(TapeRecorder, ProgramSessionsWithUndoAndRedoReplayExactly) {
  using enum HostCommand;
  const Input undo{.tick = 0, .commands = {Undo}};
  const auto at = [](long tick, Input in) {
    in.tick = tick;
    return in;
  };
  const std::vector<Input> script = {
      {4, 310, 182, 1, {}},
      {5, 310, 182, 0, {}},
      {8, -1, 0, 0, {K("c"), K("a"), K("t"), K("\r")}},
      {11, 100, 100, 1, {}},
      {12, 100, 100, 0, {}},
      {15, 120, 150, 1, {}},
      {16, 120, 150, 0, {}},
      at(20, undo),
      {22, -1, 0, 0, {}, {Redo, Undo}},
      // a new dot drops the second one's redo
      {25, 140, 150, 1, {}},
      {26, 140, 150, 0, {}},
      {28, -1, 0, 0, {}, {Redo}},
      // the Text tool: Ctrl+Z in its line goes to the program
      {30, -1, 0, 0, {F(9)}},
      {33, 200, 300, 1, {}},
      {34, 200, 300, 0, {K("h")}},
      {36, -1, 0, 0, {K("i")}, {Undo}},
      {38, -1, 0, 0, {K("\r")}},
      at(41, undo),
      // Escape, New, and undo brings the picture back
      {44, -1, 0, 0, {K("\x1b")}},
      {48, 310, 182, 1, {}},
      {49, 310, 182, 0, {}},
      {52, -1, 0, 0, {K("d"), K("o"), K("g"), K("\r")}},
      at(56, undo),
      // one undo more takes the third dot back, and a press at the same tick draws a fourth
      {58, 160, 160, 1, {}, {Undo}},
      {59, 160, 160, 0, {}},
  };
  const Session s = RecordAndReplay(kEdition12, RunProgram, script, SteadyClock, 70);
  const auto pixel = [&s](int x, int y) { return s.windowPixels[y * 640 + x]; };
  EXPECT_EQ(pixel(100, 100), 1);
  EXPECT_EQ(pixel(120, 150), 0);
  EXPECT_EQ(pixel(140, 150), 0);
  EXPECT_EQ(pixel(160, 160), 1);
  // the undo in the Text tool's line is the key Ctrl+Z gives, which has no tape name
  EXPECT_EQ(CountLines(s.tape, "undo"), 5) << s.tape;
  EXPECT_EQ(CountLines(s.tape, "redo"), 2) << s.tape;
  EXPECT_EQ(CountLines(s.tape, "# skipped a key with no tape name"), 1) << s.tape;
  EXPECT_EQ(s.replayStatus, 0) << s.replayErrors;
  EXPECT_EQ(s.replayShot, s.windowShot) << s.tape;
}

TEST(TapeRecorder, WithoutItsClockLinesTheSprayLandsElsewhere) {
  const Session s =
      RecordAndReplay(kEdition12, RunProgram, PaintSession(1, 310, 182), JumpyClock, 450);
  ScratchDirectory scratch("tape-recorder");
  std::istringstream in(s.tape);
  std::string line, stripped;
  while (std::getline(in, line)) {
    if (line.rfind("clock ", 0) != 0) stripped += line + "\n";
  }
  WriteFileBytes("stripped.tape", stripped + "shot stripped.png\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PlayTape(kEdition12, "stripped.tape", RunProgram), 0);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(ReadFileBytes("stripped.png"), s.windowShot);
}

}  // namespace
}  // namespace tw
