// A picture pasted into the window (Ctrl+V with an image on the clipboard): the PNG's colours
// mapped to the edition's, scaled down to the screen when it is larger (as tintwell-convert
// scales it), and written as the picture file Save would write of it under a name of its own in the
// folder the window works in, PASTE.SSF (PASTE2.SSF, ... when that is taken: no file is ever
// replaced). The window then opens it as it opens a dropped file. Nothing here calls SDL.
#pragma once

#include <string>
#include <string_view>

#include "editions/edition.h"

namespace tw::window {

// The largest width and height of a pasted image (as the converter takes).
inline constexpr int kLargestPastedSide = 8192;

struct PastedPicture {
  bool written = false;
  std::string name;  // the picture's name, for the program's Load (PASTE, PASTE2, ...)
  std::string why;   // when not written, why, for the user
};

// Writes the picture file of the PNG `png` into `folder`.
PastedPicture WritePastedPicture(const EditionProfile& edition, std::string_view png,
                                 const std::string& folder);

// The text pasted while the program reads a line: its first line, as the keys typed (plain
// ASCII only; a tab is a blank). Nothing for text with nothing typable.
std::string TypedTextOf(std::string_view text);

}  // namespace tw::window
