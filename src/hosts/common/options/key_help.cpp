// The key list of the help, from one table.
#include "hosts/common/options/key_help.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tw {
namespace {

constexpr size_t kWhatColumn = 26;

struct KeyLine {
  const char* keys;
  const char* what;
  bool probeOnly;  // only in the editions with the colour probe
};

constexpr KeyLine kKeys[] = {
    {"F1 Pencil  F2 Line  F3 Circle", "", false},
    {"F4 Fill  F5 Spray  F6 Eraser", "", false},
    {"F8 Brush  F9 Text  F11 Box  F12 Copy", "", false},
    {"F7", "numpad mode: 1-9 (not 5) move and draw", false},
    {"F10", "a starfield", false},
    {"C / c / D", "next colour, previous colour, colour 1", false},
    {"arrows", "the size and shape of the tool", false},
    {"F", "the colour number under the pointer", true},
    {"N", "show or hide the picture's name", false},
    {"S / A / R", "save, save as, reload from the file", false},
    {"Q", "clear the screen (asks Y/N)", false},
    {"Escape", "back to the title screen", false},
    {"Ctrl+Z / Ctrl+Y", "undo, redo", false},
    {"Ctrl+C / Ctrl+V", "copy the screen, paste a picture", false},
    {"Ctrl+O / Ctrl+S / Ctrl+Q", "open a picture, save, quit", false},
    {"Print Screen, Ctrl+F5", "save the screen as a PNG", false},
    {"Alt+Enter", "fullscreen and back", false},
    {"Ctrl+wheel, Ctrl+= / -", "zoom in, out; Ctrl+0 the whole screen", false},
    {"Ctrl+H, Shift+F1", "this help", false},
};

}  // namespace

std::string KeyHelp(const EditionProfile& edition) {
  std::string text;
  for (const KeyLine& line : kKeys) {
    if (line.probeOnly && !edition.colourProbe) continue;
    std::string keys = std::string("  ") + line.keys;
    if (*line.what != '\0') {
      keys.resize(std::max<size_t>(keys.size() + 2, kWhatColumn), ' ');
      keys += line.what;
    }
    text += keys + '\n';
  }
  return text;
}

std::string GuidePlace(const std::string& program, const std::string& sourceGuide) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path self = fs::weakly_canonical(fs::path(program), error);
  if (!error) {
    const fs::path guide = self.parent_path().parent_path() / "share/doc/tintwell/guide.md";
    if (self.parent_path().filename() == "bin" && fs::is_regular_file(guide, error))
      return guide.string();
  }
  if (!sourceGuide.empty() && fs::is_regular_file(sourceGuide, error)) return sourceGuide;
  return "/usr/share/doc/tintwell/guide.md";
}

}  // namespace tw
