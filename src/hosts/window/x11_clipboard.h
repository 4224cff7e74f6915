// The desktop's clipboard, the X11 CLIPBOARD selection, on a connection to the X display of its
// own (so it works the same under SDL's X11 driver and, through XWayland, on Wayland). A copy
// offers a PNG as `image/png` and keeps serving it, to any number of readers, until another
// program takes the clipboard or the program ends; a large one goes in pieces (INCR). A paste asks
// the clipboard's owner for `image/png` (then for `text/uri-list`, the files a file manager
// copies) or for text and reads the answer at the ticks, so the window never waits for another
// program. Without Xlib in the build, or without DISPLAY, copy
// and paste say that there is no clipboard. Nothing here calls SDL.
#pragma once

#include <memory>
#include <string>

namespace tw::window {

struct X11Link;  // the connection, its window and what is being sent and read

struct Clipboard {
  std::shared_ptr<X11Link> link;  // opened at the first copy or paste
};

// Offers the PNG on the clipboard; false with the reason.
bool OfferPng(Clipboard& clipboard, std::string png, std::string& why);

// What a paste asks for, and what came: a picture may come as files (kFiles).
enum class PasteKind { kImage, kText, kFiles };

// Asks the clipboard for an image (image/png, else text/uri-list) or for text (UTF8_STRING, else
// STRING); the answer comes at a later tick (ServeClipboard). One paste at a time: a second while
// one is asked for replaces it. False with the reason when there is no clipboard to ask.
bool AskToPaste(Clipboard& clipboard, PasteKind kind, std::string& why);

struct Pasted {
  bool came = false;  // an answer came (or the owner never answered)
  PasteKind kind = PasteKind::kImage;
  std::string bytes;  // the image's PNG, the text or the URI list; empty with `why` for none
  std::string why;
};

// At every tick: answers the readers of what was offered, and reads the answer of a paste.
// Returns the paste once it has come whole.
Pasted ServeClipboard(Clipboard& clipboard);

}  // namespace tw::window
