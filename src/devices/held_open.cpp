// Open files looked up in /proc: every process's fd folder, each entry followed to the file.
#include "devices/held_open.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace tw {
namespace {

struct FolderCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

bool IsNumber(const char* text) {
  if (*text == '\0') return false;
  for (; *text != '\0'; ++text) {
    if (*text < '0' || *text > '9') return false;
  }
  return true;
}

// Whether the process holds the file; `sure` is cleared when its open files may not be looked at
// although it runs as the file's owner (a process of another user may not hold it for writing).
bool ProcessHolds(int proc, const char* pid, const struct stat& file, bool& sure) {
  const std::string fdFolder = std::string(pid) + "/fd";
  const int fds = ::openat(proc, fdFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fds < 0) {
    struct stat owner;
    if (::fstatat(proc, pid, &owner, 0) == 0 && owner.st_uid == file.st_uid) sure = false;
    return false;
  }
  Folder entries(::fdopendir(fds));
  if (!entries) {
    ::close(fds);
    sure = false;
    return false;
  }
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!IsNumber(entry->d_name)) continue;
    struct stat open;
    if (::fstatat(fds, entry->d_name, &open, 0) == 0 && open.st_dev == file.st_dev &&
        open.st_ino == file.st_ino)
      return true;
  }
  return false;
}

}  // namespace

bool HeldOpenByAProcess(const struct stat& file) {
  const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (proc < 0) return true;
  Folder processes(::fdopendir(proc));
  if (!processes) {
    ::close(proc);
    return true;
  }
  bool sure = true;
  while (const dirent* entry = ::readdir(processes.get())) {
    if (IsNumber(entry->d_name) && ProcessHolds(proc, entry->d_name, file, sure)) return true;
  }
  return !sure;
}

}  // namespace tw
