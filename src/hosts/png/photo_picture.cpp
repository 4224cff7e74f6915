// A photo placed, fitted and mapped onto the screen.
#include "hosts/png/photo_picture.h"

#include "hosts/common/shown/shown_picture.h"
#include "hosts/png/fit_picture.h"

namespace tw {

// Draws a photo by one of two paths: one of the shown size goes straight to DrawShownPicture; any
// other is placed, scaled if it does not fit, mapped to the palette and drawn.
void DrawPhoto(Device& dev, PngPicture& photo, Dithering dithering) {
  const EditionProfile& edition = dev.edition;
  const std::vector<Rgb> palette = EditionPalette(dev);
  if (IsShownSize(edition, photo.width, photo.height)) {
    DrawShownPicture(dev, palette, photo.indexed, photo.palette, photo.indices, photo.width,
                     photo.pixels);
    return;
  }
  PicturePlace place = PlaceForPicture(edition, photo.width, photo.height);
  if (!place.fits) {
    FitToRoom(edition, photo);
    // Fitting changed the width and height, so the first place no longer applies.
    place = PlaceForPicture(edition, photo.width, photo.height);
  }
  // Chosen after fitting, which replaces the picture's contents.
  const std::vector<uint8_t> numbers =
      photo.indexed
          ? MappedIndexedColours(palette, photo.palette, photo.indices, photo.width, dithering)
          : MappedColours(palette, photo.pixels, photo.width, dithering);
  DrawColourNumbers(dev, photo.width, photo.height, numbers, place.left, place.top);
}

}  // namespace tw
