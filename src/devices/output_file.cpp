// The file being written, on the POSIX file interface.
//
// A file being written goes to a hidden temporary file beside it (".tintwell-<pid>-<n>.tmp"),
// which takes the old file's place with one rename once everything has been written, flushed to
// the disk (fsync) and closed without an error; the folder is flushed after the rename. So after
// a power cut at any moment the file is either the old one or the new one, whole. A save that is
// killed leaves its temporary file behind; the next save in the folder, or the next start of the
// program, removes it once the process named in it is no longer running.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>

#include "devices/device.h"
#include "devices/file_names.h"
#include "devices/files.h"
#include "devices/held_open.h"

namespace tw {

namespace {

constexpr size_t kBufferSize = 1024 * 1024;

}  // namespace

struct OutputFile {
  int fd = -1;
  std::string tempName;    // removed unless the file was put in place
  std::string targetName;  // the name the file takes on a successful close
  bool failed = false;
  size_t used = 0;
  std::array<char, kBufferSize> buffer;
};

void OutputFileDeleter::operator()(OutputFile* f) const {
  if (f->fd >= 0) ::close(f->fd);
  if (!f->tempName.empty()) ::unlink(f->tempName.c_str());
  delete f;
}

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Writes out what the buffer holds; a failure marks the file as failed.
bool Flush(OutputFile& f) {
  if (f.failed) return false;
  if (f.used > 0 && !WriteAll(f.fd, f.buffer.data(), f.used)) f.failed = true;
  f.used = 0;
  return !f.failed;
}

bool SyncFile(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Flushes the current folder, so that a rename in it survives a power cut. A folder that cannot
// be opened for reading (no read permission) or whose file system cannot flush folders is left as
// it is; only a flush that fails counts as a failure.
bool SyncFolder() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool synced = SyncFile(fd) || errno == EINVAL;
  ::close(fd);
  return synced;
}

constexpr std::string_view kTemporaryStem = ".tintwell-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kConverterStem = "convert-";

std::string TemporaryName(long pid, int n) {
  return std::string(kTemporaryStem) + std::to_string(pid) + "-" + std::to_string(n) +
         std::string(kTemporaryEnd);
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The process id that `digits` spell, 0 when they spell none.
pid_t ProcessNumber(std::string_view digits) {
  if (!AllDigits(digits)) return 0;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
  return pid;
}

// The process a temporary file of ours is named for: a save's ".tintwell-<pid>-<n>.tmp", or the
// converter's ".tintwell-convert-<pid>.SSF" and ".tintwell-convert-<pid>.png" (written by the
// program's writer or the PNG writer before they take the output's name); 0 for any other name.
pid_t TemporaryFileProcess(std::string_view name) {
  if (!name.starts_with(kTemporaryStem)) return 0;
  name.remove_prefix(kTemporaryStem.size());
  if (name.starts_with(kConverterStem)) {
    name.remove_prefix(kConverterStem.size());
    for (std::string_view end : {std::string_view(".SSF"), std::string_view(".png")}) {
      if (!name.ends_with(end)) continue;
      // ".tintwell-convert-<pid>-<n>.png": the n-th name the converter tried.
      std::string_view pid = name.substr(0, name.size() - end.size());
      if (const size_t dash = pid.find('-'); dash != std::string_view::npos) {
        if (!AllDigits(pid.substr(dash + 1))) return 0;
        pid = pid.substr(0, dash);
      }
      return ProcessNumber(pid);
    }
    return 0;
  }
  if (!name.ends_with(kTemporaryEnd)) return 0;
  name.remove_suffix(kTemporaryEnd.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || !AllDigits(name.substr(dash + 1))) return 0;
  return ProcessNumber(name.substr(0, dash));
}

// A timelapse's GIF on its way to OUT.gif: ".OUT.gif.partial-XXXXXX", the last six letters and
// digits made up by mkstemp. The name says no process.
bool IsTimelapsePartialName(std::string_view name) {
  constexpr std::string_view kPartial = ".partial-";
  constexpr size_t kMadeUp = 6;
  if (name.size() < 1 + 4 + kPartial.size() + kMadeUp || name[0] != '.') return false;
  const std::string_view madeUp = name.substr(name.size() - kMadeUp);
  for (const char c : madeUp) {
    if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) return false;
  }
  name.remove_suffix(kMadeUp);
  if (!name.ends_with(kPartial)) return false;
  name.remove_suffix(kPartial.size());
  std::string end(name.substr(name.size() - 4));
  for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name.size() > 5 && end == ".gif";
}

// A timelapse's partial file that no running process holds open, untouched for a minute, and
// that the user may remove (their own, or any as root): one left by a run that was killed. The
// writer closes the file a moment before it renames it, which the minute leaves alone.
void RemoveIfLeftBehind(const std::string& name) {
  constexpr time_t kUntouchedSeconds = 60;
  struct stat file;
  if (::lstat(name.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return;
  if (::geteuid() != 0 && file.st_uid != ::geteuid()) return;
  if (::time(nullptr) - file.st_mtime < kUntouchedSeconds) return;
  if (!HeldOpenByAProcess(file)) ::unlink(name.c_str());
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  return TemporaryFileProcess(name) != 0;
}

void RemoveStaleTemporaryFiles() {
  for (const std::string& name : DirectoryNames()) {
    if (IsTimelapsePartialName(name)) {
      RemoveIfLeftBehind(name);
      continue;
    }
    const pid_t pid = TemporaryFileProcess(name);
    if (pid == 0 || pid == ::getpid()) continue;
    // Only a process that surely no longer runs: a live one (ours or another user's) is spared.
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(name.c_str());
  }
}

OutputFileHandle CreateOutputFile(Device& dev, const std::string& name) {
  StepBoundary(dev);
  if (!AcceptableName(name)) {
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  RemoveStaleTemporaryFiles();
  OutputFileHandle file(new OutputFile);
  file->targetName = ResolveName(name);

  // An existing file must be a file that may be written; the new one keeps its permissions.
  struct stat old;
  const bool replacing = ::stat(file->targetName.c_str(), &old) == 0;
  if (replacing && (!S_ISREG(old.st_mode) || ::access(file->targetName.c_str(), W_OK) != 0)) {
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  for (int n = 0; n < 1000 && file->fd < 0; ++n) {
    std::string temp = TemporaryName(::getpid(), n);
    file->fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file->fd >= 0) {
      file->tempName = std::move(temp);
    } else if (errno != EEXIST && errno != EINTR) {
      break;
    }
  }
  if (file->fd < 0) {
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  if (replacing) ::fchmod(file->fd, old.st_mode & 07777);
  return file;
}

void WriteText(Device& dev, OutputFile* file, std::string_view text) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  if (file->failed) return;
  if (text.size() > file->buffer.size() - file->used) {
    if (!Flush(*file)) {
      RaiseError(dev, kIllegalFunctionCall);
      return;
    }
    if (text.size() > file->buffer.size()) {
      if (!WriteAll(file->fd, text.data(), text.size())) {
        file->failed = true;
        RaiseError(dev, kIllegalFunctionCall);
      }
      return;
    }
  }
  std::memcpy(file->buffer.data() + file->used, text.data(), text.size());
  file->used += text.size();
}

char* ReserveText(Device& dev, OutputFile* file, size_t length) {
  StepBoundary(dev);
  if (file == nullptr || length > file->buffer.size()) {
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  if (file->failed) return nullptr;
  if (length > file->buffer.size() - file->used && !Flush(*file)) {
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  return file->buffer.data() + file->used;
}

void CommitText(OutputFile* file, size_t length) {
  file->used += length;
}

bool CloseOutputFile(Device& dev, OutputFileHandle file) {
  StepBoundary(dev);
  if (!file) return false;  // its creation already failed and was reported
  // The new file's bytes are on the disk before its name replaces the old one, and the folder
  // holding the new name is flushed after the rename.
  bool ok = Flush(*file) && SyncFile(file->fd);
  ok = (::close(file->fd) == 0) && ok;
  file->fd = -1;
  ok = ok && ::rename(file->tempName.c_str(), file->targetName.c_str()) == 0;
  if (!ok) {
    file.reset();  // removes the temporary file
    RaiseError(dev, kIllegalFunctionCall);
    return false;
  }
  file->tempName.clear();
  if (!SyncFolder()) {
    // The new file is in place, but its name may not survive a power cut.
    RaiseError(dev, kIllegalFunctionCall);
    return false;
  }
  return true;
}

}  // namespace tw
