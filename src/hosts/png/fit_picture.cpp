// Pictures scaled down with stb_image_resize (Debian's libstb-dev).
#include "hosts/png/fit_picture.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

namespace tw {

// Finds the largest size that keeps a picture's shape on a 4:3 screen, then resamples the picture
// to it, replacing its contents. The height must not be 0, as the shape divides by it.
void FittedSize(const EditionProfile& edition, int width, int height, int& fittedWidth,
                int& fittedHeight) {
  // A screen pixel's width over its height, when the screen is shown at 4:3.
  const double pixel = (4.0 * edition.height) / (3.0 * edition.width);
  const double shape = static_cast<double>(width) / height;
  const PicturePlace place = PlaceForPicture(edition, 0, 0);
  double w = place.roomWidth, h = place.roomHeight;
  // Full height is tried first: at 320x200 a pixel is 0.833 as wide as high, so a square photo 100
  // rows high needs 120 columns.
  if (shape * h / pixel <= place.roomWidth) {
    w = shape * h / pixel;
  } else {
    h = w * pixel / shape;
  }
  // A very thin picture can round to 0, so each side keeps at least one pixel.
  fittedWidth = std::clamp(static_cast<int>(std::lround(w)), 1, place.roomWidth);
  fittedHeight = std::clamp(static_cast<int>(std::lround(h)), 1, place.roomHeight);
}

void FitToRoom(const EditionProfile& edition, PngPicture& picture) {
  int width = 0, height = 0;
  FittedSize(edition, picture.width, picture.height, width, height);
  std::vector<Rgb> fitted(static_cast<size_t>(width) * static_cast<size_t>(height));
  stbir_resize_uint8_srgb(picture.pixels.front().data(), picture.width, picture.height, 0,
                          fitted.front().data(), width, height, 0, 3, STBIR_ALPHA_CHANNEL_NONE, 0);
  // Indices left from before would still describe the old size.
  picture = PngPicture{};
  picture.width = width;
  picture.height = height;
  picture.pixels = std::move(fitted);
}

}  // namespace tw
