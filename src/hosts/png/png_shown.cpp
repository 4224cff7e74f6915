// The shown screen through libpng's simplified writer, three bytes a pixel.
#include "hosts/png/png_shown.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"

namespace tw {

// Builds the shown frame in memory, flattens its words to three bytes a pixel and hands them to
// libpng's simplified writer on an open stdio stream. The overload taking a path opens and closes
// the file around the stream overload, so the picture is made in one place. Failures come back as
// false, with the reason chosen between errno and libpng's message.
int ShownShotFactor(const Device& dev) {
  return dev.width < 640 ? 640 / dev.width : 1;
}

std::string PngWriteFailure(const char* message, std::FILE* file, int writeErrno) {
  // libpng says only "Write Error" when fwrite comes back short.
  if (file && std::ferror(file) && writeErrno != 0) return std::strerror(writeErrno);
  return message[0] != '\0' ? message : "the file cannot be written";
}

bool WriteShownScreenPng(const Device& dev, std::FILE* file, std::string& error, int factor) {
  const Shown size = ShownSize(dev.edition, false, factor);
  Frame frame;
  BuildFrame(dev, ScreenColours(dev), size, frame, PointerInFrame::kNever);
  std::vector<png_byte> rgb;
  rgb.reserve(frame.shown.size() * 3);
  for (const uint32_t word : frame.shown) {  // 0x00RRGGBB
    rgb.push_back(static_cast<png_byte>(word >> 16));
    rgb.push_back(static_cast<png_byte>(word >> 8));
    rgb.push_back(static_cast<png_byte>(word));
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(size.width);
  png.height = static_cast<png_uint_32>(size.height);
  png.format = PNG_FORMAT_RGB;
  // Cleared so that an errno left by an earlier call is not taken for the write's own;
  // PngWriteFailure treats 0 as no system reason.
  errno = 0;
  const int ok = png_image_write_to_stdio(&png, file, 0, rgb.data(), size.width * 3, nullptr);
  if (!ok) error = PngWriteFailure(png.message, file, errno);
  png_image_free(&png);
  return ok != 0;
}

bool WriteShownScreenPng(const Device& dev, const std::string& path, std::string& error,
                         int factor) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = WriteShownScreenPng(dev, file, error, factor);
  // fclose flushes what stdio still buffers, so a full disk may show only here. An earlier failure
  // keeps its own reason.
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  return ok;
}

}  // namespace tw
