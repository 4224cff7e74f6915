// An interlaced 16-bit PNG: libpng 1.6.39's simplified reader puts the rows of such an image in
// the wrong places. Its passes are put together by libpng's low-level reader and the image is
// given back as the same PNG not interlaced (its other chunks as they were), which the simplified
// reader then reads as it reads any other, so its colours, gamma and alpha are taken alike.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Whether a file that passed the PNG rules (its header first) is interlaced at 16 bits.
bool IsInterlaced16(std::string_view bytes);

// The same image not interlaced, into `plain`; false with libpng's reason.
bool Deinterlaced16(std::string_view bytes, std::string& plain, std::string& error);

}  // namespace tw
