/*
 * Turns key names into key presses and back through one table, so the name read for a key is also
 * the one written for it. Both directions know function keys by number, the table's keys by name,
 * and single printable characters as themselves. Anything else gives nothing.
 */
#include "hosts/common/tape_format/tape_keys.h"

#include <array>

#include "devices/device.h"
#include "hosts/common/tape_format/tape_words.h"

namespace tw {
namespace {

struct NamedKey {
  std::string_view name;
  int scanCode;  // 0: the key is `text` below
  std::string_view text;
};

constexpr std::array<NamedKey, 15> kNamedKeys{{
    {"Esc", 0, "\x1b"},
    {"Enter", 0, "\r"},
    {"Backspace", 0, "\b"},
    {"Tab", 0, "\t"},
    {"Space", 0, " "},
    {"Up", 72, ""},
    {"Down", 80, ""},
    {"Left", 75, ""},
    {"Right", 77, ""},
    {"Home", 71, ""},
    {"End", 79, ""},
    {"PgUp", 73, ""},
    {"PgDn", 81, ""},
    {"Ins", 82, ""},
    {"Del", 83, ""},
}};

std::string KeyOf(const NamedKey& named) {
  return named.scanCode != 0 ? ExtendedKey(named.scanCode) : std::string(named.text);
}

// A printable character other than the blank stands for itself.
bool IsPlainCharacter(std::string_view key) {
  // The blank (32) is left out because it separates the names on a `key` line; it goes by Space
  // instead.
  return key.size() == 1 && key[0] >= 33 && key[0] <= 126;
}

}  // namespace

std::optional<TapeKey> KeyFromName(std::string_view name) {
  if (IsPlainCharacter(name)) return TapeKey{0, std::string(name)};
  // A lone "F" has already returned as a plain character. A leading zero is refused, so "F3" has
  // one spelling and "F03" is unknown.
  if (name.size() >= 2 && name[0] == 'F' && name[1] != '0') {
    std::optional<int> number = ParseTapeCount(name.substr(1));
    if (number && *number >= 1 && *number <= kFunctionKeyCount) return TapeKey{*number, {}};
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return TapeKey{0, KeyOf(named)};
  }
  return std::nullopt;
}

std::optional<std::string> TapeKeyName(const TapeKey& key) {
  if (key.functionKey >= 1 && key.functionKey <= kFunctionKeyCount)
    return "F" + std::to_string(key.functionKey);
  // A function key number out of range has no name, even if `key` holds text.
  if (key.functionKey != 0) return std::nullopt;
  for (const NamedKey& named : kNamedKeys) {
    if (key.key == KeyOf(named)) return std::string(named.name);
  }
  if (IsPlainCharacter(key.key)) return key.key;
  return std::nullopt;
}

std::string KnownKeyNames() {
  std::string names = "F1..F" + std::to_string(kFunctionKeyCount);
  for (const NamedKey& named : kNamedKeys) names += ", " + std::string(named.name);
  return names + " or one printable character";
}

}  // namespace tw
