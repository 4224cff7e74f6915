// The tape player with a timelapse watching: the session kept as the window keeps it, then
// written as a GIF once the tape has played.
#include "hosts/tape/tape_timelapse.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "devices/device.h"
#include "hosts/common/session/end_signals.h"
#include "hosts/common/session/host_session.h"
#include "hosts/gif/gif_timelapse.h"
#include "hosts/tape/tape_parser.h"
#include "hosts/tape/tape_player.h"

namespace tw {
namespace {

constexpr int kCannotWrite = 2;

// The timelapse would take the place of the tape it is made from (the same name, another path to
// it or a hard link): the recorded session would be lost for its GIF.
bool IsTheTape(const std::string& tapePath, const std::string& gifPath) {
  struct stat tape, gif;
  return ::stat(tapePath.c_str(), &tape) == 0 && ::stat(gifPath.c_str(), &gif) == 0 &&
         tape.st_dev == gif.st_dev && tape.st_ino == gif.st_ino;
}

// Stopped from outside (Ctrl+C, SIGTERM, SIGHUP): the GIF is not whole, and a file of that name
// stays as it was.
int NotWritten(const EditionProfile& edition, const std::string& gifPath, int status) {
  std::fprintf(stderr, "%s: the timelapse %s was not written: the run was stopped\n",
               edition.deliverableName, EscapedTapeText(gifPath).c_str());
  return status;
}

// The frames of the kept session, once the tape has played; a signal meanwhile stops them. 0, or
// the signal's status.
int WriteFrames(FrameSequence& sequence, const ScreenHistory& history, long endTick) {
  CatchEndSignals();
  const bool whole =
      TimelapseOfHistory(sequence, history, endTick, [] { return PeekEndSignal() != 0; });
  const int signal = TakeEndSignal();
  ReleaseEndSignals();
  return whole ? 0 : 128 + signal;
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
  TimelapseGif file;
  std::optional<FrameSequence> sequence;
  ScreenHistory history(kTicksPerTimelapseFrameAtRealTime);
  long endTick = 0;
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
    if (history.startTick < 0 || KeepsAt(history, tick)) KeepScreen(history, dev, tick);
  };
  watch.atEnd = [&](const Device& dev, long tick) {
    if (!sequence) return;
    KeepScreen(history, dev, tick);  // the last frame is the screen at the end
    endTick = tick;
  };
  const int status = PlayTapeLines(edition, tapePath, lines, program, 0, &watch);
  if (!sequence) return status;
  if (status > 128 || status == kUnsavedWorkLost) return NotWritten(edition, gifPath, status);
  if (const int signal = WriteFrames(*sequence, history, endTick); signal != 0)
    return NotWritten(edition, gifPath, signal);
  if (!PlaceTimelapseGif(file, gifPath, error)) {
    cannotWrite();
    return status != 0 ? status : kCannotWrite;
  }
  return status;
}

}  // namespace tw
