// Fuzz target: JPEG photos, read as the converter and the window read them. Whatever the input
// holds, nothing faults; a JPEG read has the size its header gave and a colour for each pixel;
// and the converter takes it, fitted into the picture when it is larger, or says why not.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "convert/convert.h"
#include "fuzz_scratch.h"
#include "hosts/png/jpeg_read.h"

namespace tw {
namespace {

PngSizeCheck AtMost(int side) {
  return [side](int width, int height, std::string&) { return width <= side && height <= side; };
}

void AsJpeg(std::string_view bytes) {
  PngPicture picture;
  std::string error;
  const bool read = ReadJpegBytes(bytes, AtMost(1024), picture, error);
  if (read && picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
    fuzz::Fault("a JPEG read has not a colour for each pixel");
  if (!read && error.empty()) fuzz::Fault("a JPEG was refused without a reason");
  std::ofstream("FUZZ.jpg", std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const ConvertRun run = RunConvert({"FUZZ.jpg", "OUT.SSF", "--edition", "13", "--fit"});
  if (run.status != 0 && run.err.empty()) fuzz::Fault("the converter failed without a word");
  if (read && run.status != 0) fuzz::Fault("a JPEG that reads was not converted");
}

}  // namespace
}  // namespace tw

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tw::fuzz::TheScratch().Empty();
  tw::AsJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
