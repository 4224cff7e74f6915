// Writing the session as a tape. The recorder keeps the state the player will hold when it plays
// the tape back (its tick, its clock, its mouse) and writes a line only where that state would
// differ from what the program saw.
#include "devices/tape_recorder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string_view>

#include "devices/device.h"

namespace tw {
namespace {

// The program's clock moves in steps of the PC timer's tick.
constexpr double kClockStep = 65536.0 / 1193182.0;
constexpr double kDay = 86400.0;

struct KeyName {
  std::string_view key;
  std::string_view name;
};

const std::array<KeyName, 15> kKeyNames{{
    {"\x1b", "Esc"},
    {"\r", "Enter"},
    {"\b", "Backspace"},
    {"\t", "Tab"},
    {" ", "Space"},
    {std::string_view("\0H", 2), "Up"},
    {std::string_view("\0P", 2), "Down"},
    {std::string_view("\0K", 2), "Left"},
    {std::string_view("\0M", 2), "Right"},
    {std::string_view("\0G", 2), "Home"},
    {std::string_view("\0O", 2), "End"},
    {std::string_view("\0I", 2), "PgUp"},
    {std::string_view("\0Q", 2), "PgDn"},
    {std::string_view("\0R", 2), "Ins"},
    {std::string_view("\0S", 2), "Del"},
}};

// The seconds as the player reads them back from a `clock` line.
double ReadBack(const std::string& seconds, const EditionProfile& edition) {
  const Tape tape = ParseTape("clock " + seconds + "\n", edition);
  return tape.error || tape.lines.empty() ? -1.0 : tape.lines[0].seconds;
}

// Seconds for a `clock` line that the player reads back in the same step as `real`: the real
// reading where that works, otherwise a point well inside the step.
std::string ClockText(double real, const EditionProfile& edition) {
  const long step = ClockStep(real);
  const double low = step * kClockStep;
  const double high = std::min((step + 1) * kClockStep, kDay);
  char text[32];
  for (double seconds :
       {std::clamp(std::fmod(real, kDay), low + 2e-6, high - 2e-6), (low + high) / 2}) {
    std::snprintf(text, sizeof text, "%.6f", seconds);
    if (ClockStep(ReadBack(text, edition)) == step) break;
  }
  return text;
}

}  // namespace

std::optional<std::string> TapeKeyName(const TapeKey& key) {
  if (key.functionKey >= 1 && key.functionKey <= 12) return "F" + std::to_string(key.functionKey);
  if (key.functionKey != 0) return std::nullopt;
  for (const KeyName& named : kKeyNames) {
    if (key.key == named.key) return std::string(named.name);
  }
  if (key.key.size() == 1 && key.key[0] > 32 && key.key[0] <= 126) return key.key;
  return std::nullopt;
}

long ClockStep(double seconds) {
  double t = std::fmod(seconds, kDay);
  if (t < 0) t += kDay;
  return static_cast<long>(std::floor(t / kClockStep));
}

TapeRecorder::~TapeRecorder() {
  if (file) std::fclose(file);
}

bool TapeRecorder::Open(const std::string& path, const EditionProfile& ed, std::string& error) {
  file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  edition = &ed;
  char date[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local)) std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(file, "# %s session recorded %s; replay it with --play\n", ed.titleLine, date);
  std::fflush(file);
  return true;
}

void TapeRecorder::RecordTick(const Device& dev, const std::vector<TapeKey>& keys) {
  if (!file) return;
  ++ticks;
  playerClock += 0.001;  // as the player advances its clock at every tick
  std::string lines;
  char line[64];

  if (ticks == 1 || ClockStep(playerClock) != ClockStep(dev.clockSeconds)) {
    const std::string seconds = ClockText(dev.clockSeconds, *edition);
    lines += "clock " + seconds + "\n";
    playerClock = ReadBack(seconds, *edition);
  }

  // The position the program reads: in the 320-column edition the driver's 0..639 halved, a
  // half going to the even neighbour, which the player's doubled column gives back. The driver's
  // 639 halves to 320, one past the screen, and is written as 319.
  int x = dev.mouse.rawX;
  if (edition->mouseXDivisor != 0.0f) {
    x = static_cast<int>(std::nearbyint(x / static_cast<double>(edition->mouseXDivisor)));
  }
  x = std::clamp(x, 0, edition->width - 1);
  const int y = std::clamp(dev.mouse.rawY, 0, edition->height - 1);
  const int buttons = dev.mouse.buttons & 7;
  if (!mouseWritten || x != mouseX || y != mouseY || buttons != mouseButtons) {
    std::snprintf(line, sizeof line, "mouse %d %d %d\n", x, y, buttons);
    lines += line;
    mouseX = x;
    mouseY = y;
    mouseButtons = buttons;
    mouseWritten = true;
  }

  std::string named;
  for (const TapeKey& key : keys) {
    if (std::optional<std::string> name = TapeKeyName(key)) {
      named += " " + *name;
    } else {
      lines += "# skipped a key with no tape name\n";
    }
  }
  if (!named.empty()) lines += "key" + named + "\n";

  if (lines.empty()) return;
  if (ticks > linesAtTick) {
    std::fprintf(file, "wait %ld\n", ticks - linesAtTick);
    linesAtTick = ticks;
  }
  std::fputs(lines.c_str(), file);
  std::fflush(file);
}

void TapeRecorder::Finish() {
  if (!file) return;
  // The replay stops at the tick after the last one recorded: where the window was closed, or
  // a tick the program that ended by itself never reaches.
  if (ticks + 1 > linesAtTick) std::fprintf(file, "wait %ld\n", ticks + 1 - linesAtTick);
  std::fclose(file);
  file = nullptr;
}

}  // namespace tw
