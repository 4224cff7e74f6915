// JPEG files through libjpeg-turbo's decompressor. Its errors end the reading by a long jump out
// of the library (the way it is made to be used), back to one place that frees it.
#include "hosts/png/jpeg_read.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "devices/whole_file.h"

namespace tw {
namespace {

struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  char message[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void Fail(j_common_ptr info) {
  Failure* failure = reinterpret_cast<Failure*>(info->err);
  (*info->err->format_message)(info, failure->message);
  std::longjmp(failure->back, 1);
}

// Warnings (a file cut short, a broken segment) are failures too: the picture would be part
// grey.
void Warn(j_common_ptr info, int level) {
  if (level < 0) Fail(info);
}

void ToRgb(const JSAMPLE* row, int width, int components, bool invertedCmyk, Rgb* out) {
  for (int x = 0; x < width; ++x, row += components) {
    if (components == 1) {
      out[x] = {row[0], row[0], row[0]};
    } else if (components == 3) {
      out[x] = {row[0], row[1], row[2]};
    } else {
      // CMYK: Adobe's files store it inverted, so each sample is already 255 less the ink.
      const int c = invertedCmyk ? row[0] : 255 - row[0], m = invertedCmyk ? row[1] : 255 - row[1];
      const int y = invertedCmyk ? row[2] : 255 - row[2], k = invertedCmyk ? row[3] : 255 - row[3];
      out[x] = {static_cast<uint8_t>(c * k / 255), static_cast<uint8_t>(m * k / 255),
                static_cast<uint8_t>(y * k / 255)};
    }
  }
}

// Everything that may long-jump is in here; what it made is freed by the caller.
// (No object with a destructor of its own lives in it: a long jump would pass it by.)
bool Decompress(jpeg_decompress_struct& info, std::string_view file, const PngSizeCheck& sizeFits,
                PngPicture& picture, std::vector<JSAMPLE>& row, std::string& error,
                bool& sizeRefused) {
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()),
               static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  const uint64_t pixels = uint64_t{info.image_width} * info.image_height;
  if (pixels == 0 || pixels > kLargestJpegPixels) {
    error = "it is " + std::to_string(info.image_width) + " x " +
            std::to_string(info.image_height) + ", more pixels than a photo is read with";
    return false;
  }
  if (!sizeFits(static_cast<int>(info.image_width), static_cast<int>(info.image_height), error)) {
    sizeRefused = true;
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&info);
  picture = PngPicture{};
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  const int components = info.output_components;
  row.resize(static_cast<size_t>(picture.width) * components);
  JSAMPROW rows[1] = {row.data()};
  while (info.output_scanline < info.output_height) {
    const size_t y = info.output_scanline;
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    ToRgb(row.data(), picture.width, components, info.saw_Adobe_marker,
          &picture.pixels[y * picture.width]);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF &&
         static_cast<uint8_t>(bytes[1]) == 0xD8 && static_cast<uint8_t>(bytes[2]) == 0xFF;
}

bool ReadJpegBytes(std::string_view file, const PngSizeCheck& sizeFits, PngPicture& picture,
                   std::string& error, bool* sizeRefused) {
  if (sizeRefused) *sizeRefused = false;
  if (!LooksLikeJpeg(file)) {
    error = "it is not a JPEG file";
    return false;
  }
  jpeg_decompress_struct info;
  Failure failure;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = Fail;
  failure.manager.emit_message = Warn;
  jpeg_create_decompress(&info);
  bool refused = false;
  bool read = false;
  std::vector<JSAMPLE> row;
  if (setjmp(failure.back) == 0) {
    read = Decompress(info, file, sizeFits, picture, row, error, refused);
  } else {
    error = std::string("it is a broken JPEG file (") + failure.message + ")";
    picture = PngPicture{};
  }
  jpeg_destroy_decompress(&info);
  if (sizeRefused) *sizeRefused = refused;
  return read;
}

bool ReadPhoto(const std::string& path, const PngSizeCheck& sizeFits, PngPicture& picture,
               std::string& error, bool* sizeRefused) {
  if (sizeRefused) *sizeRefused = false;
  std::string bytes;
  if (!ReadWholeFile(path, kLargestPngFile, bytes, error)) return false;
  if (LooksLikeJpeg(bytes)) return ReadJpegBytes(bytes, sizeFits, picture, error, sizeRefused);
  if (!LooksLikePng(bytes)) {
    error = "it is neither a PNG nor a JPEG file";
    return false;
  }
  return ReadPng(path, sizeFits, picture, error, sizeRefused);
}

}  // namespace tw
