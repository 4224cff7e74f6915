// Playing a tape: the tape host carries out the tape's lines at the ticks they are due and checks
// the screen where the tape says so.
#include "hosts/tape/tape_player.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/font.h"
#include "devices/mouse.h"
#include "devices/whole_file.h"
#include "hosts/common/options/host_clock.h"
#include "hosts/common/session/end_signals.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/tape_format/tape_host_commands.h"
#include "hosts/png/png_shot.h"
#include "hosts/png/png_shown.h"
#include "hosts/tape/shot_file.h"

namespace tw {
namespace {

constexpr int kAllHeld = 0;
constexpr int kCheckFailed = 1;
constexpr int kBadTape = 2;

// The cell's pixels as a small picture: '.' for colour 0, a hex digit for 1..15, '#' above.
std::string CellPicture(const Device& dev, int x0, int y0) {
  std::string picture;
  for (int y = y0; y < y0 + dev.edition.cellHeight; ++y) {
    picture += "\n    ";
    for (int x = x0; x < x0 + 8; ++x) {
      const int c = dev.pixels[static_cast<size_t>(y) * dev.width + x];
      picture += c == 0 ? '.' : c < 16 ? "0123456789abcdef"[c] : '#';
    }
  }
  return picture;
}

// What a text cell shows: the character whose glyph it holds in one non-zero colour on colour 0,
// a blank for a cell all of colour 0, or nothing when it is neither. `ink` gets the cell's
// non-zero colours.
std::optional<char> ReadCell(const Device& dev, int x0, int y0, std::set<int>& ink) {
  const int h = dev.edition.cellHeight;
  std::vector<uint8_t> rows(static_cast<size_t>(h), 0);
  for (int r = 0; r < h; ++r) {
    for (int b = 0; b < 8; ++b) {
      const int c = dev.pixels[static_cast<size_t>(y0 + r) * dev.width + x0 + b];
      if (c == 0) continue;
      ink.insert(c);
      rows[static_cast<size_t>(r)] |= static_cast<uint8_t>(0x80 >> b);
    }
  }
  if (ink.empty()) return ' ';
  if (ink.size() > 1) return std::nullopt;
  for (int ch = 33; ch <= 126; ++ch) {
    if (std::memcmp(GlyphRows(h, static_cast<unsigned char>(ch)), rows.data(), rows.size()) == 0)
      return static_cast<char>(ch);
  }
  return std::nullopt;
}

// Whether the cell shows `ch` as `expect text` means it; otherwise says what it shows.
bool CellShows(const Device& dev, int x0, int y0, unsigned char ch, std::string& found) {
  std::set<int> ink;
  std::optional<char> seen = ReadCell(dev, x0, y0, ink);
  const uint8_t* glyph = GlyphRows(dev.edition.cellHeight, ch);
  bool glyphHasInk = false;
  for (int r = 0; r < dev.edition.cellHeight; ++r) glyphHasInk = glyphHasInk || glyph[r] != 0;
  bool holds;
  if (ch == ' ' || !glyphHasInk) {
    holds = ink.empty();
  } else {
    holds = ink.size() == 1;
    for (int r = 0; holds && r < dev.edition.cellHeight; ++r) {
      for (int b = 0; b < 8; ++b) {
        const bool lit = dev.pixels[static_cast<size_t>(y0 + r) * dev.width + x0 + b] != 0;
        if (lit != ((glyph[r] & (0x80 >> b)) != 0)) holds = false;
      }
    }
  }
  if (holds) return true;
  std::string colours;
  for (int c : ink) colours += (colours.empty() ? "" : ", ") + std::to_string(c);
  if (seen) {
    found = *seen == ' ' ? "a blank" : std::string("'") + *seen + "' in colour " + colours;
  } else {
    found = ink.size() > 1 ? "ink in colours " + colours : "no glyph, ink in colour " + colours;
  }
  if (!ink.empty()) found += ":" + CellPicture(dev, x0, y0);
  return false;
}

struct TapeHost : Host {
  std::string path;
  const std::vector<TapeLine>& lines;
  HostSession session;
  size_t next = 0;     // the next line to carry out
  long tick = 0;       // ticks so far
  long resumeAt = 0;   // a pending wait: no line is carried out before this tick
  long tickLimit = 0;  // above 0: the run ends after this many ticks
  const TickWatch* watch = nullptr;
  bool ended = false;  // the program has ended by itself
  int status = kAllHeld;

