// An interlaced 16-bit PNG, read through libpng's low-level reader: libpng 1.6.39's simplified
// reader puts the rows of such an image in the wrong places. Its samples are taken to 8 bits as the
// simplified reader takes an opaque one's (rounded) and as the web page's reader takes them all
// (laid over black in linear light where a pixel has alpha or is the tRNS colour).
#pragma once

#include <string>
#include <string_view>

#include "hosts/png/png_read.h"

namespace tw {

// Whether a file that passed the PNG rules (its header first) is interlaced at 16 bits.
bool IsInterlaced16(std::string_view bytes);

// Decodes such a file into `picture` (its colours); false with libpng's reason.
bool ReadInterlaced16(std::string_view bytes, PngPicture& picture, std::string& error);

}  // namespace tw
