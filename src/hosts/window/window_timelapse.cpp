// The window's kept session and its timelapse, written beside the program.
#include "hosts/window/window_timelapse.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/gif/gif_timelapse.h"

namespace tw::window {

KeptSession::~KeptSession() {
  // Members are destroyed in reverse order, so stopWriting would go before the future's own
  // destructor waits; waiting here keeps the thread's reference to it good.
  if (writing.valid()) writing.wait();
}

void KeepSessionTick(KeptSession& kept, const Device& dev) {
  // Tested before the count goes up, so the first call asks about tick 0.
  if (KeepsAt(kept.history, kept.tick)) KeepScreen(kept.history, dev, kept.tick);
  ++kept.tick;
}

std::string StartKeptTimelapse(KeptSession& kept, const Device& dev) {
  // The future stays valid after the thread is done, until WrittenKeptTimelapse collects the
  // result; so nextNumber is up to date before another starts.
  if (kept.writing.valid()) return "still writing the last timelapse";
  KeepScreen(kept.history, dev, kept.tick);  // the last frame is the screen now
  // The thread has copies of all it reads; the edition's profile never changes.
  kept.writing = std::async(
      std::launch::async,
      [&edition = dev.edition, palette = EditionPalette(dev), history = kept.history,
       end = kept.tick, options = kept.options, first = kept.nextNumber, &stop = kept.stopWriting] {
        std::string error;
        const ShotOutcome outcome = SaveTimelapseOfHistory(
            edition, palette, history, end, options, first, error, [&stop] { return stop.load(); });
        // Saved as number 3, the next try starts at 4; a failure hands back `first` unchanged.
        if (outcome.saved) return WrittenTimelapse{"saved " + outcome.name, outcome.number + 1};
        const std::string message = "cannot save " + outcome.name + ": " + error;
        std::fprintf(stderr, "%s: %s\n", edition.deliverableName, message.c_str());
        return WrittenTimelapse{message, first};
      });
  return "";
}

std::string WrittenKeptTimelapse(KeptSession& kept) {
  // A zero wait only polls, so the tick never blocks here.
  if (!kept.writing.valid() ||
      kept.writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return "";
  }
  // get() leaves the future invalid, so the notice comes once and a new timelapse may start.
  const WrittenTimelapse written = kept.writing.get();
  kept.nextNumber = written.nextNumber;
  return written.notice;
}

}  // namespace tw::window
