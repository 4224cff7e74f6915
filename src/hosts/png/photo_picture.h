// A photo (a PNG or a JPEG, jpeg_read.h) drawn on an edition's screen as a picture, the one way
// the converter and the window take one: a PNG of the edition's shown size (a screenshot) read
// back to its screen (shown_picture.h); one of the screen's own size as it is; any other whole
// inside the frame, below the status bar, fitted into it at its shown 4:3 shape when it is larger
// (fit_picture.h); its colours mapped to the edition's (colour_numbers.h).
#pragma once

#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/png/png_read.h"

namespace tw {

// Clears the screen and draws the photo on it; `photo` may be fitted on the way.
void DrawPhoto(Device& dev, PngPicture& photo, Dithering dithering);

}  // namespace tw
