// The host's own commands on a tape: `undo` and `redo`, one table read by the tape parser and
// written by the recorder. A tape line stands for the command's key pressed in the window
// (Ctrl+Z, Ctrl+Y): where the host does not take the command, the player gives the program the
// key's character instead, as the window does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hosts/common/tape_format/host_command.h"

namespace tw {

// The command's tape word; nothing for a command that has none.
std::optional<std::string_view> TapeWordOf(HostCommand command);
// The command a tape word names; nothing for any other word.
std::optional<HostCommand> HostCommandFromTapeWord(std::string_view word);
// The character the command's key gives the program where the host does not take it.
std::string KeyOfCommand(HostCommand command);

}  // namespace tw
