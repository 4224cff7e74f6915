// Interlaced 16-bit PNG images made plain: the samples read through libpng's low-level reader with
// png_set_interlace_handling and nothing else, each row given filter 0, deflated again and put in
// place of the image data; the header says not interlaced, every other chunk is kept.
#include "hosts/png/png_read16.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace tw {
namespace {

// The bytes libpng reads from, and the message of the error that ends the reading.
struct Source {
  std::string_view bytes;
  size_t at = 0;
  std::string message;
};

void OnError(png_structp png, png_const_charp message) {
  static_cast<Source*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep into, size_t size) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (size > source.bytes.size() - source.at) png_error(png, "it is cut short");
  std::memcpy(into, source.bytes.data() + source.at, size);
  source.at += size;
}

// The rows as a plain PNG's image data holds them before deflating: a filter byte (0) and the
// row's samples. Only libpng's calls and plain data between setjmp and a longjmp.
bool ReadRows(std::string_view bytes, std::vector<png_byte>& raw, std::vector<png_bytep>& rows,
              std::string& error) {
  Source source{bytes, 0, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    error = source.message.empty() ? "libpng cannot read it" : source.message;
    return false;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_read_info(png, info);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t rowBytes = png_get_rowbytes(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  raw.assign((rowBytes + 1) * height, 0);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = raw.data() + (rowBytes + 1) * y + 1;
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

uint32_t BigEndian(std::string_view at) {
  const auto* b = reinterpret_cast<const unsigned char*>(at.data());
  return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
}

void PutChunk(std::string& out, std::string_view name, std::string_view data) {
  const auto put = [&](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
  };
  put(static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.append(name).append(data);
  put(static_cast<uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(out.data() + start), out.size() - start)));
}

// The file's chunks again, the header not interlaced and the image data `idat` at the first's
// place. The file passed the PNG rules, so its chunks are whole.
std::string Rewritten(std::string_view bytes, std::string_view idat) {
  std::string out(bytes.substr(0, 8));
  bool placed = false;
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const size_t length = BigEndian(bytes.substr(at));
    const std::string_view name = bytes.substr(at + 4, 4);
    std::string data(bytes.substr(at + 8, length));
    at += 12 + length;
    if (name == "IHDR") data[12] = 0;
    if (name == "IDAT" && !placed) data = idat;
    if (name != "IDAT" || !placed) PutChunk(out, name, data);
    placed = placed || name == "IDAT";
    if (name == "IEND") break;
  }
  return out;
}

}  // namespace

bool IsInterlaced16(std::string_view bytes) {
  // The signature, then IHDR's length and name, its width and height, its depth at 24 and
  // interlace method at 28.
  return bytes.size() > 28 && bytes[24] == 16 && bytes[28] == 1;
}

bool Deinterlaced16(std::string_view bytes, std::string& plain, std::string& error) {
  std::vector<png_byte> raw;
  std::vector<png_bytep> rows;
  if (!ReadRows(bytes, raw, rows, error)) return false;
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string idat(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(idat.data()), &size, raw.data(),
                static_cast<uLong>(raw.size()), 1) != Z_OK) {
    error = "out of memory";
    return false;
  }
  idat.resize(size);
  plain = Rewritten(bytes, idat);
  return true;
}

}  // namespace tw
