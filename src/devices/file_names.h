// The names of the current directory: a name looked up in any letter case, the names a pattern
// matches, and which names stay in the directory.
#pragma once

#include <string>
#include <vector>

namespace tw {

// A name that stays in the current directory: not empty, no path separator, no NUL, not "."
// or "..".
bool AcceptableName(const std::string& name);

// The names of the current directory, sorted; "." and ".." left out.
std::vector<std::string> DirectoryNames();

// The name itself when it exists; otherwise the first existing name that differs from it only
// in letter case; otherwise the name itself.
std::string ResolveName(const std::string& name);

}  // namespace tw
