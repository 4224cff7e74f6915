// The two ways of the converter. Each returns false with the message to print (without the
// program's name) when it cannot finish; the output is then left as it was.
#pragma once

#include <string>

#include "convert/convert_options.h"

namespace tw {

// A picture file to a PNG of the edition's screen. The edition must be given.
bool PictureFileToPng(const ConvertOptions& options, std::string& error);

// A PNG to a picture file; without an edition the PNG's size chooses it.
bool PngToPictureFile(const ConvertOptions& options, std::string& error);

}  // namespace tw
