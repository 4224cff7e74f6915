// Reading the host options. Each option with a value says what it accepts, and a value that does
// not fit ends the run with status 2 and one line naming the option.
#include "hosts/common/options/host_options.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "hosts/common/options/escaped_text.h"
#include "hosts/common/options/key_help.h"

namespace tw {
namespace {

// Not 0, because the caller chooses between standard output and standard error by the status.
constexpr int kBadOption = 2;

// An option that is on or off.
struct FlagOption {
  std::string_view name;
  // A pointer to member lets one loop in ParseHostOptions set whichever field the matching row
  // names.
  bool HostOptions::*field;
};

// The array's size must equal the number of rows. A larger size would leave a zeroed row with an
// empty name, which an empty argument would match, and a null field to write through.
constexpr std::array<FlagOption, 8> kFlagOptions{{
    {"--square-pixels", &HostOptions::squarePixels},
    {"--whole-pixels", &HostOptions::wholePixels},
    {"--fullscreen", &HostOptions::fullscreen},
    {"--timelapse-pointer", &HostOptions::timelapsePointer},
    {"--timelapse-shown", &HostOptions::timelapseShown},
    {"--timelapse-raw", &HostOptions::timelapseRaw},
    {"--pictures-folder", &HostOptions::picturesFolder},
    {"--raw-shots", &HostOptions::rawShots},
}};

// An option that takes a whole number in a range.
struct CountOption {
  std::string_view name;
  // Both ends are accepted: WholeNumber refuses only what lies below low or above high.
  int low;
  int high;
  int HostOptions::*field;
};

// For --scale and --timelapse-seconds the range starts at 1, so their default of 0 (choose by
// itself) can only mean that the option was not given. --pass-rate accepts 0, since there it is a
// setting of its own: as fast as possible.
constexpr std::array<CountOption, 3> kCountOptions{{
    {"--scale", 1, 100000, &HostOptions::scale},
    {"--pass-rate", 0, 100000, &HostOptions::passRate},
    {"--timelapse-seconds", 1, kTimelapseLongestSeconds, &HostOptions::timelapseSeconds},
}};

// An option that takes a file name.
struct PathOption {
  std::string_view name;
  std::string HostOptions::*field;
};

// These options need a name that is not empty, because an empty string in the field stands for an
// option not given.
constexpr std::array<PathOption, 3> kPathOptions{{
    {"--play", &HostOptions::playPath},
    {"--record", &HostOptions::recordPath},
    {"--timelapse", &HostOptions::timelapsePath},
}};

// tint12(6) describes all three editions.
std::string ManPage(const EditionProfile&) {
  // Section first, then the page, as the man command takes them, so Help can put it straight after
  // "man ".
  return "6 tint12";
}

// Worded to follow both "needs" and a colon: "--scale needs a whole number from 1 to 100000", or
// "--scale: a whole number from 1 to 100000, not 'x'".
std::string Accepts(const CountOption& option) {
  return "a whole number from " + std::to_string(option.low) + " to " + std::to_string(option.high);
}

std::string Help(const EditionProfile& edition, const char* program, const std::string& guide) {
  // snprintf never writes past this buffer: with a very long program name the end of the text
  // would be cut off. Text added to the format below has to fit in it too, but the key list does
  // not, as it is appended afterwards as a string.
  char text[4096];
  // The ranges of --scale and --pass-rate are written out in the text, so a change to their rows
  // in kCountOptions has to be made here as well. The longest timelapse comes from the constant
  // both places share. The arguments after the format follow the order of its conversions.
  std::snprintf(
      text, sizeof text,
      "%s %s - the Tintwell paint program, %dx%d in %d colours.\n"
      "\n"
      "Usage: %s [options] [PICTURE.SSF]\n"
      "\n"
      "With a picture file the editor starts with it loaded, working in its folder.\n"
      "\n"
      "  --scale N         show each screen pixel N times as wide, N from 1 to 100000\n"
      "                    (at most the largest whole factor that fits the desktop;\n"
      "                    without it the window opens at that factor when it fills\n"
      "                    four fifths of the desktop's height, else at nine tenths\n"
      "                    of it)\n"
      "  --whole-pixels    only whole factors, also fullscreen and in a resized window\n"
      "                    (without it the space is filled, at most one row or column\n"
      "                    of each edge softened)\n"
      "  --square-pixels   do not stretch 320x200 and 640x350 to 4:3\n"
      "  --fullscreen      start fullscreen (Alt+Enter switches to and fro)\n"
      "  --pass-rate N     ticks a second, N from 0 to 100000 (default %d; 0 for as fast\n"
      "                    as possible)\n"
      "  --play FILE       run headless, taking input from a tape (see docs/tape-format.md)\n"
      "  --record FILE     write the session in the window to FILE as a tape to --play later\n"
      "  --timelapse GIF   with --play: write the run to GIF as an animated timelapse\n"
      "                    (in the window Ctrl+F6 writes one of the session so far)\n"
      "  --timelapse-seconds N\n"
      "                    the length of the drawing in the timelapse, N from 1 to\n"
      "                    %d (default: its own, sped up to at most %d seconds;\n"
      "                    pauses are cut short)\n"
      "  --timelapse-pointer  draw the mouse pointer in the timelapse\n"
      "  --timelapse-raw      the timelapse at the screen's own size (default: the\n"
      "                    window's 4:3 shape, 640x480, as --timelapse-shown)\n"
      "  --pictures-folder work in the pictures folder ($XDG_PICTURES_DIR/Tintwell or\n"
      "                    ~/Pictures/Tintwell), as the desktop's menu starts it\n"
      "  --raw-shots       screenshots of the screen as it is (%dx%d, its own colour\n"
      "                    numbers); without it they are 640x480, 4:3 as shown\n"
      "  --help            show this help and exit\n"
      "  --version         show the version and exit\n"
      "\n"
      "Keys (Ctrl+H or Shift+F1 in the window shows them too):\n",
      edition.deliverableName, TINTWELL_VERSION, edition.width, edition.height, edition.colours,
      program, kTicksPerSecond, kTimelapseLongestSeconds, kTimelapseDefaultSeconds, edition.width,
      edition.height);
  return text + KeyHelp(edition) + "\nMore in the manual page (man " + ManPage(edition) +
         ") and in the guide, " + guide + "\n";
}

// The options in the result keep their defaults, whatever was parsed before, as the caller is to
// print the text and end.
ParsedOptions EndNow(int status, std::string text) {
  ParsedOptions parsed;
  parsed.endNow = true;
  parsed.status = status;
  parsed.text = std::move(text);
  return parsed;
}

// The whole text has to be the number: "12x" stops before its end and is refused, as are an empty
// text, a leading space or plus sign, and a number too large for an int. A minus sign is read, and
// the range then decides.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

}  // namespace

// Arguments are taken from left to right, and the first --help, --version or mistake ends the
// parse, so a bad option before --help is what gets reported. Rules that involve two options wait
// until after the loop, so that their order on the command line does not matter. An option given
// twice keeps its last value.
ParsedOptions ParseHostOptions(const EditionProfile& edition, int argc, const char* const* argv,
                               const std::string& guide) {
  ParsedOptions parsed;
  // A program can be started with no arguments at all, not even its own name; the edition's name
  // then stands in for it.
  const std::string self = argc > 0 ? argv[0] : edition.deliverableName;
  // What the user typed is said escaped, so that no argument can act on the terminal.
  const auto bad = [&](const std::string& what) {
    // The newline is added after the escaping, which would otherwise print it as \x0a.
    return EndNow(kBadOption, EscapedText(self) + ": " + EscapedText(what) + "\n");
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Only a look ahead: the argument is used up by the ++i of an option that takes a value, and
    // otherwise is read as an argument of its own in the next round.
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    bool known = false;
    if (arg == "--help" || arg == "-h") return EndNow(0, Help(edition, self.c_str(), guide));
    if (arg == "--version") {
      return EndNow(
          0, std::string(edition.deliverableName) + " (Tintwell) " + TINTWELL_VERSION + "\n");
    }
    for (const FlagOption& option : kFlagOptions) {
      // The names in the three tables must differ from each other, since the search goes on
      // through the remaining tables after a match.
      if (arg != option.name) continue;
      known = true;
      parsed.options.*option.field = true;
    }
    for (const CountOption& option : kCountOptions) {
      if (arg != option.name) continue;
      known = true;
      if (!value) return bad(std::string(arg) + " needs " + Accepts(option));
      // Too low, too high and not a number all come back as no value, and one message covers them
      // by naming the range.
      std::optional<int> number = WholeNumber(value, option.low, option.high);
      if (!number) return bad(std::string(arg) + ": " + Accepts(option) + ", not '" + value + "'");
      parsed.options.*option.field = *number;
      // Steps over the value, which would otherwise be read next as a picture file: in "--scale 3"
      // the 3 would become openPath.
      ++i;
    }
    for (const PathOption& option : kPathOptions) {
      if (arg != option.name) continue;
      known = true;
      // The name is taken as typed, whatever it begins with; whether such a file can be opened is
      // not looked at here.
      if (!value || *value == '\0') return bad(std::string(arg) + " needs a file name");
      parsed.options.*option.field = value;
      ++i;
    }
    // Anything without a leading dash is the picture file. An empty argument and a lone "-" are
    // not, and fall through to the unknown option message.
    if (!known && !arg.empty() && arg[0] != '-') {
      if (!parsed.options.openPath.empty()) return bad("one picture file at a time (try --help)");
      parsed.options.openPath = arg;
      continue;
    }
    if (!known) return bad("unknown option '" + std::string(arg) + "' (try --help)");
  }
  // Checked once all arguments are read, so --timelapse may stand before the --play it needs.
  if (!parsed.options.timelapsePath.empty() && parsed.options.playPath.empty())
    return bad("--timelapse needs --play (in the window, Ctrl+F6 writes a timelapse)");
  if (!parsed.options.openPath.empty() && !parsed.options.playPath.empty())
    return bad("a picture file is opened in the window, not with --play");
  return parsed;
}

TimelapseOptions TimelapseOptionsOf(const HostOptions& options) {
  // The values go by position, so their order has to follow TimelapseOptions. The last one is the
  // shown 4:3 shape, which is why the raw flag is negated; --timelapse-raw therefore decides even
  // when --timelapse-shown is given too.
  return {options.timelapseSeconds, options.timelapsePointer, !options.timelapseRaw};
}

}  // namespace tw
