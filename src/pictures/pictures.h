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

// Writes the picture inside the frame; returns whether the file was written and put in place.
bool WritePictureFile(Editor& ed, Device& dev);
// Draws every record of an open picture file.
void ReadPictureFile(Editor& ed, Device& dev, InputFile* file);

Entry SavePicture(Editor& ed, Device& dev);
Entry SavePictureAs(Editor& ed, Device& dev);
Entry LoadPicture(Editor& ed, Device& dev);

}  // namespace tw
