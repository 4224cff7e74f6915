// Reading a tape: splitting lines into words, the numbers, the key names and each command's
// arguments. Every problem is reported with the line it was found on.
#include "devices/tape_parser.h"

#include <array>
#include <utility>

#include "devices/device.h"

namespace tw {
namespace {

// The text is a view into the line, so a Word is valid only while that line's storage lives. The
// end offset lets RestAfter go back to the raw line for arguments in which spacing matters.
struct Word {
  std::string_view text;
  size_t end;  // offset just past the word in its line
};

// Only the space character separates words; a tab stays inside its word. Runs of spaces give no
// empty words: "key  Up" with two spaces gives "key" ending at 3 and "Up" ending at 7.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    words.push_back({line.substr(start, i - start), i});
  }
  return words;
}

// A whole decimal number without a sign, of at most nine digits.
std::optional<int> ParseCount(std::string_view word) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the multiplication below
  // cannot overflow. Leading zeros count towards the nine.
  if (word.empty() || word.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Decimal seconds: digits, optionally a point and more digits.
std::optional<double> ParseSeconds(std::string_view word) {
  // Without a point, find gives npos and substr then takes the whole word as the integer part.
  const size_t point = word.find('.');
  std::string_view whole = word.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : word.substr(point + 1);
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  // Digits are needed on both sides of a point: "5." was refused above, and ".5" fails here
  // because ParseCount refuses an empty word.
  std::optional<int> w = ParseCount(whole);
  if (!w) return std::nullopt;
  double value = *w;
  double scale = 0.1;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    // Each digit weighs a tenth of the one before: "12.25" adds 2 * 0.1 and then 5 * 0.01 to 12.
    value += (c - '0') * scale;
    scale /= 10;
  }
  return value;
}

struct NamedKey {
  std::string_view name;
  int scanCode;  // 0: the key is `text` below
  std::string_view text;
};

// Names match exactly, case included. Space needs a name because SplitWords never yields a blank
// as a word.
constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"Esc", 0, "\x1b"},
    {"Enter", 0, "\r"},
    {"Backspace", 0, "\b"},
    {"Tab", 0, "\t"},
    {"Space", 0, " "},
    {"Up", 72, ""},
    {"Down", 80, ""},
    {"Left", 75, ""},
    {"Right", 77, ""},
    {"Home", 71, ""},
    {"End", 79, ""},
    {"PgUp", 73, ""},
    {"PgDn", 81, ""},
    {"Ins", 82, ""},
    {"Del", 83, ""},
}};

// The text after the word that ends at `end` and the one space that follows it.
std::string RestAfter(std::string_view line, size_t end) {
  // When the word is the last thing on the line, end + 1 would lie past the line's size and substr
  // would throw.
  if (end >= line.size()) return {};
  return std::string(line.substr(end + 1));
}

