// Reading a tape: splitting lines into words, then one small reader for each command. Every
// problem is reported with the line it was found on.
#include "hosts/tape/tape_parser.h"

#include <array>
#include <utility>

#include "hosts/common/options/escaped_text.h"
#include "hosts/common/tape_format/tape_host_commands.h"
#include "hosts/common/tape_format/tape_words.h"

namespace tw {
namespace {

// Turns the text of a tape into checked TapeLine records, or stops at the first bad line with a
// reason. ParseTape cuts the source into lines and drops blanks and comments; ReadCommand splits a
// line into words and looks the first one up in a table of readers, while expect goes through a
// second table by its second word. A reader tests the line's form, fills the record's fields and
// returns an empty Reason on success. Words are views into the source, so text kept in the result
// is copied into strings.
struct Word {
  std::string_view text;
  size_t end;  // offset just past the word in its line
};

// Only the space separates words; a tab stays part of its word. "wait  5" with two spaces gives
// "wait" ending at 4 and "5" ending at 7.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    // Trailing blanks end up here; without the break they would add an empty word and upset the
    // readers' word counts.
    if (i == line.size()) break;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    words.push_back({line.substr(start, i - start), i});
  }
  return words;
}

// What a command's reader gets: the line, its words and the edition; it fills `out` and returns
// the reason when the line is bad.
struct Line {
  std::string_view text;
  std::vector<Word> words;
  const EditionProfile& edition;

  size_t size() const { return words.size(); }
  std::string WordText(size_t i) const { return std::string(words[i].text); }
  std::optional<int> Count(size_t i) const { return ParseTapeCount(words[i].text); }
  // The text after word i and the one space that follows it.
  std::string RestAfter(size_t i) const {
    const size_t end = words[i].end;
    // Just one space is dropped, so "type  hi" with two spaces yields " hi". The guard keeps the
    // start given to substr within the line when nothing follows the word.
    return end >= text.size() ? std::string() : std::string(text.substr(end + 1));
  }
  // The first of words from..to-1 that is not a count, as a reason.
  std::optional<std::string> BadCount(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i) {
      if (!Count(i)) return "bad number '" + WordText(i) + "'";
    }
    return std::nullopt;
  }
};

using Reason = std::optional<std::string>;

Reason ReadWait(const Line& line, TapeLine& out) {
  if (line.size() != 2) return "wait needs one number: wait N";
  if (Reason bad = line.BadCount(1, 2)) return bad;
  out.command = TapeCommand::Wait;
  // BadCount has shown that this word parses, so the optional can be dereferenced; the other
  // readers rely on the same order.
  out.ticks = *line.Count(1);
  if (out.ticks < 1) return "wait needs at least 1 tick";
  return std::nullopt;
}

Reason ReadMouse(const Line& line, TapeLine& out) {
  const size_t n = line.size();
  if (n != 3 && n != 4) return "mouse needs X Y and an optional button mask: mouse X Y [B]";
  if (Reason bad = line.BadCount(1, n)) return bad;
  out.command = TapeCommand::Mouse;
  out.x = *line.Count(1);
  out.y = *line.Count(2);
  if (out.x >= line.edition.width || out.y >= line.edition.height) {
    return "the pointer must stay on the " + std::to_string(line.edition.width) + " x " +
           std::to_string(line.edition.height) + " screen";
  }
  if (n == 4) {
    out.buttons = *line.Count(3);
    // The mask is a sum of bits: 5 is left with middle, 7 all three. Without a fourth word the
    // field keeps its -1.
    if (out.buttons > 7) return "the button mask is 0..7 (1 left, 2 right, 4 middle)";
  }
  return std::nullopt;
}

Reason ReadKeys(const Line& line, TapeLine& out) {
  if (line.size() < 2) return "key needs at least one key name";
  out.command = TapeCommand::Key;
  for (size_t i = 1; i < line.size(); ++i) {
    // The first unknown name rejects the line. Keys already added do no harm, since ParseTape
    // drops the record of a bad line.
    std::optional<TapeKey> key = KeyFromName(line.words[i].text);
    if (!key) return "unknown key name '" + line.WordText(i) + "' (" + KnownKeyNames() + ")";
    out.keys.push_back(std::move(*key));
  }
  return std::nullopt;
}

