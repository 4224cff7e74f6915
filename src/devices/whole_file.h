// Whole files read from a path the user gave (a tape, a PNG, a picture to convert), carefully:
// only a regular file is read, its size is looked at before any byte is, and it is read in
// pieces, so a folder, a FIFO, a device or a file larger than the caller takes is refused at once,
// before a read that could block, never end or fill the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace tw {

// A regular file open for reading; closed when it goes.
struct ReadableFile {
  int fd = -1;
  uint64_t size = 0;  // as the file system gave it when the file was opened
  ReadableFile() = default;
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
};

inline constexpr uint64_t kAnySize = std::numeric_limits<uint64_t>::max();

// Opens the file when it is a regular file of at most `largest` bytes; false with the reason
// otherwise ("it is a folder", "it is a FIFO", "it is not a regular file", "it is larger than
// N MB", or the system's reason). Opening never waits, even for a FIFO with no writer.
bool OpenReadableFile(const std::string& path, uint64_t largest, ReadableFile& file,
                      std::string& error);

// Reads up to `size` bytes, fewer only at the end of the file; false with the reason when a read
// fails.
bool ReadPiece(ReadableFile& file, char* out, size_t size, size_t& got, std::string& error);

// The whole file as OpenReadableFile takes it, read in pieces; also refused when it grows past
// `largest` while it is read.
bool ReadWholeFile(const std::string& path, uint64_t largest, std::string& bytes,
                   std::string& error);

}  // namespace tw
