// A PNG to a picture file: each pixel becomes the nearest of the edition's colours (a PNG in the
// edition's own palette keeps its colour numbers), the picture is drawn on a screen of the
// edition from its top-left corner, and the program's own writer saves it, keeping what a save
// keeps.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/convert_screen.h"
#include "convert/convert_steps.h"
#include "hosts/common/colour_numbers.h"
#include "hosts/png/png_read.h"
#include "picture_format/picture_file.h"

namespace tw {
namespace {

std::string Size(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

std::string EditionsThatFit() {
  std::string text;
  for (const EditionProfile* edition : kAllEditions) {
    text += text.empty() ? "" : ", ";
    text +=
        Size(edition->width, edition->height) + " for --edition " + std::to_string(edition->mode);
  }
  return "what fits: " + text;
}

// Chooses the edition for a PNG of this size, or says why none can take it.
bool ChooseEdition(const std::string& path, int width, int height, const EditionProfile*& edition,
                   std::string& error) {
  const auto fits = [&](const EditionProfile& e) { return width <= e.width && height <= e.height; };
  const std::string what = path + " is " + Size(width, height);
  if (edition) {
    if (fits(*edition)) return true;
    error = what + ", larger than the " + Size(edition->width, edition->height) +
            " screen of --edition " + std::to_string(edition->mode) + "; " + EditionsThatFit();
    return false;
  }
  std::string fitting;
  for (const EditionProfile* e : kAllEditions) {
    if (width == e->width && height == e->height) {
      edition = e;
      return true;
    }
    if (fits(*e))
      fitting +=
          (fitting.empty() ? "" : ", ") + std::string("--edition ") + std::to_string(e->mode);
  }
  if (fitting.empty()) {
    error = what + ", too big for every edition; " + EditionsThatFit();
  } else {
    error =
        what + ", no edition's screen size: give the edition it is for (it fits " + fitting + ")";
  }
  return false;
}

// Saves the screen with the program's writer under the output's name: written under a name of
// its own in the output's folder, then put in place.
bool SavePicture(ConvertScreen& screen, const std::string& path, std::string& error) {
  const std::string written = PictureFileName(".tintwell-convert-" + std::to_string(::getpid()));
  bool saved = false;
  std::string why;
  const bool entered = InFolder(
      FolderOf(path),
      [&] {
        if (!WritePictureFile(screen.dev, written, screen.Point())) {
          why = std::strerror(errno);
          return;
        }
        saved = std::rename(written.c_str(), NameOf(path).c_str()) == 0;
        if (!saved) {
          why = std::strerror(errno);
          std::remove(written.c_str());
        }
      },
      why);
  if (!entered || !saved) error = "cannot write " + path + ": " + why;
  return entered && saved;
}

}  // namespace

bool PngToPictureFile(const ConvertOptions& options, std::string& error) {
  const EditionProfile* edition = options.edition;
  bool sizeRefused = false;
  const PngSizeCheck sizeFits = [&](int width, int height, std::string& why) {
    sizeRefused = !ChooseEdition(options.in, width, height, edition, why);
    return !sizeRefused;
  };
  PngPicture png;
  std::string why;
  if (!ReadPng(options.in, sizeFits, png, why)) {
    error = sizeRefused ? why : "cannot read " + options.in + ": " + why;
    return false;
  }
  ConvertScreen screen(*edition);
  const std::vector<Rgb> palette = EditionPalette(screen.dev);
  const std::vector<uint8_t> numbers =
      png.indexed ? ColourNumbersOfIndexed(palette, png.palette, png.indices)
                  : NearestColours(palette, png.pixels);
  DrawColourNumbers(screen.dev, png.width, png.height, numbers);
  return SavePicture(screen, options.out, error);
}

}  // namespace tw
