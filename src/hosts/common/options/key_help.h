// The keys, as the help says them: the tools on their function keys, the editor's keys and the
// window's own, with the mouse and the ways to open pictures. --help prints them, and the window
// shows them in its help box (Ctrl+H, Shift+F1).
#pragma once

#include <string>

#include "editions/edition.h"

namespace tw {

// The lines of the key list, each ending in a newline, for the edition: the keys, the mouse
// buttons of every tool, and the ways to open a picture.
std::string KeyHelp(const EditionProfile& edition);

// Where the guide is for a program at `program` (its own path): PREFIX/share/doc/tintwell/guide.md
// beside the PREFIX/bin it is in, when that file is there; else the source tree's docs/guide.md
// when it is there (a program run from its build folder); else the installed place under /usr.
std::string GuidePlace(const std::string& program, const std::string& sourceGuide);

}  // namespace tw
