// PNG files read through libpng's simplified reader, once the file has passed the PNG rules
// (png_check.h) as it was read. A palette image is read as its colour map (the file's palette in
// its order) and the pixels' numbers into it; any other image as 8-bit red, green and blue, laid
// over black where it is transparent. 16-bit samples without a gAMA or sRGB chunk are taken as
// sRGB, as 8-bit ones are, not as linear light. An interlaced 16-bit image, whose rows that
// reader puts in the wrong places, is first made plain by libpng's low-level reader
// (png_read16.h).
#include "hosts/png/png_read.h"

#include <png.h>

#include <cstring>

#include "devices/whole_file.h"
#include "hosts/png/png_read16.h"

namespace tw {
namespace {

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
  static_assert(sizeof(Rgb) == 3);
  picture.pixels.assign(PNG_IMAGE_SIZE(image) / 3, Rgb{});
  const png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, picture.pixels.data(), 0, nullptr)) {
    error = reader.Message();
    return false;
  }
  return true;
}

// Decodes a file that passed the rules.
bool Decode(std::string_view bytes, PngPicture& picture, std::string& error) {
  std::string plain;  // an interlaced 16-bit image, made plain for the reader
  if (IsInterlaced16(bytes)) {
    if (!Deinterlaced16(bytes, plain, error)) return false;
    bytes = plain;
  }
  Reader reader;
  if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size())) {
    error = reader.Message();
    return false;
  }
  reader.image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  picture = PngPicture{};
  picture.width = static_cast<int>(reader.image.width);
  picture.height = static_cast<int>(reader.image.height);
  const png_uint_32 format = reader.image.format;
  const bool palette = (format & PNG_FORMAT_FLAG_COLORMAP) && !(format & PNG_FORMAT_FLAG_ALPHA);
  return palette ? ReadIndexed(reader, picture, error) : ReadColours(reader, picture, error);
}

bool Checked(const PngCheck& check, bool* sizeRefused, std::string& error) {
  if (sizeRefused) *sizeRefused = check.sizeRefused;
  if (!check.accepted) error = check.error;
  return check.accepted;
}

}  // namespace

bool LooksLikePng(const std::string& bytes) {
  return bytes.size() >= 8 &&
         png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool ReadPng(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
             std::string& error, bool* sizeRefused) {
  if (sizeRefused) *sizeRefused = false;
  ReadableFile file;
  if (!OpenReadableFile(path, kLargestPngFile, file, error)) return false;
  const PngBytes take = [&](size_t size, std::string& bytes, std::string& why) {
    const size_t before = bytes.size();
    bytes.resize(before + size);
    size_t got = 0;
    const bool read = ReadPiece(file, bytes.data() + before, size, got, why);
    bytes.resize(before + got);
    return read;
  };
  std::string bytes;
  if (!Checked(CheckPng(take, sizeFits, bytes), sizeRefused, error)) return false;
  return Decode(bytes, picture, error);
}

bool ReadPngBytes(std::string_view file, const PngSizeCheck& sizeFits, PngPicture& picture,
                  std::string& error) {
  std::string bytes;
  if (!Checked(CheckPngBytes(file, sizeFits, &bytes), nullptr, error)) return false;
  return Decode(bytes, picture, error);
}

}  // namespace tw
