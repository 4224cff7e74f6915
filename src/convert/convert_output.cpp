// The converter's output, on the POSIX file interface.
#include "convert/convert_output.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/convert_screen.h"
#include "devices/files.h"

namespace tw {

// Judges the output by its name and by what stands under it, then finishes a write by renaming a
// temporary file over it, so a half-written picture never stands under the output's name.
// OutputRefusal is asked before the conversion starts and again in both PutInPlace functions,
// since the folder may change meanwhile. PutInPlace works by path; PutInPlaceIn works through the
// descriptor that OpenOutputFolder opened and CreateTemporaryIn used. The ending is what follows
// the last dot after the last slash, so "a.png/b" is unnamed.
OutputKind OutputKindOf(const std::string& path) {
  const size_t dot = path.find_last_of("./");
  if (dot == std::string::npos || path[dot] != '.') return OutputKind::kUnnamed;
  std::string end = path.substr(dot + 1);
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (end == "png") return OutputKind::kPng;
  if (end == "ssf") return OutputKind::kPictureFile;
  return OutputKind::kUnnamed;
}

std::string OutputRefusal(const std::string& in, const std::string& out) {
  struct stat old;
  // lstat looks at a link itself and not at its target, which the next test relies on. A missing
  // name is no refusal; any other error is.
  if (::lstat(out.c_str(), &old) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (S_ISLNK(old.st_mode)) return "it is a symbolic link, which is not replaced";
  if (S_ISDIR(old.st_mode)) return "it is a folder";
  if (!S_ISREG(old.st_mode)) return "it is not a regular file, which is not replaced";
  // Root may write anything, so a file that no one may write counts as read-only too.
  if (::access(out.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0) return "it is read-only";
  struct stat input;
  // Device and inode are compared, not the names, so another spelling of the path, a hard link or
  // an input that is a link to the output is caught too.
  if (::stat(in.c_str(), &input) == 0 && input.st_dev == old.st_dev && input.st_ino == old.st_ino)
    return "it is the picture being read";
  return "";
}

void RemoveStaleFilesBeside(const std::string& out) {
  std::string ignored;
  // A failure here is dropped, because cleaning up must not stop the conversion.
  InFolder(
      FolderOf(out), [] { RemoveStaleTemporaryFiles(); }, ignored);
}

bool PutInPlace(const std::string& temp, const std::string& in, const std::string& out,
                std::string& error) {
  std::string why = OutputRefusal(in, out);
  // rename works only within one file system, so the temporary file has to be on the output's.
  if (why.empty() && std::rename(temp.c_str(), out.c_str()) != 0) why = std::strerror(errno);
  if (why.empty()) return true;
  std::remove(temp.c_str());
  error = "cannot write " + out + ": " + why;
  return false;
}

OutputFolder::~OutputFolder() {
  // A negative fd means nothing was opened; copying is deleted so that no descriptor is closed
  // twice.
  if (fd >= 0) ::close(fd);
}

bool OpenOutputFolder(const std::string& out, OutputFolder& folder, std::string& error) {
  folder.fd = ::open(FolderOf(out).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder.fd >= 0) return true;
  error = "cannot write " + out + ": " + std::strerror(errno);
  return false;
}

int CreateTemporaryIn(const OutputFolder& folder, const std::string& ending, std::string& name,
                      std::string& error) {
  const std::string stem = ".tintwell-convert-" + std::to_string(::getpid()) + "-";
  for (int n = 0; n < 1000; ++n) {
    name = stem + std::to_string(n) + ending;
    const int fd = ::openat(folder.fd, name.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    // A taken name or an interrupted call moves on to the next number; any other error would
    // repeat, so it ends the search.
    if (errno != EEXIST && errno != EINTR) break;
  }
  error = std::strerror(errno);
  name.clear();
  return -1;
}

bool PutInPlaceIn(const OutputFolder& folder, const std::string& temp, const std::string& in,
                  const std::string& out, std::string& error) {
  std::string why = OutputRefusal(in, out);
  const std::string name = NameOf(out);
  if (why.empty()) {
    struct stat old;
    const bool missing =
        ::fstatat(folder.fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    int renamed = -1;
    if (missing) {
      renamed = ::renameat2(folder.fd, temp.c_str(), folder.fd, name.c_str(), RENAME_NOREPLACE);
      // A file system that cannot refuse to replace: the check just made stands.
      if (renamed != 0 && errno != EINVAL && errno != ENOSYS) why = std::strerror(errno);
    }
    // Reached with renamed still -1 when an old file is to be replaced or RENAME_NOREPLACE is not
    // supported. A name that appeared since the check gives EEXIST above, which sets why and skips
    // this rename.
    if (why.empty() && renamed != 0 &&
        ::renameat(folder.fd, temp.c_str(), folder.fd, name.c_str()) != 0)
      why = std::strerror(errno);
  }
  if (why.empty()) return true;
  ::unlinkat(folder.fd, temp.c_str(), 0);
  error = "cannot write " + out + ": " + why;
  return false;
}

}  // namespace tw
