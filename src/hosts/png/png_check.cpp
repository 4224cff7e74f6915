// The PNG rules, checked chunk by chunk as the bytes come in; zlib gives the check sums and
// inflates the image data, into a small buffer that is counted and thrown away.
#include "hosts/png/png_check.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace tw {
namespace {

constexpr std::array<uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};
constexpr uint32_t kLargestChunk = 0x7fffffffu;

uint32_t BigEndian(const std::string& bytes, size_t at) {
  const auto b = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i]));
  };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

int Channels(int colourType) {
  switch (colourType) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 3:
      return 1;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 0;
  }
}

bool DepthAllowed(int colourType, int depth) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

bool Letters(std::string_view name) {
  for (char c : name) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The image data's zlib stream, inflated and counted.
// The chunks the decoder is given: the critical ones, and those that change the colours it reads.
bool KeptForDecoding(std::string_view name) {
  if (name[0] >= 'A' && name[0] <= 'Z') return true;
  for (std::string_view kept : {"tRNS", "gAMA", "sRGB", "cHRM", "iCCP", "sBIT", "bKGD"}) {
    if (name == kept) return true;
  }
  return false;
}

struct Inflation {
  z_stream stream{};
  bool started = false;
  bool ended = false;    // the stream's end was reached
  bool failed = false;   // damaged, or bytes after its end
  bool tooMuch = false;  // more than the header's size needs
  uint64_t produced = 0;
  uint64_t needed = 0;
  Inflation() = default;
  ~Inflation() {
    if (started) inflateEnd(&stream);
  }
  Inflation(const Inflation&) = delete;
  Inflation& operator=(const Inflation&) = delete;

  void Feed(const char* data, size_t size) {
    if (!started) {
      started = inflateInit(&stream) == Z_OK;
      if (!started) failed = true;
    }
    while (size > 0 && !failed && !tooMuch) {
      if (ended) {
        failed = true;  // something after the stream's end
        return;
      }
      std::array<Bytef, 16384> out;
      // One byte past what is needed is enough to know there is too much.
      const uint64_t room = needed + 1 - produced;
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
      stream.avail_in = static_cast<uInt>(size);
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(room < out.size() ? room : out.size());
      const uInt offered = stream.avail_out;
      const int result = inflate(&stream, Z_NO_FLUSH);
      produced += offered - stream.avail_out;
      const size_t used = size - stream.avail_in;
      data += used;
      size -= used;
      if (produced > needed) tooMuch = true;
      // Z_BUF_ERROR here means no progress with both input and room, which a sound stream
      // never gives.
      if (result == Z_STREAM_END) {
        ended = true;
      } else if (result != Z_OK) {
        failed = true;
      }
    }
  }
};

struct Checker {
  const PngBytes& take;
  const PngSizeCheck& sizeFits;
  std::string& bytes;
  PngCheck check;

  // The next `size` bytes, in pieces; false when the file ends first or a read fails.
  bool Need(uint64_t size) {
    while (size > 0) {
      const size_t piece = static_cast<size_t>(size < (1u << 20) ? size : (1u << 20));
      const size_t before = bytes.size();
      std::string error;
      if (!take(piece, bytes, error)) {
        check.error = error;
        return false;
      }
      const size_t got = bytes.size() - before;
      if (got < piece) return false;
      size -= got;
    }
    return true;
  }

  // Reads the rest of a chunk the decoder reads; `sound` when its check sum is right.
  bool Whole(size_t at, uint32_t length, bool& sound) {
    if (!Need(uint64_t{length} + 4)) return false;
    const uLong crc = crc32(crc32(0, nullptr, 0),
                            reinterpret_cast<const Bytef*>(bytes.data() + at + 4), length + 4);
    sound = BigEndian(bytes, at + 8 + length) == crc;
    return true;
  }

  // Reads the rest of a chunk the decoder has no use for, its check sum taken piece by piece, and
  // lets it go, its header too: a huge text costs no memory.
  bool LetGo(size_t at, uint32_t length, bool& sound) {
    uLong crc =
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data() + at + 4), 4);
    for (uint32_t left = length; left > 0;) {
      const uint32_t piece = left < (1u << 20) ? left : (1u << 20);
      if (!Need(piece)) return false;
      crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at + 8), piece);
      bytes.resize(at + 8);
      left -= piece;
    }
    if (!Need(4)) return false;
    sound = BigEndian(bytes, at + 8) == crc;
    bytes.resize(at);
    return true;
  }

  bool Refuse(const std::string& why) {
    if (check.error.empty()) check.error = why;
    return false;
  }

  bool Header(size_t at, uint32_t length) {
    PngHeader& h = check.header;
    if (length != 13) return Refuse("its header is damaged");
    h.width = BigEndian(bytes, at);
    h.height = BigEndian(bytes, at + 4);
    h.depth = static_cast<uint8_t>(bytes[at + 8]);
    h.colourType = static_cast<uint8_t>(bytes[at + 9]);
    h.interlace = static_cast<uint8_t>(bytes[at + 12]);
    if (h.width == 0 || h.height == 0 || h.width > kLargestChunk || h.height > kLargestChunk ||
        !DepthAllowed(h.colourType, h.depth) || bytes[at + 10] != 0 || bytes[at + 11] != 0 ||
        h.interlace > 1)
      return Refuse("its header is damaged");
    if (sizeFits) {
      std::string why;
      if (!sizeFits(static_cast<int>(h.width), static_cast<int>(h.height), why)) {
        check.sizeRefused = true;
        return Refuse(why);
      }
    }
    return true;
  }

  bool Palette(uint32_t length, bool seenData, bool seenPalette) {
    const PngHeader& h = check.header;
    const uint32_t most = h.colourType == 3 ? 3u << h.depth : 768u;
    if (seenData || seenPalette || h.colourType == 0 || h.colourType == 4 || length == 0 ||
        length % 3 != 0 || length > 768 || length > most)
      return Refuse("its palette is damaged");
    return true;
  }

  // What the chunks read so far have shown: where the IDAT chunks' data is, and their order.
  struct Chunks {
    std::vector<std::pair<size_t, uint32_t>> image;
    bool seenHeader = false, seenPalette = false, dataRun = false, dataOver = false;
    bool ended = false;  // IEND was read
  };

  // Reads the next chunk and takes it in; false when the file is refused.
  bool TakeChunk(Chunks& c) {
    const size_t at = bytes.size();
    if (!Need(8)) return Refuse("it is cut short");
    const uint32_t length = BigEndian(bytes, at);
    const std::string name = bytes.substr(at + 4, 4);
    if (length > kLargestChunk || !Letters(name))
      return Refuse("it is damaged (a part of it has no proper name or length)");
    bool sound = false;
    if (!(KeptForDecoding(name) ? Whole(at, length, sound) : LetGo(at, length, sound)))
      return Refuse("it is cut short");
    if (!sound) return Refuse("it is damaged (a check sum is wrong)");
    const size_t data = at + 8;
    if (!c.seenHeader) {
      if (name != "IHDR") return Refuse("its header is damaged");
      c.seenHeader = true;
      return Header(data, length);
    }
    if (name == "IDAT") {
      if (c.dataOver) return Refuse("its image data is damaged");
      c.dataRun = true;
      c.image.push_back({data, length});
      return true;
    }
    if (c.dataRun) c.dataOver = true;
    if (name == "IEND") {
      c.ended = true;
      return true;
    }
    if (name == "IHDR") return Refuse("its header is damaged");
    if (name == "PLTE") {
      if (!Palette(length, c.dataRun, c.seenPalette)) return false;
      c.seenPalette = true;
      return true;
    }
    if (name[0] >= 'A' && name[0] <= 'Z')
      return Refuse("it needs a part of PNG that is not read here (" + name + ")");
    return true;
  }

  // The image data is inflated only once the whole file is known to be sound.
  void Inflate(const std::vector<std::pair<size_t, uint32_t>>& image) {
    Inflation inflation;
    inflation.needed = InflatedPngSize(check.header);
    for (const auto& [at, length] : image) {
      inflation.Feed(bytes.data() + at, length);
      if (inflation.tooMuch) {
        Refuse("it holds more image data than its size");
        return;
      }
      if (inflation.failed) {
        Refuse("its image data is damaged");
        return;
      }
    }
    // A stream cut short is damaged; one that ends properly too soon holds too little.
    if (!inflation.ended) {
      Refuse("its image data is damaged");
    } else if (inflation.produced < inflation.needed) {
      Refuse("it holds less image data than its size");
    } else {
      check.accepted = true;
    }
  }

  void Run() {
    if (!Need(kSignature.size()) ||
        std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
      Refuse("it is not a PNG file");
      return;
    }
    Chunks chunks;
    while (!chunks.ended) {
      if (!TakeChunk(chunks)) return;
    }
    if (check.header.colourType == 3 && !chunks.seenPalette) {
      Refuse("its palette is damaged");
      return;
    }
    Inflate(chunks.image);
  }
};

}  // namespace