Reason ReadType(const Line& line, TapeLine& out) {
  out.command = TapeCommand::Type;
  // Taken from the raw line rather than the words, so that runs of blanks inside the text and at
  // its end are typed too.
  out.text = line.RestAfter(0);
  if (out.text.empty()) return "type needs the text to type";
  return std::nullopt;
}

Reason ReadClock(const Line& line, TapeLine& out) {
  if (line.size() != 2) return "clock needs the seconds since midnight: clock S";
  std::optional<double> seconds = ParseTapeSeconds(line.words[1].text);
  if (!seconds) return "bad number '" + line.WordText(1) + "'";
  if (*seconds >= 86400.0) return "the clock counts seconds since midnight, below 86400";
  out.command = TapeCommand::Clock;
  out.seconds = *seconds;
  return std::nullopt;
}

// undo, redo: the host's own commands, as Ctrl+Z and Ctrl+Y in the window.
Reason ReadHostCommand(const Line& line, TapeLine& out) {
  const std::string word = line.WordText(0);
  if (line.size() != 1) return word + " takes nothing more";
  out.command = TapeCommand::HostCommand;
  // Dereferenced unchecked: kCommands sends only undo and redo here, and a word added there for
  // this reader must be one HostCommandFromTapeWord knows.
  out.hostCommand = *HostCommandFromTapeWord(word);
  return std::nullopt;
}

