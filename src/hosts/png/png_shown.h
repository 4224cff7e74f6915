// The screen as the window shows it, as a PNG of its colours: 320x200 and 640x350 stretched to
// 4:3 as the window stretches them (320x240 at --scale 1, 640x480 at 2; 640x480), 640x480 as it
// is. The pointer is never part of it. The guide's pictures and the screenshots are made this
// way.
#pragma once

#include <cstdio>
#include <string>

namespace tw {

struct Device;

// Writes the picture into a file open for writing, which the caller closes; false with the
// reason in `error`. At `factor` 2 (or more) each screen pixel is that many display pixels wide.
bool WriteShownScreenPng(const Device& dev, std::FILE* file, std::string& error, int factor = 1);

// The same into the file at `path` (replacing it).
bool WriteShownScreenPng(const Device& dev, const std::string& path, std::string& error,
                         int factor);

// Why libpng's simplified writer failed to write into `file`: the system's reason when the file
// itself took an error (a full disk, a file-size limit; `writeErrno` is errno as the write left
// it), else libpng's own message.
std::string PngWriteFailure(const char* message, std::FILE* file, int writeErrno);

// The factor at which the shown screen is 640x480, as the window shows it at its smallest whole
// size that keeps every screen pixel whole: 2 for 320x200, 1 for the others.
int ShownShotFactor(const Device& dev);

}  // namespace tw
