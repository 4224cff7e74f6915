// The tape: the text file that drives a headless run (--play FILE). One command a line; blank
// lines and lines whose first non-blank character is '#' are ignored. The whole tape is read and
// checked before the run starts, so a bad line never stops a run half-way. See docs/tape-format.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_keys.h"

namespace tw {

enum class TapeCommand {
  Wait,           // wait N
  Mouse,          // mouse X Y [B]
  Key,            // key NAME...
  Type,           // type TEXT
  Clock,          // clock S
  HostCommand,    // undo, redo
  Shot,           // shot FILE [shown]
  ExpectPixel,    // expect pixel X Y C
  ExpectText,     // expect text ROW COL TEXT
  ExpectPointer,  // expect pointer shown|hidden
  ExpectTitle,    // expect title TEXT
  ExpectEnded,    // expect ended
};

struct TapeLine {
  int number = 0;      // 1-based line number in the file
  std::string source;  // the line as written
  TapeCommand command = TapeCommand::Wait;
  int ticks = 0;         // wait
  int x = 0, y = 0;      // mouse, expect pixel
  int buttons = -1;      // mouse: the button mask, -1 to leave the buttons as they are
  int colour = 0;        // expect pixel
  int row = 0, col = 0;  // expect text
  double seconds = 0;    // clock
  bool shown = false;    // expect pointer; shot: as the window shows the screen
  HostCommand hostCommand = HostCommand::Undo;  // undo, redo
  std::string text;           // type: the characters; shot: the file; expect text, title: the text
  std::vector<TapeKey> keys;  // key
};

struct TapeError {
  int number = 0;
  std::string source;
  std::string reason;
};

struct Tape {
  std::vector<TapeLine> lines;     // the commands in order, without blanks and comments
  std::optional<TapeError> error;  // the first bad line; then lines is incomplete
};

// Reads a whole tape. Mouse positions are checked against the edition's screen.
Tape ParseTape(std::string_view source, const EditionProfile& edition);

// The text as a message prints it: every byte outside printable ASCII as \xNN, and a backslash as
// two, so that a tape line holding control characters cannot act on the terminal.
std::string EscapedTapeText(std::string_view text);

// Whether a command only means something while the program runs: the input commands and wait.
// Once the program has ended by itself they are skipped.
bool NeedsRunningProgram(TapeCommand command);

}  // namespace tw