  TapeHost(std::string p, const std::vector<TapeLine>& l, const EditionProfile& edition)
      : path(std::move(p)), lines(l), session(edition) {}

  // The tape's own text in a message is printed escaped: it may hold control characters.
  void Fail(const TapeLine& line, const std::string& expected, const std::string& found) {
    std::fprintf(stderr, "%s:%d: expected %s, found %s\n    (line: %s)\n",
                 EscapedTapeText(path).c_str(), line.number, EscapedTapeText(expected).c_str(),
                 found.c_str(), EscapedTapeText(line.source).c_str());
    status = kCheckFailed;
  }

  // Checks the screen; false when the check failed (already reported).
  bool Check(const Device& dev, const TapeLine& line) {
    switch (line.command) {
      case TapeCommand::ExpectPixel: {
        const std::string expected = "pixel (" + std::to_string(line.x) + ", " +
                                     std::to_string(line.y) + ") colour " +
                                     std::to_string(line.colour);
        if (!OnScreen(dev, line.x, line.y)) {
          Fail(line, expected,
               "a point off the " + std::to_string(dev.width) + " x " + std::to_string(dev.height) +
                   " screen");
          return false;
        }
        const int c = dev.pixels[static_cast<size_t>(line.y) * dev.width + line.x];
        if (c == line.colour) return true;
        Fail(line, expected, "colour " + std::to_string(c));
        return false;
      }
      case TapeCommand::ExpectText:
        return CheckText(dev, line);
      case TapeCommand::ExpectPointer: {
        const bool shown = PointerShown(dev);
        if (shown == line.shown) return true;
        Fail(line, line.shown ? "the pointer shown" : "the pointer hidden",
             shown ? "it shown" : "it hidden");
        return false;
      }
      case TapeCommand::ExpectTitle: {
        const std::string title = SessionTitle(session, dev);
        if (title == line.text) return true;
        Fail(line, "the title \"" + line.text + "\"", "\"" + title + "\"");
        return false;
      }
      case TapeCommand::ExpectEnded:
        if (ended) return true;
        Fail(line, "the program to have ended", "it still running");
        return false;
      case TapeCommand::Shot: {
        std::string error;
        const bool written = WriteShotFile(
            line.text,
            [&](std::FILE* file, std::string& why) {
              return line.shown ? WriteShownScreenPng(dev, file, why)
                                : WriteScreenPng(dev, file, why);
            },
            error);
        if (written) return true;
        std::fprintf(stderr, "%s:%d: cannot write the shot %s: %s\n", EscapedTapeText(path).c_str(),
                     line.number, EscapedTapeText(line.text).c_str(), error.c_str());
        status = kBadTape;
        return false;
      }
      default:
        return true;
    }
  }

  bool CheckText(const Device& dev, const TapeLine& line) {
    const std::string expected = "text \"" + line.text + "\" at row " + std::to_string(line.row) +
                                 " column " + std::to_string(line.col);
    const int rows = dev.edition.textRows;
    const int columns = dev.edition.textColumns;
    const int last = line.col + static_cast<int>(line.text.size()) - 1;
    if (line.row < 1 || line.row > rows || line.col < 1 || last > columns) {
      Fail(line, expected,
           "cells outside the " + std::to_string(rows) + " x " + std::to_string(columns) +
               " text grid");
      return false;
    }
    // On a mismatch, report the whole stretch as it reads, then the first cell that differs.
    std::string shown;
    std::string firstFault;
    for (size_t i = 0; i < line.text.size(); ++i) {
      const int col = line.col + static_cast<int>(i);
      const int x0 = 8 * (col - 1);
      const int y0 = dev.edition.cellHeight * (line.row - 1);
      std::set<int> ink;
      shown += ReadCell(dev, x0, y0, ink).value_or('?');
      std::string found;
      if (firstFault.empty() &&
          !CellShows(dev, x0, y0, static_cast<unsigned char>(line.text[i]), found)) {
        firstFault = "column " + std::to_string(col) + " shows " + found;
      }
    }
    if (firstFault.empty()) return true;
    Fail(line, expected, "\"" + shown + "\"; " + firstFault);
    return false;
  }

