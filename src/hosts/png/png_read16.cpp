// Interlaced 16-bit PNG images through libpng's low-level reader, its passes put together by
// png_set_interlace_handling, the samples read as they are and taken to 8 bits here.
#include "hosts/png/png_read16.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace tw {
namespace {

// The bytes libpng reads from, and the message of the error that ends the reading.
struct Source {
  std::string_view bytes;
  size_t at = 0;
  std::string message;
};

void OnError(png_structp png, png_const_charp message) {
  static_cast<Source*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep into, size_t size) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (size > source.bytes.size() - source.at) png_error(png, "it is cut short");
  std::memcpy(into, source.bytes.data() + source.at, size);
  source.at += size;
}

// The image's samples, row by row, and what its pixels hold.
struct Samples {
  std::vector<uint16_t> values;
  int width = 0, height = 0, channels = 0;
  bool grey = false, alpha = false;
  bool keyed = false;  // a tRNS colour, `key` (grey in its first)
  uint16_t key[3] = {};
};

// A sample rounded to 8 bits, as libpng's simplified reader rounds an opaque one.
uint8_t Eight(unsigned v) {
  return static_cast<uint8_t>((v + 128) / 257);
}

// A sample with alpha laid over black in linear light.
uint8_t OverBlack(unsigned v, unsigned alpha) {
  const double s = v / 65535.0;
  const double linear =
      (s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4)) * alpha / 65535.0;
  const double back =
      linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<uint8_t>(std::lround(255 * back));
}

void ReadHeader(png_structp png, png_infop info, Samples& samples) {
  png_read_info(png, info);
  samples.width = static_cast<int>(png_get_image_width(png, info));
  samples.height = static_cast<int>(png_get_image_height(png, info));
  const int type = png_get_color_type(png, info);
  samples.grey = !(type & PNG_COLOR_MASK_COLOR);
  samples.alpha = (type & PNG_COLOR_MASK_ALPHA) != 0;
  png_color_16p trans = nullptr;
  if (!samples.alpha && png_get_tRNS(png, info, nullptr, nullptr, &trans) && trans) {
    samples.keyed = true;
    samples.key[0] = samples.grey ? trans->gray : trans->red;
    samples.key[1] = trans->green;
    samples.key[2] = trans->blue;
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  samples.channels = png_get_channels(png, info);
}

// Reads the samples; only libpng's calls and plain data between setjmp and a longjmp.
bool ReadSamples(std::string_view bytes, Samples& samples, std::vector<png_bytep>& rows,
                 std::string& error) {
  Source source{bytes, 0, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = source.message.empty() ? "libpng cannot read it" : source.message;
    return false;
  }
  png_set_read_fn(png, &source, ReadBytes);
  ReadHeader(png, info, samples);
  const size_t perRow = static_cast<size_t>(samples.width) * samples.channels;
  samples.values.resize(perRow * samples.height);
  rows.resize(samples.height);
  for (int y = 0; y < samples.height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(samples.values.data() + perRow * y);
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The pixel's colour from its samples (big-endian as libpng gives them).
Rgb ColourOf(const Samples& samples, const uint16_t* pixel) {
  unsigned v[4];
  for (int c = 0; c < samples.channels; ++c) {
    const auto* b = reinterpret_cast<const uint8_t*>(pixel + c);
    v[c] = (unsigned{b[0]} << 8) | b[1];
  }
  const int colours = samples.grey ? 1 : 3;
  const unsigned rgb[3] = {v[0], v[samples.grey ? 0 : 1], v[samples.grey ? 0 : 2]};
  bool isKey = samples.keyed;
  for (int c = 0; c < colours && isKey; ++c) isKey = v[c] == samples.key[c];
  const bool opaque = !samples.alpha && !samples.keyed;
  const unsigned alpha = samples.alpha ? v[colours] : isKey ? 0 : 65535;
  Rgb colour;
  for (int c = 0; c < 3; ++c) colour[c] = opaque ? Eight(rgb[c]) : OverBlack(rgb[c], alpha);
  return colour;
}

}  // namespace

bool IsInterlaced16(std::string_view bytes) {
  // The signature, then IHDR's length and name, its width and height, its depth at 24 and
  // interlace method at 28.
  return bytes.size() > 28 && bytes[24] == 16 && bytes[28] == 1;
}

bool ReadInterlaced16(std::string_view bytes, PngPicture& picture, std::string& error) {
  Samples samples;
  std::vector<png_bytep> rows;
  if (!ReadSamples(bytes, samples, rows, error)) return false;
  picture = PngPicture{};
  picture.width = samples.width;
  picture.height = samples.height;
  picture.pixels.reserve(static_cast<size_t>(samples.width) * samples.height);
  for (size_t at = 0; at < samples.values.size(); at += samples.channels)
    picture.pixels.push_back(ColourOf(samples, samples.values.data() + at));
  return true;
}

}  // namespace tw
