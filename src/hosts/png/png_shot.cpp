// Screen shots through libpng's simplified writer, which writes a colour-mapped image as a
// palette PNG with the smallest bit depth that holds its colour map.
#include "hosts/png/png_shot.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "devices/device.h"
#include "devices/file_names.h"
#include "hosts/png/png_shown.h"

namespace tw {
namespace {

// A png_image set up to write the image, with its colour map; false with the reason when the
// image does not hold together.
bool Prepare(const IndexedImage& image, png_image& png, std::vector<png_byte>& colourMap,
             std::string& error) {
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
  colourMap.clear();
  colourMap.reserve(colours * 3);
  for (const std::array<uint8_t, 3>& c : image.palette)
    colourMap.insert(colourMap.end(), c.begin(), c.end());

  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = static_cast<png_uint_32>(colours);
  return true;
}

std::string Failure(const png_image& png) {
  return png.message[0] != '\0' ? png.message : "the file cannot be written";
}

struct ScreenImage {
  std::vector<std::array<uint8_t, 3>> palette;
  IndexedImage image;
};

ScreenImage OfScreen(const Device& dev) {
  ScreenImage shot;
  const int size = PaletteSize(dev);
  shot.palette.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) shot.palette.push_back(PaletteColour(dev, i));
  shot.image = {dev.width, dev.height, dev.pixels, shot.palette};
  return shot;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error) {
  png_image png;
  std::vector<png_byte> colourMap;
  if (!Prepare(image, png, colourMap, error)) return false;
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width,
                                         colourMap.data());
  if (!ok) error = Failure(png);
  png_image_free(&png);
  return ok != 0;
}

bool WriteScreenPng(const Device& dev, const std::string& path, std::string& error) {
  const ScreenImage shot = OfScreen(dev);
  return WriteIndexedPng(path, shot.image, error);
}

namespace {

// The screen, checked and ready to be written under any number of names in turn.
struct PreparedShot {
  ScreenImage shot;
  png_image png;
  std::vector<png_byte> colourMap;
  std::string error;  // why it cannot be written, when it cannot
  bool ready = false;
};

void PrepareShot(const Device& dev, PreparedShot& prepared) {
  prepared.shot = OfScreen(dev);
  prepared.ready = Prepare(prepared.shot.image, prepared.png, prepared.colourMap, prepared.error);
}

bool WritePrepared(PreparedShot& prepared, std::FILE* file, std::string& error) {
  if (!prepared.ready) {
    error = prepared.error;
    return false;
  }
  png_image& png = prepared.png;
  errno = 0;
  const bool ok =
      png_image_write_to_stdio(&png, file, 0, prepared.shot.image.pixels.data(),
                               prepared.shot.image.width, prepared.colourMap.data()) != 0;
  if (!ok) error = PngWriteFailure(png.message, file, errno);
  png_image_free(&png);
  return ok;
}

// Creates the file only if nothing of that name exists, in one step, and writes the shot to it.
ShotAttempt CreateShotFile(PreparedShot& prepared, const std::string& path, std::string& error) {
  if (!prepared.ready) {
    error = prepared.error;
    return ShotAttempt::Failed;
  }
  // "x": O_CREAT | O_EXCL. Anything of that name, a link that leads nowhere too, is taken.
  std::FILE* file = std::fopen(path.c_str(), "wbx");
  if (!file) {
    if (errno == EEXIST) return ShotAttempt::NameTaken;
    error = std::strerror(errno);
    return ShotAttempt::Failed;
  }
  bool ok = WritePrepared(prepared, file, error);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) std::remove(path.c_str());
  return ok ? ShotAttempt::Saved : ShotAttempt::Failed;
}

}  // namespace

bool WriteScreenPng(const Device& dev, std::FILE* file, std::string& error) {
  PreparedShot prepared;
  PrepareShot(dev, prepared);
  return WritePrepared(prepared, file, error);
}

ShotAttempt CreateScreenPng(const Device& dev, const std::string& path, std::string& error) {
  PreparedShot prepared;
  PrepareShot(dev, prepared);
  return CreateShotFile(prepared, path, error);
}

ShotOutcome SaveScreenshot(const Device& dev, int firstNumber) {
  // The screen is checked once, whatever number of names are taken.
  PreparedShot prepared;
  PrepareShot(dev, prepared);
  return SaveUnderFreeName(
      dev.edition, firstNumber,
      [&](const std::string& name, std::string& error) {
        return CreateShotFile(prepared, name, error);
      },
      DirectoryNames);
}

}  // namespace tw

namespace tw {

ShotOutcome SaveShownScreenshot(const Device& dev, int firstNumber) {
  return SaveUnderFreeName(
      dev.edition, firstNumber,
      [&](const std::string& name, std::string& error) {
        std::FILE* file = std::fopen(name.c_str(), "wbx");  // only as a new file
        if (!file) {
          if (errno == EEXIST) return ShotAttempt::NameTaken;
          error = std::strerror(errno);
          return ShotAttempt::Failed;
        }
        bool ok = WriteShownScreenPng(dev, file, error, ShownShotFactor(dev));
        if (std::fclose(file) != 0 && ok) {
          ok = false;
          error = std::strerror(errno);
        }
        if (!ok) std::remove(name.c_str());
        return ok ? ShotAttempt::Saved : ShotAttempt::Failed;
      },
      DirectoryNames);
}

}  // namespace tw
