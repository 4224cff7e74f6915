// SSF picture files: the writer and the reader, which need only the device and the working
// point, so that the program's commands, the hosts and the converter share them.
#pragma once

#include <cstdint>
#include <string>

#include "devices/device.h"
#include "devices/files.h"
#include "picture_format/picture_area.h"

namespace tw {

// The working point the writer and the reader leave as their loops leave it (the editor's
// pointX, pointY and pointColour in the program): a handler that runs at a boundary of the
// writer's sees the column being written.
struct WorkingPoint {
  int16_t& x;
  int16_t& y;
  int16_t& colour;
};

// The file name of a picture: its name + ".SSF".
std::string PictureFileName(const std::string& pictureName);

// Writes the picture inside the frame to the file; returns whether the file was written and put
// in place.
bool WritePictureFile(Device& dev, const std::string& fileName, WorkingPoint point);
// Draws every record of an open picture file, up to the first that is cut short or holds
// something other than 16-bit integers. Returns whether the file was whole records to its end.
bool ReadPictureFile(Device& dev, InputFile* file, WorkingPoint point);

}  // namespace tw
