// The key names of the tape format: one table, read by the tape parser (KeyFromName) and written
// by the recorder (TapeKeyName), so that every name the parser reads is one the recorder writes
// and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// One key press: a function key (1..12), or a key for the keyboard buffer as ReadKey returns it.
struct TapeKey {
  int functionKey = 0;
  std::string key;
};

// The key a key name stands for ("Esc", "F3", "Up", "q"); nothing for an unknown name.
std::optional<TapeKey> KeyFromName(std::string_view name);

// The tape name of a key as the host pressed it; nothing for a key that has no tape name (a
// control character, an extended key other than the arrows and the editing keys).
std::optional<std::string> TapeKeyName(const TapeKey& key);

// The names, for messages: "F1..F12, Esc, Enter, ... or one printable character".
std::string KnownKeyNames();

}  // namespace tw
