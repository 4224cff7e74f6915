// A photo (a PNG or a JPEG) named on the command line or dropped on the window becomes a picture
// file beside it, as the converter makes one (photo_picture.h), under a free name made from its
// own (never over a file), which the program's Load then opens. Nothing here calls SDL.
#pragma once

#include <filesystem>
#include <string>

#include "editions/edition.h"

namespace tw::window {

// Whether the file begins as a PNG or a JPEG does.
bool LooksLikePhoto(const std::filesystem::path& file);

// The picture name for a photo's file name: its letters, digits, "-" and "_" (others "_"), at
// most eight; "PHOTO" when none is left.
std::string PictureNameOfPhoto(const std::string& fileName);

// The first name from `name` on ("CAT", "CAT-2", ..., "CA-10", ...) with no file NAME.SSF in
// the folder in any letter case (the file layer finds pictures in any letter case).
std::string FreePictureName(const std::filesystem::path& folder, const std::string& name);

// Reads the photo at `path` and writes it as a picture file into the current folder under a free
// name made from its own: that name (without ".SSF"), or empty with the reason in `why`.
std::string PictureOfPhoto(const EditionProfile& edition, const std::string& path,
                           std::string& why);

}  // namespace tw::window
