// A pasted PNG to a picture file beside the pictures, as the converter makes one.
#include "hosts/window/pasted_picture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/picture_text.h"
#include "hosts/png/fit_picture.h"
#include "hosts/png/photo_picture.h"
#include "hosts/png/png_read.h"

namespace tw::window {
namespace {

// The highest number tried after PASTE.SSF.
constexpr int kLastPasteNumber = 999;

struct NoInputHost : Host {
  void Tick(Device&) override {}
};

// The picture file's text of the image, drawn as a photo is drawn (photo_picture.h): whole below
// the status bar, fitted into the picture when larger.
std::string PictureTextOf(const EditionProfile& edition, PngPicture& png) {
  NoInputHost host;
  Device screen(edition, host);
  DrawPhoto(screen, png, Dithering::kWhenNeeded);
  return PictureFileText(screen);
}

bool WriteWhole(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// Writes the text under a temporary name, then links it under the first free name: a name that
// is taken (by anything) is passed over, so nothing is replaced, and the file appears whole.
PastedPicture WriteUnderFreeName(const std::string& folder, const std::string& text) {
  PastedPicture result;
  const std::string temp = folder + "/.tintwell-paste-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    result.why = std::strerror(errno);
    return result;
  }
  const bool whole = WriteWhole(fd, text);
  const int writeError = errno;
  ::close(fd);
  if (!whole) {
    ::unlink(temp.c_str());
    result.why = std::strerror(writeError);
    return result;
  }
  for (int number = 1; number <= kLastPasteNumber && !result.written; ++number) {
    const std::string name = number == 1 ? "PASTE" : "PASTE" + std::to_string(number);
    if (::link(temp.c_str(), (folder + "/" + name + ".SSF").c_str()) == 0) {
      result.written = true;
      result.name = name;
    } else if (errno != EEXIST) {
      result.why = std::strerror(errno);
      break;
    }
  }
  if (!result.written && result.why.empty()) result.why = "no free name from PASTE to PASTE999";
  ::unlink(temp.c_str());
  return result;
}

}  // namespace

PastedPicture WritePastedPicture(const EditionProfile& edition, std::string_view png,
                                 const std::string& folder) {
  const PngSizeCheck sizeFits = [](int width, int height, std::string& why) {
    if (width <= kLargestPastedSide && height <= kLargestPastedSide) return true;
    why = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
          ", larger than " + std::to_string(kLargestPastedSide) + " x " +
          std::to_string(kLargestPastedSide);
    return false;
  };
  PngPicture picture;
  PastedPicture result;
  if (!ReadPngBytes(png, sizeFits, picture, result.why)) return result;
  return WriteUnderFreeName(folder, PictureTextOf(edition, picture));
}

std::string TypedTextOf(std::string_view text) {
  std::string typed;
  for (const char c : text) {
    if (c == '\n' || c == '\r') break;
    if (c == '\t') {
      typed += ' ';
    } else if (c >= 32 && c <= 126) {
      typed += c;
    }
  }
  return typed;
}

}  // namespace tw::window
