// The keys the browser's key-down events give the program, as the window's keys give them: the
// PC's extended keys, Enter, Escape, Backspace, Tab, Ctrl with a letter, the function keys and the
// printable characters the keyboard layout makes. What gives nothing here is left to the browser.
#pragma once

#include <optional>
#include <string_view>

#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_keys.h"

namespace tw::web {

// A key-down as the browser reports it (KeyboardEvent): the key's value ("a", "A", "Enter",
// "F5", "ArrowUp", "Clear", "Dead", ...), the physical key ("KeyA", "Numpad5", ...) and the
// modifiers held.
struct BrowserKeyDown {
  std::string_view key;
  std::string_view code;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
  bool shift = false;
};

// The key the program gets for a key-down; nothing for the keys the program does not take, and
// for Ctrl+C and Ctrl+V, the browser's copy and paste.
std::optional<TapeKey> KeyFromBrowser(const BrowserKeyDown& down);

// The host's own keys, as in the window: Print Screen and Ctrl+F5 take a screenshot, Alt+Enter
// switches full screen on and off. The program never sees them. Nothing for any other key.
std::optional<HostCommand> HostKeyFromBrowser(const BrowserKeyDown& down);

// The undo keys, as in the window: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo. Nothing for any
// other key. (When the session does not take them, they reach the program as their control
// characters, as they always have.)
std::optional<HostCommand> UndoKeyFromBrowser(const BrowserKeyDown& down);

}  // namespace tw::web