  void Tick(Device& dev) override {
    ++tick;
    if (watch && watch->atTick) watch->atTick(dev, tick);
    SessionTick(session, dev);
    SessionClock(session, dev, dev.clockSeconds + kTickSeconds);
    if (tickLimit > 0 && tick > tickLimit) throw HostStop{kAllHeld};
    if (tick < resumeAt) return;
    while (next < lines.size()) {
      const TapeLine& line = lines[next++];
      if (line.command == TapeCommand::Wait) {
        resumeAt = tick + line.ticks;
        return;
      }
      if (NeedsRunningProgram(line.command)) {
        FeedTapeLine(session, dev, line);
      } else if (!Check(dev, line)) {
        throw HostStop{status};
      }
    }
    throw HostStop{kAllHeld};  // the tape is used up: the run ends as if the window had closed
  }

  // After the program has ended by itself: the rest of the tape against the last screen.
  int Finish(const Device& dev) {
    ended = true;
    for (; next < lines.size(); ++next) {
      const TapeLine& line = lines[next];
      if (!NeedsRunningProgram(line.command) && !Check(dev, line)) return status;
    }
    return kAllHeld;
  }
};

}  // namespace

void FeedTapeLine(HostSession& session, Device& dev, const TapeLine& line) {
  switch (line.command) {
    case TapeCommand::Mouse: {
      const int buttons = line.buttons >= 0 ? line.buttons : dev.mouse.buttons;
      SessionMouse(session, dev, DriverXFromColumn(dev.edition, line.x), line.y, buttons);
      break;
    }
    case TapeCommand::Key:
      for (const TapeKey& key : line.keys) SessionPress(session, dev, key);
      break;
    case TapeCommand::Type:
      for (char c : line.text) SessionKey(session, dev, std::string(1, c));
      break;
    case TapeCommand::HostCommand:
      if (!RunHostCommand(session, dev, line.hostCommand)) {
        SessionKey(session, dev, KeyOfCommand(line.hostCommand));
      }
      break;
    case TapeCommand::Clock:
      SessionClock(session, dev, line.seconds);
      break;
    default:
      break;
  }
}

int PlayTapeLines(const EditionProfile& edition, const std::string& name,
                  const std::vector<TapeLine>& lines, ProgramFn program, long tickLimit,
                  const TickWatch* watch) {
  TapeHost host(name, lines, edition);
  host.tickLimit = tickLimit;
  host.watch = watch;
  Device dev(edition, host);
  // Ctrl+C, SIGTERM and SIGHUP end the run at its next tick, with what is unsaved written out.
  CatchEndSignals();
  int status = kAllHeld;
  try {
    program(dev);
    status = host.Finish(dev);
  } catch (const HostStop& stop) {
    status = stop.status;
  }
  ReleaseEndSignals();
  if (watch && watch->atEnd) watch->atEnd(dev, host.tick);
  return status;
}

bool ReadTape(const EditionProfile& edition, const std::string& tapePath,
              std::vector<TapeLine>& lines) {
  std::string source;
  std::string error;
  if (!ReadWholeFile(tapePath, kAnySize, source, error)) {
    std::fprintf(stderr, "%s: cannot read the tape: %s\n", EscapedTapeText(tapePath).c_str(),
                 error.c_str());
    return false;
  }
  Tape tape = ParseTape(source, edition);
  if (tape.error) {
    std::fprintf(stderr, "%s:%d: bad line: %s\n    (line: %s)\n", EscapedTapeText(tapePath).c_str(),
                 tape.error->number, EscapedTapeText(tape.error->reason).c_str(),
                 EscapedTapeText(tape.error->source).c_str());
    return false;
  }
  lines = std::move(tape.lines);
  return true;
}

int PlayTape(const EditionProfile& edition, const std::string& tapePath, ProgramFn program) {
  std::vector<TapeLine> lines;
  if (!ReadTape(edition, tapePath, lines)) return kBadTape;
  return PlayTapeLines(edition, tapePath, lines, program);
}

}  // namespace tw
