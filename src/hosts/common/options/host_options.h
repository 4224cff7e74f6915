// The host options every deliverable takes: the window's (--scale, --square-pixels,
// --whole-pixels, --fullscreen, --pass-rate, --record, --pictures-folder and a picture file to
// open), the tape player's (--play, --timelapse) and the timelapse's look (--timelapse-seconds,
// --timelapse-pointer, --timelapse-raw, for the tape player and the window's Ctrl+F6 alike),
// with --help and --version.
#pragma once

#include <string>

#include "editions/edition.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/shown/timelapse_plan.h"

namespace tw {

struct HostOptions {
  int scale = 0;  // 0: the largest whole factor that fits the desktop
  bool squarePixels = false;
  bool wholePixels = false;        // whole factors only, never a smooth step down
  bool fullscreen = false;         // start fullscreen on the current display
  int passRate = kTicksPerSecond;  // ticks a second; 0 for as fast as possible
  std::string recordPath;          // when set, the session in the window is written there
  std::string playPath;            // when set, the tape to play with no window
  std::string timelapsePath;       // with playPath: the GIF the run is written to as a timelapse
  int timelapseSeconds = 0;        // 0: the work's own length, sped up to at most 20 s
  bool timelapsePointer = false;
  bool timelapseShown = false;  // the default, which --timelapse-shown still names
  bool timelapseRaw = false;    // the screen's own size, not the window's 4:3 shape
  std::string openPath;         // when set, the picture file to open in the window
  bool picturesFolder = false;  // work in the pictures folder (a start from the menu)
  bool rawShots = false;        // screenshots of the raw screen, not 4:3 as shown
};

TimelapseOptions TimelapseOptionsOf(const HostOptions& options);

// What the command line asks for: a run with the options, or an end at once (--help,
// --version, a bad option) with the status and the text to print (on standard output for
// status 0, on standard error otherwise).
struct ParsedOptions {
  HostOptions options;
  bool endNow = false;
  int status = 0;
  std::string text;
};

// `guide` is where --help says the guide is (key_help.h, GuidePlace).
ParsedOptions ParseHostOptions(const EditionProfile& edition, int argc, const char* const* argv,
                               const std::string& guide = "/usr/share/doc/tintwell/guide.md");

}  // namespace tw
