// The commands that write and read the picture being edited: Save, Save as and Load.
#pragma once

#include <string>

#include "devices/device.h"
#include "devices/files.h"
#include "picture_format/picture_file.h"
#include "program/editor_state.h"
#include "program/entry.h"

namespace tw {

// The editor's working point, which the writer and the reader move.
inline WorkingPoint WorkingPointOf(Editor& ed) {
  return {ed.pointX, ed.pointY, ed.pointColour};
}

// The file name of the picture being edited: pictureName + ".SSF".
inline std::string PictureFileName(const Editor& ed) {
  return PictureFileName(ed.pictureName);
}

// Writes the picture being edited to its file; returns whether the file was written and put in
// place.
inline bool WritePictureFile(Editor& ed, Device& dev) {
  return WritePictureFile(dev, PictureFileName(ed), WorkingPointOf(ed));
}
// Draws every record of an open picture file, moving the editor's working point; returns whether
// the file was whole records to its end.
inline bool ReadPictureFile(Editor& ed, Device& dev, InputFile* file) {
  return ReadPictureFile(dev, file, WorkingPointOf(ed));
}

Entry SavePicture(Editor& ed, Device& dev);
Entry SavePictureAs(Editor& ed, Device& dev);
Entry LoadPicture(Editor& ed, Device& dev);

}  // namespace tw