uint64_t InflatedPngSize(const PngHeader& header) {
  const uint64_t bits =
      static_cast<uint64_t>(header.depth) * static_cast<uint64_t>(Channels(header.colourType));
  const auto pass = [&](uint64_t x0, uint64_t dx, uint64_t y0, uint64_t dy) -> uint64_t {
    const uint64_t w = header.width > x0 ? (header.width - x0 + dx - 1) / dx : 0;
    const uint64_t h = header.height > y0 ? (header.height - y0 + dy - 1) / dy : 0;
    if (w == 0 || h == 0) return 0;
    return h * (1 + (w * bits + 7) / 8);
  };
  if (header.interlace == 0) return pass(0, 1, 0, 1);
  return pass(0, 8, 0, 8) + pass(4, 8, 0, 8) + pass(0, 4, 4, 8) + pass(2, 4, 0, 4) +
         pass(0, 2, 2, 4) + pass(1, 2, 0, 2) + pass(0, 1, 1, 2);
}

PngCheck CheckPng(const PngBytes& take, const PngSizeCheck& sizeFits, std::string& bytes) {
  bytes.clear();
  Checker checker{take, sizeFits, bytes, {}};
  checker.Run();
  return checker.check;
}

PngCheck CheckPngBytes(std::string_view file, const PngSizeCheck& sizeFits, std::string* kept) {
  size_t at = 0;
  const PngBytes take = [&](size_t size, std::string& bytes, std::string&) {
    const size_t n = size < file.size() - at ? size : file.size() - at;
    bytes.append(file.substr(at, n));
    at += n;
    return true;
  };
  std::string own;
  std::string& bytes = kept ? *kept : own;
  if (file.size() > kLargestPngFile) {
    PngCheck check;
    check.error = "it is larger than " + std::to_string(kLargestPngFile >> 20) + " MB";
    return check;
  }
  return CheckPng(take, sizeFits, bytes);
}

}  // namespace tw
