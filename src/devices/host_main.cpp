// The host options. With none the program runs in its window exactly as it always did.
#include "devices/host_main.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tw {
namespace {

// The values after the format string fill its conversions strictly by position: name, version,
// width, height, colours, then the program path for the usage line.
void PrintHelp(const EditionProfile& edition, const char* program) {
  std::printf(
      "%s %s - the Tintwell paint program, %dx%d in %d colours.\n"
      "\n"
      "Usage: %s [options]\n"
      "\n"
      "  --scale N         show each screen pixel N times as wide (default: the largest\n"
      "                    whole factor that fits the desktop)\n"
      "  --square-pixels   do not stretch 320x200 and 640x350 to 4:3\n"
      "  --pass-rate N     ticks a second (default 1000; 0 for as fast as possible)\n"
      "  --play FILE       run headless, taking input from a tape (see docs/tape-format.md)\n"
      "  --record FILE     write the session in the window to FILE as a tape to --play later\n"
      "  --help            show this help and exit\n"
      "  --version         show the version and exit\n",
      edition.deliverableName, TINTWELL_VERSION, edition.width, edition.height, edition.colours,
      program);
}

// Succeeds only when strtol consumes the whole text and the value lies in low..100000; otherwise
// out keeps its former value. "12x" stops at the x and is refused, and text without digits leaves
// end equal to text.
bool ParseCount(const char* text, int low, int& out) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > 100000) return false;
  // The range check makes this narrowing lossless; strtol clamps an overflowing number to the
  // limits of long, which that check refuses.
  out = static_cast<int>(value);
  return true;
}

}  // namespace

int HostMain(const EditionProfile& edition, int argc, char** argv, ProgramFn program) {
  WindowOptions options;
  std::string tape;
  // With argc 0 there is no argv[0] to print, so the edition's name stands in.
  const char* self = argc > 0 ? argv[0] : edition.deliverableName;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that lacks its value matches no branch below and ends as a bad option.
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      PrintHelp(edition, self);
      // Returns at once, so later arguments go unchecked, while a bad one earlier has already
      // returned 2.
      return 0;
    } else if (arg == "--version") {
      std::printf("%s (Tintwell) %s\n", edition.deliverableName, TINTWELL_VERSION);
      return 0;
    } else if (arg == "--play" && hasValue) {
      tape = argv[++i];
    } else if (arg == "--record" && hasValue) {
      options.recordPath = argv[++i];
    } else if (arg == "--scale" && hasValue && ParseCount(argv[i + 1], 1, options.scale)) {
      // ParseCount has already stored the value, so only the index moves past it. A refused value
      // fails the condition instead: "--scale 0" is reported as bad option '--scale'.
      ++i;
    } else if (arg == "--pass-rate" && hasValue && ParseCount(argv[i + 1], 0, options.passRate)) {
      ++i;
    } else if (arg == "--square-pixels") {
      options.squarePixels = true;
    } else {
      std::fprintf(stderr, "%s: bad option '%s' (try --help)\n", self, arg.c_str());
      return 2;
    }
  }
  // A tape takes precedence over the window, and the window options parsed above are not passed
  // on.
  if (!tape.empty()) return PlayTape(edition, tape, program);
  return RunWindow(edition, options, program);
}

}  // namespace tw
