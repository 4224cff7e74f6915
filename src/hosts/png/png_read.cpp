// PNG files read through libpng's simplified reader. A palette image is read as its colour map
// (the file's palette in its order) and the pixels' numbers into it; any other image as 8-bit
// red, green and blue, laid over black where it is transparent.
#include "hosts/png/png_read.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tw {
namespace {

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  char buffer[65536];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  if (failed) error = errno == EISDIR ? "it is a folder" : std::strerror(errno);
  std::fclose(file);
  return !failed;
}

// A png_image that is freed however the reading ends.
struct Reader {
  png_image image;
  Reader() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~Reader() { png_image_free(&image); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  std::string Message() const {
    return image.message[0] != '\0' ? image.message : "libpng cannot read it";
  }
};

bool ReadIndexed(Reader& reader, PngPicture& picture, std::string& error) {
  png_image& image = reader.image;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  std::vector<png_byte> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
  picture.indices.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.indices.data(), 0, colourMap.data())) {
    error = reader.Message();
    return false;
  }
  picture.indexed = true;
  picture.palette.resize(image.colormap_entries);
  for (size_t i = 0; i < picture.palette.size(); ++i)
    picture.palette[i] = {colourMap[3 * i], colourMap[3 * i + 1], colourMap[3 * i + 2]};
  picture.pixels.reserve(picture.indices.size());
  for (uint8_t index : picture.indices)
    picture.pixels.push_back(index < picture.palette.size() ? picture.palette[index] : Rgb{});
  return true;
}

bool ReadColours(Reader& reader, PngPicture& picture, std::string& error) {
  png_image& image = reader.image;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image), 0);
  const png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
    error = reader.Message();
    return false;
  }
  picture.pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  return true;
}

}  // namespace

bool LooksLikePng(const std::string& bytes) {
  return bytes.size() >= 8 &&
         png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool ReadPng(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
             std::string& error) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  if (!LooksLikePng(bytes)) {
    error = "not a PNG file";
    return false;
  }
  Reader reader;
  if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size())) {
    error = reader.Message();
    return false;
  }
  picture = PngPicture{};
  picture.width = static_cast<int>(reader.image.width);
  picture.height = static_cast<int>(reader.image.height);
  if (sizeFits && !sizeFits(picture.width, picture.height, error)) return false;
  const png_uint_32 format = reader.image.format;
  const bool palette = (format & PNG_FORMAT_FLAG_COLORMAP) && !(format & PNG_FORMAT_FLAG_ALPHA);
  return palette ? ReadIndexed(reader, picture, error) : ReadColours(reader, picture, error);
}

}  // namespace tw
