// SSF picture files and the commands that write and read them.
#pragma once

#include <string>

#include "devices/device.h"
#include "devices/files.h"
#include "editor/editor_state.h"
#include "shell/entry.h"

namespace tw {

// The file name of the picture: pictureName + ".SSF".
std::string PictureFileName(const Editor& ed);

// The part of the screen a picture file holds: the inside of the picture frame, below the status
// bar. The frame, the status bar and column 0 are not part of the picture.
struct PictureArea {
  int x1, y1, x2, y2;  // both corners included
};
PictureArea PictureFileArea(const EditionProfile& edition);

// Writes the picture inside the frame; returns whether the file was written and put in place.
bool WritePictureFile(Editor& ed, Device& dev);
// Draws every record of an open picture file, up to the first that is cut short or holds
// something other than 16-bit integers. Returns whether the file was whole records to its end.
bool ReadPictureFile(Editor& ed, Device& dev, InputFile* file);

Entry SavePicture(Editor& ed, Device& dev);
Entry SavePictureAs(Editor& ed, Device& dev);
Entry LoadPicture(Editor& ed, Device& dev);

}  // namespace tw
