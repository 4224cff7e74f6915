// The picture file a save would write, made from the screen's pixels alone: for a host that
// hands the picture to the user (a download from the browser) without going through the
// program's files.
#pragma once

#include <string>

namespace tw {

struct Device;

// Byte for byte what Save writes for this screen: one record per pixel above colour 0 inside
// the picture frame, column by column. Only reads the pixels; no device step is taken.
std::string PictureFileText(const Device& dev);

}  // namespace tw
