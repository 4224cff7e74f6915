// Tintwell's icon, drawn here as pixel art on a grid of 16 x 16 in the program's own colours: a
// monitor showing the status bar and a rainbow. The build writes it as an SVG (one rectangle for
// each run of a colour in a row) and as PNGs at 16, 32, 48, 64, 192, 256 and 512 pixels (each grid
// cell a square of pixels), so every size is the same drawing. The web page's app icons at 192
// and 512 pixels come also as maskable icons: the drawing smaller, on a black square that fills
// the whole icon, with all of it inside the middle circle of 80% that every mask keeps.
//   tintwell-make-icon FOLDER   writes FOLDER/tintwell.svg, FOLDER/NxN/tintwell.png and
//                               FOLDER/maskable/NxN/tintwell.png
#include <png.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kGrid = 16;
constexpr std::array<int, 7> kSizes = {16, 32, 48, 64, 192, 256, 512};
constexpr std::array<int, 2> kMaskableSizes = {192, 512};

// '.' is transparent; the letters are colours of the 16-colour palette.
constexpr std::array<const char*, kGrid> kDrawing = {
    "................",  //
    ".wwwwwwwwwwwwww.",  // the monitor's frame
    ".wbbbbbbbbbbbbw.",  // the status bar
    ".wkkkfkkkkkkkkw.",  //
    ".wkkkkkkkkkkfkw.",  // two stars
    ".wkkkkrrrrkkkkw.",  //
    ".wkkkrryyrrkkkw.",  // the rainbow
    ".wkkryyGGyyrkkw.",  //
    ".wkryyGccGyyrkw.",  //
    ".wkryGckkcGyrkw.",  //
    ".wryGckkkkcGyrw.",  //
    ".wryGckkkkcGyrw.",  //
    ".wwwwwwwwwwwwww.",  //
    "......dddd......",  // the stand
    "....dddddddd....",  //
    "................",  //
};

struct Colour {
  char key;
  uint8_t r, g, b;
};

constexpr std::array<Colour, 9> kColours = {{
    {'k', 0x00, 0x00, 0x00},  // black
    {'b', 0x00, 0x00, 0xAA},  // blue
    {'w', 0xAA, 0xAA, 0xAA},  // light grey
    {'d', 0x55, 0x55, 0x55},  // dark grey
    {'r', 0xFF, 0x55, 0x55},  // light red
    {'y', 0xFF, 0xFF, 0x55},  // yellow
    {'G', 0x55, 0xFF, 0x55},  // light green
    {'c', 0x55, 0xFF, 0xFF},  // light cyan
    {'f', 0xFF, 0xFF, 0xFF},  // white
}};

const Colour* ColourOf(char key) {
  for (const Colour& c : kColours) {
    if (c.key == key) return &c;
  }
  return nullptr;
}

std::string Hex(const Colour& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

std::string Svg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!-- Tintwell's icon, by the Tintwell team: pixel art on a 16 x 16 grid. -->\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 16 "
      "16\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid;) {
      const char key = kDrawing[static_cast<size_t>(y)][x];
      int end = x + 1;
      while (end < kGrid && kDrawing[static_cast<size_t>(y)][end] == key) ++end;
      if (const Colour* c = ColourOf(key)) {
        svg += "  <rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" + Hex(*c) + "\"/>\n";
      }
      x = end;
    }
  }
  return svg + "</svg>\n";
}

// The drawing's cells at `cell` pixels, its corner at (margin, margin). A maskable icon's
// background is opaque black; an ordinary icon's is transparent.
bool WritePng(const std::string& path, int size, int cell, int margin, bool maskable) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int gx = x - margin, gy = y - margin;
      const bool inside = gx >= 0 && gy >= 0 && gx < kGrid * cell && gy < kGrid * cell;
      const Colour* c =
          inside ? ColourOf(kDrawing[static_cast<size_t>(gy / cell)][gx / cell]) : nullptr;
      if (!c && maskable) c = ColourOf('k');
      if (!c) continue;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = c->r;
      p[1] = c->g;
      p[2] = c->b;
      p[3] = 255;
    }
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(size);
  png.height = static_cast<png_uint_32>(size);
  png.format = PNG_FORMAT_RGBA;
  const bool ok = png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  if (!ok)
    std::fprintf(stderr, "tintwell-make-icon: cannot write %s: %s\n", path.c_str(), png.message);
  png_image_free(&png);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tintwell-make-icon FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  for (const int size : kSizes) {
    if (size % kGrid != 0) return 2;
    const std::filesystem::path sized =
        folder / (std::to_string(size) + "x" + std::to_string(size));
    std::filesystem::create_directories(sized, error);
    if (error || !WritePng((sized / "tintwell.png").string(), size, size / kGrid, 0, false))
      return 1;
  }
  for (const int size : kMaskableSizes) {
    // The drawing's farthest corner from the middle, at (1, 1) of the grid, is 7 cells across and
    // 7 down from it: within 40% of the size at whole cells of this many pixels.
    const int cell = static_cast<int>(0.4 * size / (7.0 * std::sqrt(2.0)));
    const int margin = (size - kGrid * cell) / 2;
    const std::filesystem::path sized =
        folder / "maskable" / (std::to_string(size) + "x" + std::to_string(size));
    std::filesystem::create_directories(sized, error);
    if (error || !WritePng((sized / "tintwell.png").string(), size, cell, margin, true)) return 1;
  }
  std::ofstream svg(folder / "tintwell.svg", std::ios::binary);
  svg << Svg();
  svg.close();
  if (!svg) {
    std::fprintf(stderr, "tintwell-make-icon: cannot write %s: %s\n",
                 (folder / "tintwell.svg").c_str(), std::strerror(errno));
    return 1;
  }
  return 0;
}
