// The shot's file, opened one folder of its path at a time on the POSIX interface.
#include "hosts/tape/shot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace tw {
namespace {

// Why what stands under `name` in the folder cannot be opened as wanted: what it is when it is
// not that, otherwise the open's own reason (errno).
std::string Refusal(int folder, const std::string& name, bool wantFolder, int openErrno) {
  struct stat st;
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    if (wantFolder && S_ISLNK(st.st_mode)) return name + " is a symbolic link";
    if (wantFolder && !S_ISDIR(st.st_mode)) return name + " is not a folder";
    if (!wantFolder && S_ISLNK(st.st_mode)) return "it is a symbolic link";
    if (!wantFolder && !S_ISREG(st.st_mode)) return NotARegularFile(st.st_mode);
  }
  return std::strerror(openErrno);
}

// The parts of the path; "." and empty parts (a doubled or a last '/') name no folder.
std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view part = std::string_view(path).substr(start, end - start);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
  }
  return parts;
}

struct Folder {
  int fd = AT_FDCWD;
  Folder() = default;
  ~Folder() {
    if (fd != AT_FDCWD) ::close(fd);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
};

// Opens the folder the file is in, one part at a time from the current folder.
bool OpenFolders(const std::vector<std::string>& parts, Folder& folder, std::string& error) {
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    const int fd =
        ::openat(folder.fd, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      error = Refusal(folder.fd, parts[i], true, errno);
      return false;
    }
    if (folder.fd != AT_FDCWD) ::close(folder.fd);
    folder.fd = fd;
  }
  return true;
}

// Opens the file itself: a regular file, emptied, blocking again for the writing. -1 otherwise.
int OpenFile(const Folder& folder, const std::string& name, std::string& error) {
  const int fd = ::openat(folder.fd, name.c_str(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = Refusal(folder.fd, name, false, errno);
    return -1;
  }
  // A FIFO with a reader, or a device, opens at once; neither is written to.
  struct stat st;
  const bool stated = ::fstat(fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    error = stated ? NotARegularFile(st.st_mode) : std::strerror(errno);
    ::close(fd);
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

const char* NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO";
  return "it is not a regular file";
}

bool WriteShotFile(const std::string& path,
                   const std::function<bool(std::FILE* file, std::string& error)>& write,
                   std::string& error) {
  const std::vector<std::string> parts = PartsOf(path);
  if (parts.empty() || path.back() == '/') {
    error = "it names a folder, not a file";
    return false;
  }
  Folder folder;
  if (!OpenFolders(parts, folder, error)) return false;
  const int fd = OpenFile(folder, parts.back(), error);
  if (fd < 0) return false;
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  bool ok = write(file, error);
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) ::unlinkat(folder.fd, parts.back().c_str(), 0);
  return ok;
}

}  // namespace tw