// Whether a path stays inside the current folder: relative, and no part of it is "..".
bool StaysInside(std::string_view path) {
  if (path.starts_with('/')) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Whole parts are compared: "a/../b" is refused, while "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

Reason ReadShot(const Line& line, TapeLine& out) {
  // The third word must be exactly shown, so a file name cannot contain a space.
  const bool asShown = line.size() == 3 && line.WordText(2) == "shown";
  if (line.size() != 2 && !asShown) {
    return "shot needs one file name, and may end in shown: shot FILE [shown]";
  }
  out.command = TapeCommand::Shot;
  out.shown = asShown;
  out.text = line.WordText(1);
  if (!StaysInside(out.text)) {
    return "the shot must stay inside the current folder: a relative path without ..";
  }
  return std::nullopt;
}

Reason ReadExpectPixel(const Line& line, TapeLine& out) {
  if (line.size() != 5) return "expect pixel needs X Y C";
  // Words 0 and 1 are "expect" and "pixel"; the numbers are words 2 to 4. The point is not held
  // against the screen here: the player reports one that lies off it.
  if (Reason bad = line.BadCount(2, 5)) return bad;
  out.command = TapeCommand::ExpectPixel;
  out.x = *line.Count(2);
  out.y = *line.Count(3);
  out.colour = *line.Count(4);
  return std::nullopt;
}

Reason ReadExpectText(const Line& line, TapeLine& out) {
  // Four words suffice because a text of blanks adds no word: three spaces after COL expect two
  // blank cells.
  if (line.size() < 4) return "expect text needs ROW COL TEXT";
  if (Reason bad = line.BadCount(2, 4)) return bad;
  out.command = TapeCommand::ExpectText;
  out.row = *line.Count(2);
  out.col = *line.Count(3);
  out.text = line.RestAfter(3);  // blanks count: they expect blank cells
  if (out.text.empty()) return "expect text needs ROW COL TEXT";
  return std::nullopt;
}

Reason ReadExpectPointer(const Line& line, TapeLine& out) {
  if (line.size() != 3 || (line.words[2].text != "shown" && line.words[2].text != "hidden")) {
    return "expect pointer needs shown or hidden";
  }
  out.command = TapeCommand::ExpectPointer;
  out.shown = line.words[2].text == "shown";
  return std::nullopt;
}

Reason ReadExpectTitle(const Line& line, TapeLine& out) {
  out.command = TapeCommand::ExpectTitle;
  // Unlike expect text, a title of blanks alone is refused, as it leaves fewer than three words.
  out.text = line.size() >= 3 ? line.RestAfter(1) : std::string();
  if (out.text.empty()) return "expect title needs the title";
  return std::nullopt;
}

Reason ReadExpectEnded(const Line& line, TapeLine& out) {
  if (line.size() != 2) return "expect ended takes nothing more";
  out.command = TapeCommand::ExpectEnded;
  return std::nullopt;
}

struct Reader {
  std::string_view name;
  Reason (*read)(const Line&, TapeLine&);
};

// "expect" has no entry because ReadCommand catches it before searching this table.
constexpr std::array<Reader, 8> kCommands{{
    {"wait", ReadWait},
    {"mouse", ReadMouse},
    {"key", ReadKeys},
    {"type", ReadType},
    {"clock", ReadClock},
    {"undo", ReadHostCommand},
    {"redo", ReadHostCommand},
    {"shot", ReadShot},
}};

// The array size must match the entries: a spare slot would have an empty name and a null reader,
// and a bare "expect" looks up exactly the empty name.
constexpr std::array<Reader, 5> kExpectations{{
    {"pixel", ReadExpectPixel},
    {"text", ReadExpectText},
    {"pointer", ReadExpectPointer},
    {"title", ReadExpectTitle},
    {"ended", ReadExpectEnded},
}};

Reason ReadExpect(const Line& line, TapeLine& out) {
  const std::string_view what = line.size() >= 2 ? line.words[1].text : std::string_view{};
  for (const Reader& reader : kExpectations) {
    if (reader.name == what) return reader.read(line, out);
  }
  return "expect needs pixel, text, pointer, title or ended";
}

// Reads one command line into `out`; returns the reason when the line is bad.
Reason ReadCommand(std::string_view text, const EditionProfile& edition, TapeLine& out) {
  const Line line{text, SplitWords(text), edition};
  // Word 0 exists because ParseTape passes on no line made up of spaces alone.
  const std::string_view command = line.words[0].text;
  if (command == "expect") return ReadExpect(line, out);
  for (const Reader& reader : kCommands) {
    if (reader.name == command) return reader.read(line, out);
  }
  return "unknown command '" + std::string(command) + "'";
}

}  // namespace

std::string EscapedTapeText(std::string_view text) {
  return EscapedText(text);
}

bool NeedsRunningProgram(TapeCommand command) {
  switch (command) {
    case TapeCommand::Wait:
    case TapeCommand::Mouse:
    case TapeCommand::Key:
    case TapeCommand::Type:
    case TapeCommand::Clock:
    case TapeCommand::HostCommand:
      return true;
    // Shots and expectations land here, so they still run against the last screen after the
    // program has ended. A new input command needs its own case above.
    default:
      return false;
  }
}

Tape ParseTape(std::string_view source, const EditionProfile& edition) {
  Tape tape;
  int number = 0;
  size_t start = 0;
  while (start < source.size()) {
    size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    start = end + 1;
    // Counted before blanks and comments are skipped, so that messages give the line's place in
    // the file.
    ++number;
    // Left in place, the CR would become part of the last word, and "wait 5" would fail as a bad
    // number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CR LF line end

    const size_t first = line.find_first_not_of(' ');
    // '#' starts a comment only as the first non-blank character; further on it is ordinary text.
    if (first == std::string_view::npos || line[first] == '#') continue;

    TapeLine parsed;
    parsed.number = number;
    parsed.source = std::string(line);
    if (Reason reason = ReadCommand(line, edition, parsed)) {
      // The lines read so far stay in the tape, so a caller must look at error before using them.
      tape.error = TapeError{number, std::string(line), std::move(*reason)};
      return tape;
    }
    tape.lines.push_back(std::move(parsed));
  }
  return tape;
}

}  // namespace tw
