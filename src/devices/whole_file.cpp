// Whole files read carefully, on the POSIX file interface.
#include "devices/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw {
namespace {

// What a name stands for when it is not a regular file, for the message.
const char* NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  return "it is not a regular file";
}

std::string TooLarge(uint64_t largest) {
  return "it is larger than " + std::to_string(largest >> 20) + " MB";
}

}  // namespace

ReadableFile::~ReadableFile() {
  if (fd >= 0) ::close(fd);
}

bool OpenReadableFile(const std::string& path, uint64_t largest, ReadableFile& file,
                      std::string& error) {
  // Non-blocking, so that opening a FIFO with no writer does not wait for one; a regular file
  // reads the same either way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno == EISDIR ? "it is a folder" : std::strerror(errno);
    return false;
  }
  struct stat st;
  const bool stated = ::fstat(fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    error = stated ? NotARegularFile(st.st_mode) : std::strerror(errno);
    ::close(fd);
    return false;
  }
  const uint64_t size = static_cast<uint64_t>(st.st_size);
  if (size > largest) {
    error = TooLarge(largest);
    ::close(fd);
    return false;
  }
  if (file.fd >= 0) ::close(file.fd);
  file.fd = fd;
  file.size = size;
  return true;
}

bool ReadPiece(ReadableFile& file, char* out, size_t size, size_t& got, std::string& error) {
  got = 0;
  while (got < size) {
    const ssize_t n = ::read(file.fd, out + got, size - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = std::strerror(errno);
      return false;
    }
  }
  return true;
}

bool ReadWholeFile(const std::string& path, uint64_t largest, std::string& bytes,
                   std::string& error) {
  ReadableFile file;
  if (!OpenReadableFile(path, largest, file, error)) return false;
  bytes.clear();
  bytes.reserve(static_cast<size_t>(file.size));
  char buffer[65536];
  for (;;) {
    size_t got = 0;
    if (!ReadPiece(file, buffer, sizeof buffer, got, error)) return false;
    if (got > largest - bytes.size()) {
      error = TooLarge(largest);
      return false;
    }
    bytes.append(buffer, got);
    if (got < sizeof buffer) return true;
  }
}

}  // namespace tw
