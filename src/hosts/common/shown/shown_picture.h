// A picture of an edition's screen as a host shows it (640x480 at 4:3: the window's screenshot,
// png_shown.h, or the page's PNG download) read back to the screen's colour numbers: each screen
// column is whole in it, and each screen row is a shown row of its own or, where the window's 4:3
// stretch mixes it with the row above, taken back out of that mix. So a screenshot converts back
// to the same picture.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "devices/device.h"
#include "editions/edition.h"
#include "hosts/common/shown/colour_numbers.h"

namespace tw {

// Whether a width x height picture is the edition's shown size and not its screen's own (so it
// is read back by ScreenFromShown rather than placed as a picture).
bool IsShownSize(const EditionProfile& edition, int width, int height);

// The screen's colour numbers, in the palette, of the 640x480 colours of a picture of the shown
// size, its rows mixed as the window mixes them (a screenshot).
std::vector<uint8_t> ScreenFromShown(const EditionProfile& edition, std::span<const Rgb> palette,
                                     std::span<const Rgb> shown);

// The same for the colour numbers of an indexed picture of the shown size (its own palette mapped
// to the edition's, MappedIndexedColours), whose rows are each one screen row's, the one its
// middle falls in (the page's download): each number kept as it is, so that colours whose palette
// entry repeats another's come back as themselves.
std::vector<uint8_t> ScreenNumbersFromShown(const EditionProfile& edition,
                                            std::span<const uint8_t> numbers);

// A picture of the shown size drawn back onto the screen as the screen it shows: an indexed one
// (its own palette and numbers, `width` pixels a row) through ScreenNumbersFromShown, one in
// colours through ScreenFromShown.
void DrawShownPicture(Device& dev, std::span<const Rgb> palette, bool indexed,
                      std::span<const Rgb> ownPalette, std::span<const uint8_t> indices, int width,
                      std::span<const Rgb> pixels);

}  // namespace tw
