// What a host's own keys (or a page's buttons) ask of it, beside the keys it hands to the
// program: the host turns its platform's events into these, and the program never sees the keys
// that gave them.
#pragma once

namespace tw {

enum class HostCommand {
  Undo,
  Redo,
  Screenshot,     // the screen as a PNG picture
  ExportPicture,  // the screen as the picture file Save would write (picture_text.h)
  ToggleFullscreen,
  Timelapse,  // the session so far as an animated GIF
  ShowHelp,   // the keys, in a box over the window
  // Pictures in and out of the window.
  CopyScreen,   // the screen as shown, as a PNG on the desktop's clipboard
  Paste,        // the clipboard's picture opened, or its text typed into a line
  OpenChooser,  // the desktop's file chooser, for a picture to open
  SaveKey,      // a save, as the editor's S
  Quit,         // the end, with the question about unsaved work
};

}  // namespace tw
