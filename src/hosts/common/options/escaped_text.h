// Text from outside (a file's name, a tape's line) as a message prints it on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Every byte outside printable ASCII as \xNN, and a backslash as two, so that no name can move
// the cursor, change the colours or start a line of its own on the terminal that shows it.
std::string EscapedText(std::string_view text);

}  // namespace tw
