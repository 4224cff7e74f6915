// Screen shots through libpng's simplified writer, which writes a colour-mapped image as a
// palette PNG with the smallest bit depth that holds its colour map.
#include "hosts/png/png_shot.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "devices/device.h"

namespace tw {

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
  const size_t colours = image.palette.size();
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    error = "the image size does not match its pixels";
    return false;
  }
  if (colours == 0 || colours > 256) {
    error = "a palette holds 1 to 256 colours";
    return false;
  }
  for (uint8_t p : image.pixels) {
    if (p >= colours) {
      error = "colour " + std::to_string(p) + " is not in the palette of " +
              std::to_string(colours) + " colours";
      return false;
    }
  }
  std::vector<png_byte> colourMap;
  colourMap.reserve(colours * 3);
  for (const std::array<uint8_t, 3>& c : image.palette)
    colourMap.insert(colourMap.end(), c.begin(), c.end());

  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(colours);
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width,
                                         colourMap.data());
  if (!ok) {
    error = png.message[0] != '\0' ? png.message : "the file cannot be written";
    png_image_free(&png);
    return false;
  }
  png_image_free(&png);
  return true;
}

bool WriteScreenPng(const Device& dev, const std::string& path, std::string& error) {
  std::vector<std::array<uint8_t, 3>> palette;
  const int size = PaletteSize(dev);
  palette.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) palette.push_back(PaletteColour(dev, i));
  return WriteIndexedPng(path, {dev.width, dev.height, dev.pixels, palette}, error);
}

}  // namespace tw
