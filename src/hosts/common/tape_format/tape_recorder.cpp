// Writing the session as a tape. The recorder keeps the state the player will hold when it plays
// the tape back (its tick, its clock, its mouse) and writes a line only where that state would
// differ from what the program saw.
#include "hosts/common/tape_format/tape_recorder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <string_view>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/tape_format/tape_host_commands.h"
#include "hosts/common/tape_format/tape_words.h"

namespace tw {
namespace {

constexpr double kDay = 86400.0;

// The seconds as the player reads them back from a `clock` line.
double ReadBack(const std::string& seconds) {
  return ParseTapeSeconds(seconds).value_or(-1.0);
}

// Seconds for a `clock` line that the player reads back in the same step as `real`: the real
// reading where that works, otherwise a point well inside the step.
std::string ClockText(double real) {
  const long step = ClockStep(real);
  const double low = static_cast<double>(step) * kTimerTickSeconds;
  const double high = std::min(static_cast<double>(step + 1) * kTimerTickSeconds, kDay);
  char text[32];
  for (double seconds :
       {std::clamp(std::fmod(real, kDay), low + 2e-6, high - 2e-6), (low + high) / 2}) {
    std::snprintf(text, sizeof text, "%.6f", seconds);
    if (ClockStep(ReadBack(text)) == step) break;
  }
  return text;
}

}  // namespace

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

void TapeRecorder::RecordCommand(HostCommand command) {
  if (file && TapeWordOf(command)) tickCommands.push_back(command);
}

void TapeRecorder::RecordTick(const Device& dev, const std::vector<TapeKey>& keys) {
  if (!file) return;
  ++ticks;
  playerClock += kTickSeconds;  // as the player advances its clock at every tick
  std::string lines;
  char line[64];

  if (ticks == 1 || ClockStep(playerClock) != ClockStep(dev.clockSeconds)) {
    const std::string seconds = ClockText(dev.clockSeconds);
    lines += "clock " + seconds + "\n";
    playerClock = ReadBack(seconds);
  }

  // The position the program reads: in the 320-column edition the driver's 0..639 halved, a
  // half going to the even neighbour, which the player's doubled column gives back. The driver's
  // 639 halves to 320, one past the screen, and is written as 319.
  const int x = std::clamp(ColumnFromDriverX(*edition, dev.mouse.rawX), 0, edition->width - 1);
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

  // Within a tick the order of the commands and the keys does not matter: the program sees them
  // only after the tick, and both begin with the same checkpoint.
  for (HostCommand command : tickCommands) lines += std::string(*TapeWordOf(command)) + "\n";
  tickCommands.clear();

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
