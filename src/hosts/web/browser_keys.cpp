// The browser's key values to the PC's keys. The keypad needs no table of its own: with Num Lock
// off the browser already names its keys after what is printed on them ("ArrowUp" for keypad 8,
// "Clear" for keypad 5), and with Num Lock on they are digits and the point.
#include "hosts/web/browser_keys.h"

#include <string>

#include "devices/device.h"

namespace tw::web {
namespace {

struct NamedKey {
  std::string_view name;
  int scan;
};

// The arrows, the keys above them and keypad 5 without Num Lock.
constexpr NamedKey kExtended[] = {
    {"ArrowUp", 72}, {"ArrowDown", 80}, {"ArrowLeft", 75}, {"ArrowRight", 77},
    {"Home", 71},    {"End", 79},       {"PageUp", 73},    {"PageDown", 81},
    {"Insert", 82},  {"Delete", 83},    {"Clear", 76},
};

struct CharacterKey {
  std::string_view name;
  char character;
};

constexpr CharacterKey kControls[] = {
    {"Enter", '\r'}, {"Escape", '\x1b'}, {"Backspace", '\b'}, {"Tab", '\t'}};

TapeKey Key(std::string key) {
  return TapeKey{0, std::move(key)};
}

std::optional<int> FunctionKeyNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int n = 0;
  for (const char c : key.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kFunctionKeyCount) return std::nullopt;
  return n;
}

// The letter of a key-down with Ctrl: the key's own when it is one, otherwise the physical
// key's ("KeyA"), for layouts whose letters are not Latin.
std::optional<char> ControlLetter(const BrowserKeyDown& down) {
  if (down.key.size() == 1) {
    const char c = down.key[0];
    if (c >= 'a' && c <= 'z') return c;
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  if (down.code.size() == 4 && down.code.substr(0, 3) == "Key") {
    const char c = down.code[3];
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  }
  return std::nullopt;
}

}  // namespace

std::optional<TapeKey> KeyFromBrowser(const BrowserKeyDown& down) {
  if (const std::optional<int> f = FunctionKeyNumber(down.key)) return TapeKey{*f, std::string()};
  for (const NamedKey& named : kExtended) {
    if (named.name == down.key) return Key(ExtendedKey(named.scan));
  }
  for (const CharacterKey& control : kControls) {
    if (control.name == down.key) return Key(std::string(1, control.character));
  }
  if (down.meta) return std::nullopt;  // the desktop's own shortcuts
  // Ctrl with a letter gives its control character, as on the PC keyboard; Ctrl+C and Ctrl+V
  // are left to the browser, whose copy and paste the page takes (clipboard.js).
  if (down.ctrl && !down.alt) {
    const std::optional<char> letter = ControlLetter(down);
    if (!down.shift && (letter == 'c' || letter == 'v')) return std::nullopt;
    if (letter) return Key(std::string(1, static_cast<char>(*letter - 'a' + 1)));
    return std::nullopt;
  }
  // Ctrl with Alt is AltGr on some systems, and gives the character the layout puts there.
  // Characters beyond plain ASCII have no key code on the screen's character set.
  if (down.key.size() == 1 && down.key[0] >= 32 && down.key[0] <= 126)
    return Key(std::string(1, down.key[0]));
  return std::nullopt;
}

std::optional<HostCommand> HostKeyFromBrowser(const BrowserKeyDown& down) {
  if (down.key == "PrintScreen") return HostCommand::Screenshot;
  if (down.key == "F5" && down.ctrl && !down.alt) return HostCommand::Screenshot;
  if (down.key == "Enter" && down.alt && !down.ctrl) return HostCommand::ToggleFullscreen;
  return std::nullopt;
}

std::optional<HostCommand> UndoKeyFromBrowser(const BrowserKeyDown& down) {
  if (!down.ctrl || down.alt || down.meta) return std::nullopt;
  const std::optional<char> letter = ControlLetter(down);
  if (letter == 'z') return down.shift ? HostCommand::Redo : HostCommand::Undo;
  if (letter == 'y' && !down.shift) return HostCommand::Redo;
  return std::nullopt;
}

}  // namespace tw::web
