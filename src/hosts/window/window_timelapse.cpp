// The window's kept session and its timelapse.
#include "hosts/window/window_timelapse.h"

#include <cstdio>

#include "devices/device.h"
#include "hosts/gif/gif_timelapse.h"

namespace tw::window {

void KeepSessionTick(KeptSession& kept, const Device& dev) {
  if (KeepsAt(kept.history, kept.tick)) KeepScreen(kept.history, dev, kept.tick);
  ++kept.tick;
}

std::string SaveKeptTimelapse(KeptSession& kept, const Device& dev) {
  KeepScreen(kept.history, dev, kept.tick);  // the last frame is the screen now
  std::string error;
  const ShotOutcome outcome =
      SaveTimelapseOfHistory(dev, kept.history, kept.tick, kept.options, kept.nextNumber, error);
  if (outcome.saved) {
    kept.nextNumber = outcome.number + 1;
    return "saved " + outcome.name;
  }
  const std::string message = "cannot save " + outcome.name + ": " + error;
  std::fprintf(stderr, "%s: %s\n", dev.edition.deliverableName, message.c_str());
  return message;
}

}  // namespace tw::window
