// The soak's random tapes. Only the generator's raw output is used (std::mt19937_64 is the same
// everywhere), never a library distribution, so a seed gives the same tape on every machine.
#include "soak/random_tape.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "devices/device.h"
#include "shell/program.h"

namespace tw::soak {
namespace {

// The named keys of the tape format besides the function keys and the printable characters.
constexpr std::array<std::string_view, 15> kNamedKeys = {
    "Esc",   "Enter", "Backspace", "Tab",  "Space", "Up",  "Down", "Left",
    "Right", "Home",  "End",       "PgUp", "PgDn",  "Ins", "Del"};

// The letters the editor and numpad mode act on, in both cases, and the numpad digits.
constexpr std::string_view kCommandKeys = "sSaArRqQyYnNcCfFeE123456789+-";

// Lines typed at the prompts: picture names good, too long and odd for a file system, and the
// answers to the starfield's question.
constexpr std::array<std::string_view, 21> kNames = {"soak",
                                                     "a",
                                                     "PIC1",
                                                     "eightchr",
                                                     "Soak",
                                                     "ninechars",
                                                     "a b",
                                                     "x.y",
                                                     "..",
                                                     ".",
                                                     "a/b",
                                                     "/",
                                                     "\\",
                                                     "CON",
                                                     "-",
                                                     "#~%",
                                                     "aaaaaaaaaaaaaaaaaaaa",
                                                     "../up",
                                                     "y",
                                                     "Y",
                                                     "n"};

}  // namespace

RandomTape::RandomTape(const EditionProfile& edition, uint64_t seed)
    : edition_(edition), random_(seed) {}

int RandomTape::Below(int n) {
  return static_cast<int>(random_() % static_cast<uint64_t>(n));
}

int RandomTape::Between(int low, int high) {
  return low + Below(high - low + 1);
}

std::string RandomTape::Point() {
  const int w = edition_.width;
  const int h = edition_.height;
  const int x = Below(8) == 0 ? (Below(2) == 0 ? 0 : w - 1) : Below(w);
  const int y = Below(8) == 0 ? (Below(2) == 0 ? 0 : h - 1) : Below(8) == 0 ? Below(19) : Below(h);
  return std::to_string(x) + " " + std::to_string(y);
}

std::string RandomTape::AnyKeyName() {
  switch (Below(4)) {
    case 0:
      return "F" + std::to_string(Between(1, kFunctionKeyCount));
    case 1:
      return std::string(kNamedKeys[static_cast<size_t>(Below(kNamedKeys.size()))]);
    case 2:
      return std::string(1, kCommandKeys[static_cast<size_t>(Below(kCommandKeys.size()))]);
    default:
      return std::string(1, static_cast<char>(Between(33, 126)));
  }
}

void RandomTape::Mouse(std::vector<std::string>& lines) {
  std::string line = "mouse " + Point();
  if (Below(4) != 0) line += " " + std::to_string(Below(8));  // every mask, 0 to 7
  lines.push_back(line);
}

void RandomTape::MenuClick(std::vector<std::string>& lines) {
  // New most often, Exit seldom: an exit starts the program again.
  const int pick = Below(20);
  const TitleItem item = pick < 9    ? TitleItem::kNew
                         : pick < 14 ? TitleItem::kLoad
                         : pick < 19 ? TitleItem::kList
                                     : TitleItem::kExit;
  const auto [x, y] = TitleMenuPoint(edition_, item);
  const std::string at = "mouse " + std::to_string(x) + " " + std::to_string(y);
  lines.push_back(at + " 1");
  lines.push_back("wait 1");
  lines.push_back(at + " 0");
}

void RandomTape::Drag(std::vector<std::string>& lines) {
  // One draw of the generator a statement: the order of the operands of + is not fixed.
  const std::string from = Point();
  const int buttons = Below(3) == 0 ? Below(8) : 1;
  lines.push_back("mouse " + from + " " + std::to_string(buttons));
  for (int steps = Between(2, 12); steps > 0; --steps) {
    lines.push_back("wait " + std::to_string(Between(1, 3)));
    lines.push_back("mouse " + Point());
  }
  lines.push_back("wait 1");
  lines.push_back("mouse " + Point() + " 0");
}

void RandomTape::TypedName(std::vector<std::string>& lines) {
  lines.push_back("type " + std::string(kNames[static_cast<size_t>(Below(kNames.size()))]));
  lines.push_back("key Enter");
}

void RandomTape::Clock(std::vector<std::string>& lines) {
  // Any moment of the day, or the last second before midnight.
  const double seconds = Below(2) == 0 ? Below(86400 * 10) / 10.0 : 86399.0 + Below(10) / 10.0;
  char text[32];
  std::snprintf(text, sizeof text, "clock %.1f", seconds);
  lines.push_back(text);
}

std::vector<std::string> RandomTape::NextAction() {
  std::vector<std::string> lines;
  int wait = Between(1, 5);
  const int pick = Below(100);
  if (pick < 28) {
    Mouse(lines);
  } else if (pick < 38) {
    MenuClick(lines);
  } else if (pick < 46) {
    Drag(lines);
  } else if (pick < 71) {
    lines.push_back("key " + AnyKeyName());
  } else if (pick < 74) {
    // Escape on its own as well: back to the title screen, from where the menu is reached.
    lines.push_back("key Esc");
  } else if (pick < 77) {
    lines.push_back(Below(3) == 0 ? "redo" : "undo");
  } else if (pick < 87) {
    TypedName(lines);
  } else if (pick < 89) {
    wait = Between(1000, 4000);  // through a three-second message, or a while in the editor
  } else if (pick < 91) {
    Clock(lines);
  }
  lines.push_back("wait " + std::to_string(wait));
  return lines;
}

}  // namespace tw::soak
