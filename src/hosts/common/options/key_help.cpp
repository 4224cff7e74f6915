// The key list of the help, from one table.
#include "hosts/common/options/key_help.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <system_error>

namespace tw {
namespace {

// Where the descriptions start, counted from the line's beginning with its two spaces of indent.
constexpr size_t kWhatColumn = 26;

// With an empty `what` the line prints its keys alone, and with empty `keys` it carries on the
// description of the line above. Neither pointer may be null, as Lines reads both.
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
    {"Ctrl+F6", "save the session so far as an animated GIF", false},
    {"Alt+Enter", "fullscreen and back", false},
    {"Ctrl+wheel, Ctrl+= / -", "zoom in, out; Ctrl+0 the whole screen", false},
    {"Ctrl+H, Shift+F1", "this help", false},
};

// The mouse, tool by tool (a button alone counts; both together do nothing).
constexpr KeyLine kMouse[] = {
    {"Pencil, Spray, Eraser,", "", false},
    {"Brush, Circle", "hold the left button to paint", false},
    {"Line, Box", "left button: first point; right button: second", false},
    {"Fill", "left click fills; a right click takes the border", false},
    {"", "colour from under the pointer", false},
    {"Text", "left click, then type the line and Enter", false},
    {"Copy", "left and right button mark the corners; then", false},
    {"", "every left click pastes (F12 again: a new copy)", false},
    {"F7 numpad mode", "left button places the cursor and clears a dot", false},
};

// The ways a picture comes in.
constexpr KeyLine kOpening[] = {
    {"Load", "on the title screen: a picture of this folder", false},
    {"PROGRAM PICTURE.SSF", "start with the picture loaded, in its folder", false},
    {"drop a file", "on the window: open it (asks about unsaved work)", false},
    {"tintwell PICTURE.SSF", "start the edition the picture belongs to; an", false},
    {"", "edition asks before opening another's picture", false},
    {"tintwell-convert", "photos (PNG, JPEG) to pictures and back", false},
};

// Turns one table into text, a line for each row the edition has. The program's name goes in
// before the padding, so that the column is measured on what is really printed.
std::string Lines(std::span<const KeyLine> lines, const EditionProfile& edition) {
  std::string text;
  for (const KeyLine& line : lines) {
    if (line.probeOnly && !edition.colourProbe) continue;
    std::string keys = std::string("  ") + line.keys;
    // Replaces the placeholder, whose seven letters are the 7 below, by the name as it is typed in
    // a shell.
    if (const size_t at = keys.find("PROGRAM"); at != std::string::npos) {
      std::string program = edition.deliverableName;  // tint12
      // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
      // char can hold.
      for (char& c : program) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      keys.replace(at, 7, program);
    }
    if (*line.what != '\0') {
      // Pads to the column but leaves at least two spaces. "  F7" has 4 characters and is filled
      // to 26; "  Ctrl+O / Ctrl+S / Ctrl+Q" already has 26, so its description starts at 28.
      keys.resize(std::max<size_t>(keys.size() + 2, kWhatColumn), ' ');
      keys += line.what;
    }
    text += keys + '\n';
  }
  return text;
}

}  // namespace

std::string KeyHelp(const EditionProfile& edition) {
  return Lines(kKeys, edition) + "\nThe mouse:\n" + Lines(kMouse, edition) +
         "\nOpening pictures:\n" + Lines(kOpening, edition);
}

// Tries the places in order and gives the first where the file exists. The last is returned
// without a look, so the help always has a place to name.
std::string GuidePlace(const std::string& program, const std::string& sourceGuide) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Symbolic links are resolved first, so a link in another folder still leads to the PREFIX the
  // program is really installed under.
  fs::path self = fs::weakly_canonical(fs::path(program), error);
  if (!error) {
    // From /opt/tw/bin/tint12 the two steps up give /opt/tw, and so
    // /opt/tw/share/doc/tintwell/guide.md.
    const fs::path guide = self.parent_path().parent_path() / "share/doc/tintwell/guide.md";
    if (self.parent_path().filename() == "bin" && fs::is_regular_file(guide, error))
      return guide.string();
  }
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing.
  if (!sourceGuide.empty() && fs::is_regular_file(sourceGuide, error)) return sourceGuide;
  // The same path as the default of ParseHostOptions; the two should change together.
  return "/usr/share/doc/tintwell/guide.md";
}

}  // namespace tw
