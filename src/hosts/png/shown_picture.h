// A PNG of an edition's screen as the window shows it (640x480 at 4:3, png_shown.h: what a
// screenshot is) read back to the screen's colour numbers: each screen column is whole in it, and
// each screen row is a shown row of its own or, where the 4:3 stretch mixes it with the row
// above, taken back out of that mix. So a screenshot converts back to the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "editions/edition.h"
#include "hosts/png/png_read.h"

namespace tw {

// Whether a width x height picture is the edition's shown size and not its screen's own (so it
// is read back by ScreenFromShown rather than placed as a picture).
bool IsShownSize(const EditionProfile& edition, int width, int height);

// The screen's colour numbers, in the palette, of a picture of the shown size.
std::vector<uint8_t> ScreenFromShown(const EditionProfile& edition, const std::vector<Rgb>& palette,
                                     const PngPicture& shown);

}  // namespace tw
