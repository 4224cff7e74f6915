// The tape player with a timelapse watching: a frame at each of the plan's ticks, the end screen
// last, written as they come.
#include "hosts/tape/tape_timelapse.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "devices/device.h"
#include "hosts/common/session/host_session.h"
#include "hosts/gif/gif_timelapse.h"
#include "hosts/tape/tape_parser.h"
#include "hosts/tape/tape_player.h"

namespace tw {
namespace {

constexpr int kCannotWrite = 2;

// The tick the run ends at when the program does not end by itself first: the first tick, then
// every wait.
long TicksOfTape(const std::vector<TapeLine>& lines) {
  long ticks = 1;
  for (const TapeLine& line : lines) {
    if (line.command == TapeCommand::Wait) ticks += line.ticks;
  }
  return ticks;
}

// The timelapse would take the place of the tape it is made from (the same name, another path to
// it or a hard link): the recorded session would be lost for its GIF.
bool IsTheTape(const std::string& tapePath, const std::string& gifPath) {
  struct stat tape, gif;
  return ::stat(tapePath.c_str(), &tape) == 0 && ::stat(gifPath.c_str(), &gif) == 0 &&
         tape.st_dev == gif.st_dev && tape.st_ino == gif.st_ino;
}

}  // namespace

int PlayTapeToTimelapse(const EditionProfile& edition, const std::string& tapePath,
                        ProgramFn program, const std::string& gifPath,
                        const TimelapseOptions& options) {
  if (IsTheTape(tapePath, gifPath)) {
    std::fprintf(stderr, "%s: cannot write the timelapse %s: it is the tape being played\n",
                 edition.deliverableName, EscapedTapeText(gifPath).c_str());
    return kCannotWrite;
  }
  std::vector<TapeLine> lines;
  if (!ReadTape(edition, tapePath, lines)) return kCannotWrite;
  const TimelapsePlan plan = PlanTimelapse(1, TicksOfTape(lines), options.seconds);
  TimelapseGif file;
  std::optional<FrameSequence> sequence;
  long nextFrame = 0;
  std::string error;
  const auto cannotWrite = [&] {
    std::fprintf(stderr, "%s: cannot write the timelapse %s: %s\n", edition.deliverableName,
                 EscapedTapeText(gifPath).c_str(), error.c_str());
  };
  TickWatch watch;
  watch.atTick = [&](const Device& dev, long tick) {
    if (!sequence) {
      const std::vector<Rgb> palette = EditionPalette(dev);
      if (!OpenTimelapseGif(file, gifPath, TimelapseImageSize(edition, options.shown), palette,
                            error)) {
        cannotWrite();
        throw HostStop{kCannotWrite};  // before anything of the tape is played
      }
      sequence.emplace(edition, palette, options,
                       [&](const TimelapseFrame& frame) { PutGifFrame(file, frame); });
    }
    for (; nextFrame < plan.frames && SampleTick(plan, nextFrame) <= tick; ++nextFrame)
      AddTimelapseScreen(*sequence, dev.pixels, PointerOf(dev), kTimelapseFrameCentiseconds);
  };
  watch.atEnd = [&](const Device& dev, long) {
    if (!sequence) return;
    AddTimelapseScreen(*sequence, dev.pixels, PointerOf(dev), kTimelapseLastFrameCentiseconds);
    FinishTimelapse(*sequence);
  };
  const int status = PlayTapeLines(edition, tapePath, lines, program, 0, &watch);
  if (!sequence) return status;
  if (status > 128 || status == kUnsavedWorkLost) {
    // Stopped from outside (Ctrl+C, SIGTERM, SIGHUP): the GIF is not whole, and a file of that
    // name stays as it was.
    std::fprintf(stderr, "%s: the timelapse %s was not written: the run was stopped\n",
                 edition.deliverableName, EscapedTapeText(gifPath).c_str());
    return status;
  }
  if (!PlaceTimelapseGif(file, gifPath, error)) {
    cannotWrite();
    return status != 0 ? status : kCannotWrite;
  }
  return status;
}

}  // namespace tw
