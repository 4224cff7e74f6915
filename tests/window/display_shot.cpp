// The whole X display as an RGB PNG, for a window test that fails: what was on the screen when it
// gave up.
//   tintwell_display_shot OUT.png
// Exit status 0 when written, 1 when not.
#include <png.h>

#include <cstdio>
#include <vector>

#include "display_pixels.h"

namespace {

// Packs one row at a time into a reused buffer and hands it to libpng; Read must have succeeded
// first, as At takes its pixels from that image.
bool WritePng(const char* path, const tw::window::DisplayPixels& shown) {
  const int width = shown.width(), height = shown.height();
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp with a nonzero value, so the same
  // branch returns false for a failed allocation and for an error in a later png call.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = shown.At(x, y);
      const size_t at = static_cast<size_t>(x) * 3;
      // The cast keeps the low byte of each shift: 0xAA5500 gives 0xAA, then 0xAA55 cut to 0x55,
      // then 0x00.
      row[at] = static_cast<png_byte>(pixel >> 16);
      row[at + 1] = static_cast<png_byte>(pixel >> 8);
      row[at + 2] = static_cast<png_byte>(pixel);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what stdio still buffers, so a full disk may show only here.
  return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tintwell_display_shot OUT.png\n");
    return 1;
  }
  tw::window::DisplayPixels shown;
  if (!shown.Open()) {
    std::fprintf(stderr, "tintwell_display_shot: no display\n");
    return 1;
  }
  // A failed Read skips WritePng, so the output file is neither created nor emptied.
  const bool written = shown.Read() && WritePng(argv[1], shown);
  if (!written) std::fprintf(stderr, "tintwell_display_shot: cannot write %s\n", argv[1]);
  return written ? 0 : 1;
}
