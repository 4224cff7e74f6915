// A photo into a picture file of its own.
#include "hosts/window/photo_open.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "devices/device.h"
#include "hosts/png/fit_picture.h"
#include "hosts/png/jpeg_read.h"
#include "hosts/png/photo_picture.h"
#include "picture_format/picture_file.h"

namespace tw::window {
namespace fs = std::filesystem;
namespace {

struct NoInput : Host {
  void Tick(Device&) override {}
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Both sides are lowered, so "cat.ssf" takes the name CAT. A folder that cannot be opened yields
// no entries, and then every name counts as free.
bool Taken(const fs::path& folder, const std::string& name) {
  const std::string wanted = Lower(name + ".SSF");
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (Lower(entry.path().filename().string()) == wanted) return true;
  return false;
}

}  // namespace

bool LooksLikePhoto(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  // Cut to the bytes really read: a file shorter than eight bytes gives a short head, and one that
  // cannot be opened an empty head.
  head.resize(static_cast<size_t>(in.gcount()));
  return LooksLikePng(head) || LooksLikeJpeg(head);
}

std::string PictureNameOfPhoto(const std::string& fileName) {
  std::string stem = fs::path(fileName).stem().string();
  std::string name;
  for (const char c : stem) {
    if (name.size() == 8) break;
    // Works byte by byte, so a letter of two bytes in UTF-8 becomes two "_". The test against 128
    // keeps bytes that a locale may count as letters out of the name.
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    name += plain && static_cast<unsigned char>(c) < 128 ? c : '_';
  }
  return name.empty() ? "PHOTO" : name;
}

std::string FreePictureName(const fs::path& folder, const std::string& name) {
  if (!Taken(folder, name)) return name;
  for (int n = 2; n < 1000; ++n) {
    const std::string number = "-" + std::to_string(n);
    // The number takes the place of the name's end when needed, keeping the whole within eight
    // characters: HOLIDAYS gives HOLIDA-2, then HOLID-10, while CAT gives CAT-2 and CAT-10. After
    // 999 the answer is empty.
    std::string tried = name.substr(0, 8 - number.size()) + number;
    if (!Taken(folder, tried)) return tried;
  }
  return {};
}

std::string PictureOfPhoto(const EditionProfile& edition, const std::string& path,
                           std::string& why) {
  const PngSizeCheck anySize = [](int width, int height, std::string& refusal) {
    // The refusal is worded even for a size that is accepted, so only the returned bool decides.
    refusal = "it is " + std::to_string(width) + " x " + std::to_string(height) +
              ", larger than a photo is taken (" + std::to_string(kLargestFitSide) + " x " +
              std::to_string(kLargestFitSide) + ")";
    return width <= kLargestFitSide && height <= kLargestFitSide;
  };
  PngPicture photo;
  if (!ReadPhoto(path, anySize, photo, why)) return {};
  std::string name = FreePictureName(".", PictureNameOfPhoto(fs::path(path).filename()));
  if (name.empty()) {
    why = "every name made from its own is taken by a picture";
    return {};
  }
  NoInput host;
  Device dev(edition, host);
  InstallErrorHandler(dev, [](int) {});  // a write that fails is told by the writer's answer
  DrawPhoto(dev, photo, Dithering::kWhenNeeded);
  int16_t x = 0, y = 0, colour = 0;
  if (!WritePictureFile(dev, PictureFileName(name), {x, y, colour})) {
    // errno still belongs to the failed write here; another call put before this line could
    // replace the reason.
    why = "its picture file cannot be written here: " + std::string(std::strerror(errno));
    return {};
  }
  return name;
}

}  // namespace tw::window
