// Whether two PNG files hold the same picture: the same size, palette and colour numbers (or,
// for images without a palette, the same colours), whatever the compression made of them.
//   tintwell_png_same A.png B.png   exit status 0 when they are the same, 1 when not, 2 when
//                                   either cannot be read
#include <cstdio>
#include <string>

#include "hosts/png/png_read.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tintwell_png_same A.png B.png\n");
    return 2;
  }
  tw::PngPicture a, b;
  std::string error;
  for (int i = 1; i <= 2; ++i) {
    if (!tw::ReadPng(argv[i], nullptr, i == 1 ? a : b, error)) {
      std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
      return 2;
    }
  }
  if (a.width != b.width || a.height != b.height) {
    std::fprintf(stderr, "%dx%d and %dx%d\n", a.width, a.height, b.width, b.height);
    return 1;
  }
  if (a.indexed != b.indexed || a.palette != b.palette || a.indices != b.indices ||
      a.pixels != b.pixels) {
    size_t first = 0;
    while (first < a.pixels.size() && a.pixels[first] == b.pixels[first] &&
           (!a.indexed || a.indices[first] == b.indices[first]))
      ++first;
    std::fprintf(stderr, "they differ, first at (%zu, %zu)\n", first % static_cast<size_t>(a.width),
                 first / static_cast<size_t>(a.width));
    return 1;
  }
  return 0;
}
