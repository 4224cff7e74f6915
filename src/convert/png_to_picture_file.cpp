// A PNG or a JPEG to a picture file: its colours are mapped to the edition's (a PNG in the
// edition's own palette keeps its colour numbers, other colours are dithered unless told not to),
// the picture is drawn on a screen of the edition (one of the screen's size from its corner, any
// other whole inside the frame, below the status bar, fitted into it when larger), and the
// program's own writer saves it, keeping what a save keeps.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/convert_output.h"
#include "convert/convert_screen.h"
#include "convert/convert_steps.h"
#include "devices/file_names.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/shown_picture.h"
#include "hosts/png/fit_picture.h"
#include "hosts/png/jpeg_read.h"
#include "hosts/png/photo_picture.h"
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

// Takes a photo of this size for the edition given, fitted into the picture when it is larger
// than the screen, or says why it cannot.
bool TakesForEdition(const std::string& path, int width, int height, const EditionProfile& edition,
                     std::string& error) {
  if (width <= kLargestFitSide && height <= kLargestFitSide) return true;
  error = path + " is " + Size(width, height) + ", larger than a photo is taken (" +
          Size(kLargestFitSide, kLargestFitSide) + ") for the " +
          Size(edition.width, edition.height) + " screen of --edition " +
          std::to_string(edition.mode);
  return false;
}

// Chooses the edition for a PNG of this size without --edition, or says why none can take it.
bool ChooseEdition(const std::string& path, int width, int height, const EditionProfile*& edition,
                   std::string& error) {
  const auto fits = [&](const EditionProfile& e) { return width <= e.width && height <= e.height; };
  const std::string what = path + " is " + Size(width, height);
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
    error = what + ", too big for every edition; " + EditionsThatFit() +
            " (an edition given scales it down)";
  } else {
    error =
        what + ", no edition's screen size: give the edition it is for (it fits " + fitting + ")";
  }
  return false;
}

// ".tintwell-convert-<pid>-<n>.SSF" with the first n that nothing of the current folder has, in
// any letter case: the writer replaces what stands under its name (a link planted there would
// give the file its mode), so it is given a name that is free.
std::string FreeTemporaryName() {
  const std::string stem = ".tintwell-convert-" + std::to_string(::getpid()) + "-";
  for (int n = 0;; ++n) {
    std::string name = PictureFileName(stem + std::to_string(n));
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT && ResolveName(name) == name)
      return name;
  }
}

// Saves the screen with the program's writer under a name of its own in the output's folder,
// then puts it in the output's place.
bool SavePicture(ConvertScreen& screen, const ConvertOptions& options, std::string& error) {
  std::string written;
  bool saved = false;
  std::string why;
  const bool entered = InFolder(
      FolderOf(options.out),
      [&] {
        written = FreeTemporaryName();
        saved = WritePictureFile(screen.dev, written, screen.Point());
        if (!saved) why = std::strerror(errno);
      },
      why);
  if (!entered || !saved) {
    error = "cannot write " + options.out + ": " + why;
    return false;
  }
  return PutInPlace(FolderOf(options.out) + "/" + written, options.in, options.out, error);
}

}  // namespace

bool PngToPictureFile(const ConvertOptions& options, std::string& error) {
  const EditionProfile* edition = options.edition;
  const PngSizeCheck sizeFits = [&](int width, int height, std::string& why) {
    if (edition && IsShownSize(*edition, width, height)) return true;  // a screenshot
    if (edition) return TakesForEdition(options.in, width, height, *edition, why);
    return ChooseEdition(options.in, width, height, edition, why);
  };
  PngPicture png;
  std::string why;
  bool sizeRefused = false;
  if (!ReadPhoto(options.in, sizeFits, png, why, &sizeRefused)) {
    error = sizeRefused ? why : "cannot read " + options.in + ": " + why;
    return false;
  }
  ConvertScreen screen(*edition);
  DrawPhoto(screen.dev, png, options.dithering);
  return SavePicture(screen, options, error);
}

}  // namespace tw
