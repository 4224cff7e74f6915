// A photo or a PNG larger than the picture's room (inside the frame, below the status bar) scaled
// down into it. The screen is shown at 4:3 whatever its size, so its pixels are square only at
// 640x480; the picture's shape as it is shown is kept, as large as the room holds.
#pragma once

#include "editions/edition.h"
#include "hosts/png/png_read.h"

namespace tw {

// The largest width and height of a photo that is fitted.
inline constexpr int kLargestFitSide = 8192;

// The size a width x height picture of square pixels takes in the picture's room of the screen
// (colour_numbers.h, PlaceForPicture).
void FittedSize(const EditionProfile& edition, int width, int height, int& fittedWidth,
                int& fittedHeight);

// Scales the picture to its fitted size with stb_image_resize's filters, in sRGB; it then holds
// colours only.
void FitToRoom(const EditionProfile& edition, PngPicture& picture);

}  // namespace tw
