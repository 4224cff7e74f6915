// An opened image to a picture file, with the shared colour mapping and the program's record
// format.
#include "hosts/web/opened_picture.h"

#include "devices/device.h"
#include "hosts/common/shown/picture_text.h"
#include "hosts/common/shown/shown_picture.h"

namespace tw::web {
namespace {

// The screen the picture is drawn on: nothing waits for input on it.
struct NoInputHost : Host {
  void Tick(Device&) override {}
};

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

bool MakeRoomForOpenedImage(const OpenedImageSizes& sizes, OpenedImage& image) {
  image = OpenedImage{};
  image.width = sizes.width;
  image.height = sizes.height;
  image.indexed = sizes.paletteBytes >= 0;
  if (sizes.width < 1 || sizes.height < 1 || sizes.width > kLargestOpenedSide ||
      sizes.height > kLargestOpenedSide)
    return false;
  const size_t count = static_cast<size_t>(sizes.width) * static_cast<size_t>(sizes.height);
  const bool dataFits = sizes.dataBytes >= 0 &&
                        static_cast<size_t>(sizes.dataBytes) == (image.indexed ? count : 3 * count);
  const bool paletteFits =
      !image.indexed ||
      (sizes.paletteBytes > 0 && sizes.paletteBytes % 3 == 0 && sizes.paletteBytes <= 3 * 256);
  // Room is made for each part that agrees, so that the refusal names the one that does not.
  // The colours are three bytes each, as the page gives them.
  static_assert(sizeof(Rgb) == 3);
  if (dataFits && image.indexed) image.indices.resize(count);
  if (dataFits && !image.indexed) image.pixels.resize(count);
  if (paletteFits && image.indexed)
    image.palette.resize(static_cast<size_t>(sizes.paletteBytes) / 3);
  return dataFits && paletteFits;
}

bool PictureFileFromImage(const EditionProfile& edition, const OpenedImage& image,
                          std::string& text, std::string& error) {
  const bool shown = IsShownSize(edition, image.width, image.height);  // the page's download
  if (!shown && (image.width > edition.width || image.height > edition.height)) {
    error = "it is " + Size(image.width, image.height) + ", larger than the " +
            Size(edition.width, edition.height) + " screen of " + edition.titleLine;
    return false;
  }
  const size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  if (image.width <= 0 || image.height <= 0 ||
      (image.indexed ? image.indices.size() : image.pixels.size()) != count) {
    error = "its pixels do not match its size";
    return false;
  }
  if (image.indexed && (image.palette.empty() || image.palette.size() > 256)) {
    error = "its palette is damaged";
    return false;
  }
  NoInputHost host;
  Device screen(edition, host);
  const std::vector<Rgb> palette = EditionPalette(screen);
  if (shown) {
    DrawShownPicture(screen, palette, image.indexed, image.palette, image.indices, image.width,
                     image.pixels);
    text = PictureFileText(screen);
    return true;
  }
  const std::vector<uint8_t> numbers =
      image.indexed ? MappedIndexedColours(palette, image.palette, image.indices, image.width,
                                           Dithering::kWhenNeeded)
                    : MappedColours(palette, image.pixels, image.width, Dithering::kWhenNeeded);
  // As the converter places it: the screen's size as it is, any other that fits whole inside the
  // frame; one larger than that (which the converter scales down) from the screen's corner.
  const PicturePlace place = PlaceForPicture(edition, image.width, image.height);
  const bool inside = place.fits;
  DrawColourNumbers(screen, image.width, image.height, numbers, inside ? place.left : 0,
                    inside ? place.top : 0);
  text = PictureFileText(screen);
  return true;
}

}  // namespace tw::web