// Parses one command line into `out`; returns the reason when the line is bad.
std::optional<std::string> ParseCommand(std::string_view line, const EditionProfile& edition,
                                        TapeLine& out) {
  // The line must hold at least one word, or words[0] does not exist; ParseTape skips blank lines
  // before calling.
  const std::vector<Word> words = SplitWords(line);
  const std::string_view command = words[0].text;
  const size_t n = words.size();
  auto count = [&](size_t i) { return ParseCount(words[i].text); };

  if (command == "wait") {
    if (n != 2) return "wait needs one number: wait N";
    std::optional<int> ticks = count(1);
    if (!ticks) return "bad number '" + std::string(words[1].text) + "'";
    if (*ticks < 1) return "wait needs at least 1 tick";
    out.command = TapeCommand::Wait;
    out.ticks = *ticks;
    return std::nullopt;
  }
  if (command == "mouse") {
    if (n != 3 && n != 4) return "mouse needs X Y and an optional button mask: mouse X Y [B]";
    // Every argument is checked first, so the dereferences below never meet an empty optional.
    for (size_t i = 1; i < n; ++i) {
      if (!count(i)) return "bad number '" + std::string(words[i].text) + "'";
    }
    out.command = TapeCommand::Mouse;
    out.x = *count(1);
    out.y = *count(2);
    // Only the upper bounds need a test, since ParseCount accepts no sign.
    if (out.x >= edition.width || out.y >= edition.height) {
      return "the pointer must stay on the " + std::to_string(edition.width) + " x " +
             std::to_string(edition.height) + " screen";
    }
    if (n == 4) {
      out.buttons = *count(3);
      if (out.buttons > 7) return "the button mask is 0..7 (1 left, 2 right, 4 middle)";
    }
    return std::nullopt;
  }
  if (command == "key") {
    if (n < 2) return "key needs at least one key name";
    out.command = TapeCommand::Key;
    for (size_t i = 1; i < n; ++i) {
      std::optional<TapeKey> key = KeyFromName(words[i].text);
      if (!key) {
        return "unknown key name '" + std::string(words[i].text) +
               "' (F1..F12, Esc, Enter, Backspace, Tab, Space, Up, Down, Left, Right, Home, "
               "End, PgUp, PgDn, Ins, Del or one printable character)";
      }
      // Keys keep the order of the line. A bad name later on leaves out partly filled, which does
      // no harm because ParseTape drops the line on an error.
      out.keys.push_back(std::move(*key));
    }
    return std::nullopt;
  }
  if (command == "type") {
    out.command = TapeCommand::Type;
    // Taken from the raw line rather than the words, so inner, extra leading and trailing spaces
    // are typed too.
    out.text = RestAfter(line, words[0].end);
    if (out.text.empty()) return "type needs the text to type";
    return std::nullopt;
  }
  if (command == "clock") {
    if (n != 2) return "clock needs the seconds since midnight: clock S";
    std::optional<double> seconds = ParseSeconds(words[1].text);
    if (!seconds) return "bad number '" + std::string(words[1].text) + "'";
    // The limit itself is refused: 86399.5 passes, 86400 does not.
    if (*seconds >= 86400.0) return "the clock counts seconds since midnight, below 86400";
    out.command = TapeCommand::Clock;
    out.seconds = *seconds;
    return std::nullopt;
  }
  if (command == "shot") {
    if (n != 2) return "shot needs one file name: shot FILE";
    out.command = TapeCommand::Shot;
    out.text = std::string(words[1].text);
    return std::nullopt;
  }
  if (command != "expect") return "unknown command '" + std::string(command) + "'";

  // A bare "expect" leaves this empty, matches no branch and reaches the message at the end.
  const std::string_view what = n >= 2 ? words[1].text : std::string_view{};
  if (what == "pixel") {
    if (n != 5) return "expect pixel needs X Y C";
    for (size_t i = 2; i < 5; ++i) {
      if (!count(i)) return "bad number '" + std::string(words[i].text) + "'";
    }
    out.command = TapeCommand::ExpectPixel;
    out.x = *count(2);
    out.y = *count(3);
    out.colour = *count(4);
    return std::nullopt;
  }
  if (what == "text") {
    // A minimum, not an exact count: the text may hold several words, or blanks alone, which
    // SplitWords does not count.
    if (n < 4) return "expect text needs ROW COL TEXT";
    for (size_t i = 2; i < 4; ++i) {
      if (!count(i)) return "bad number '" + std::string(words[i].text) + "'";
    }
    out.command = TapeCommand::ExpectText;
    out.row = *count(2);
    out.col = *count(3);
    out.text = RestAfter(line, words[3].end);  // blanks count: they expect blank cells
    if (out.text.empty()) return "expect text needs ROW COL TEXT";
    return std::nullopt;
  }
  if (what == "pointer") {
    if (n != 3 || (words[2].text != "shown" && words[2].text != "hidden")) {
      return "expect pointer needs shown or hidden";
    }
    out.command = TapeCommand::ExpectPointer;
    out.shown = words[2].text == "shown";
    return std::nullopt;
  }
  if (what == "ended") {
    if (n != 2) return "expect ended takes nothing more";
    out.command = TapeCommand::ExpectEnded;
    return std::nullopt;
  }
  return "expect needs pixel, text, pointer or ended";
}

}  // namespace

// Single characters are settled first, so "F" is the letter and "F1" the function key.
std::optional<TapeKey> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    // Bytes above 126 fail whether char is signed or not: as negative values they fall below 33.
    if (name[0] < 33 || name[0] > 126) return std::nullopt;
    return TapeKey{0, std::string(name)};
  }
  // Refusing a leading zero keeps "F01" from passing as F1. "F13" fails the range test, finds no
  // table entry and ends as unknown.
  if (name.size() >= 2 && name[0] == 'F' && name[1] != '0') {
    std::optional<int> number = ParseCount(name.substr(1));
    if (number && *number >= 1 && *number <= 12) return TapeKey{*number, {}};
  }
  for (const NamedKey& k : kNamedKeys) {
    if (k.name != name) continue;
    return TapeKey{0, k.scanCode != 0 ? ExtendedKey(k.scanCode) : std::string(k.text)};
  }
  return std::nullopt;
}

// A command added to TapeCommand counts as not needing the program until it is listed here.
bool NeedsRunningProgram(TapeCommand command) {
  switch (command) {
    case TapeCommand::Wait:
    case TapeCommand::Mouse:
    case TapeCommand::Key:
    case TapeCommand::Type:
    case TapeCommand::Clock:
      return true;
    default:
      return false;
  }
}

// Parsing stops at the first bad line. The lines before it stay in the result, so error must be
// checked before they are used.
Tape ParseTape(std::string_view source, const EditionProfile& edition) {
  Tape tape;
  int number = 0;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    // After a last line without a newline this passes the source's size and ends the loop; a final
    // newline adds no empty line.
    start = end + 1;
    // Counted before blank and comment lines are skipped, so numbers match the source text.
    ++number;
    // Done before the blank test and the parsing; otherwise a CR would make an empty line look
    // like a command and would end up in typed text.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CR LF line end

    const size_t first = line.find_first_not_of(' ');
    // A # starts a comment only as the first non-blank character; "type #1" keeps it.
    if (first == std::string_view::npos || line[first] == '#') continue;

    TapeLine parsed;
    parsed.number = number;
    parsed.source = std::string(line);
    if (std::optional<std::string> reason = ParseCommand(line, edition, parsed)) {
      tape.error = TapeError{number, std::string(line), std::move(*reason)};
      return tape;
    }
    tape.lines.push_back(std::move(parsed));
  }
  return tape;
}

}  // namespace tw
