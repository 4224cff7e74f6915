// A file copied in a file manager and pasted into the window: the clipboard offers it as
// `text/uri-list`, one URI a line. The first one's path, a file of this computer, is opened as a
// dropped file is (asking about its edition and about unsaved work first). Nothing here calls SDL.
#pragma once

#include <string>
#include <string_view>

namespace tw::window {

// The path of the list's first URI (lines of '#' are comments) as PathOfFileUri reads it; empty
// with the reason when there is none, or it is no file of this computer.
std::string FirstPastedFile(std::string_view uriList, std::string& why);

}  // namespace tw::window
