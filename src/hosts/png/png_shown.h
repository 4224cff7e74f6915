// The screen as the window shows it at --scale 1, as a PNG of its colours: 320x200 and 640x350
// stretched to 4:3 as the window stretches them (320x240, 640x480), 640x480 as it is. The pointer
// is never part of it. The guide's pictures are made this way.
#pragma once

#include <cstdio>
#include <string>

namespace tw {

struct Device;

// Writes the picture into a file open for writing, which the caller closes; false with the
// reason in `error`.
bool WriteShownScreenPng(const Device& dev, std::FILE* file, std::string& error);

}  // namespace tw
