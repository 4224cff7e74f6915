/*
 * Looks up undo and redo in one small table, by command or by word, so both directions and the
 * control character stay in step; a command outside the table gets an empty result.
 */
#include "hosts/common/tape_format/tape_host_commands.h"

#include <array>

namespace tw {
namespace {

struct TapeCommandWord {
  HostCommand command;
  std::string_view word;
  char key;  // Ctrl+Z 26, Ctrl+Y 25
};

// The count must equal the rows: a spare one would be zero-filled and match an empty word.
constexpr std::array<TapeCommandWord, 2> kWords{{
    {HostCommand::Undo, "undo", '\x1a'},
    {HostCommand::Redo, "redo", '\x19'},
}};

}  // namespace

std::optional<std::string_view> TapeWordOf(HostCommand command) {
  for (const TapeCommandWord& entry : kWords) {
    if (entry.command == command) return entry.word;
  }
  return std::nullopt;
}

std::optional<HostCommand> HostCommandFromTapeWord(std::string_view word) {
  for (const TapeCommandWord& entry : kWords) {
    if (entry.word == word) return entry.command;
  }
  return std::nullopt;
}

std::string KeyOfCommand(HostCommand command) {
  for (const TapeCommandWord& entry : kWords) {
    if (entry.command == command) return std::string(1, entry.key);
  }
  return {};
}

}  // namespace tw
