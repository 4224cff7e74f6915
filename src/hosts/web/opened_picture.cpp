// An opened image to a picture file, with the shared colour mapping and the program's record
// format.
#include "hosts/web/opened_picture.h"

#include "devices/device.h"
#include "hosts/common/picture_text.h"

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

bool PictureFileFromImage(const EditionProfile& edition, const OpenedImage& image,
                          std::string& text, std::string& error) {
  if (image.width > edition.width || image.height > edition.height) {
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
  NoInputHost host;
  Device screen(edition, host);
  const std::vector<Rgb> palette = EditionPalette(screen);
  const std::vector<uint8_t> numbers =
      image.indexed ? MappedIndexedColours(palette, image.palette, image.indices, image.width,
                                           Dithering::kWhenNeeded)
                    : MappedColours(palette, image.pixels, image.width, Dithering::kWhenNeeded);
  DrawColourNumbers(screen, image.width, image.height, numbers);
  text = PictureFileText(screen);
  return true;
}

}  // namespace tw::web
