// The host side of a deliverable: reads the host options, builds the screen device on the
// window or on the tape player, and runs the program on it.
#pragma once

#include <string>

#include "editions/edition.h"

namespace tw {

struct Device;

// Runs the program on the device until it ends by itself. A host may end it earlier by
// throwing HostStop.
using ProgramFn = void (*)(Device&);

struct WindowOptions {
  int scale = 0;  // 0: the largest whole factor that fits the desktop
  bool squarePixels = false;
  int passRate = 1000;     // ticks a second; 0 for as fast as possible
  std::string recordPath;  // when set, the session in the window is written there as a tape
};

int HostMain(const EditionProfile& edition, int argc, char** argv, ProgramFn program);

// The headless tape player (--play FILE); returns the exit status.
int PlayTape(const EditionProfile& edition, const std::string& tapePath, ProgramFn program);
// The SDL2 window; returns the exit status.
int RunWindow(const EditionProfile& edition, const WindowOptions& options, ProgramFn program);

}  // namespace tw
