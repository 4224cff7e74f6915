// Files of the current directory, on the POSIX file interface.
//
// A file being written goes to a hidden temporary file beside it (".tintwell-<pid>-<n>.tmp"),
// which takes the old file's place with one rename once everything has been written, flushed to
// the disk (fsync) and closed without an error; the folder is flushed after the rename. So after
// a power cut at any moment the file is either the old one or the new one, whole. A save that is
// killed leaves its temporary file behind; the next save in the folder, or the next start of the
// program, removes it once the process named in it is no longer running.
#include "devices/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "devices/device.h"
#include "devices/number_scan.h"

namespace tw {

namespace {

constexpr size_t kBufferSize = 1024 * 1024;
// Reading goes through a smaller buffer, which stays in the processor's cache while its numbers
// are taken from it.
constexpr size_t kInputBufferSize = 128 * 1024;

}  // namespace

struct OutputFile {
  int fd = -1;
  std::string tempName;    // removed unless the file was put in place
  std::string targetName;  // the name the file takes on a successful close
  bool failed = false;
  size_t used = 0;
  std::array<char, kBufferSize> buffer;
};

struct InputFile {
  int fd = -1;
  bool ended = false;  // no byte is left (or a read failed)
  size_t pos = 0;
  size_t end = 0;
  std::array<char, kInputBufferSize> buffer;
};

void OutputFileDeleter::operator()(OutputFile* f) const {
  if (f->fd >= 0) ::close(f->fd);
  if (!f->tempName.empty()) ::unlink(f->tempName.c_str());
  delete f;
}

void InputFileDeleter::operator()(InputFile* f) const {
  if (f->fd >= 0) ::close(f->fd);
  delete f;
}

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A name that stays in the current directory: not empty, no path separator, no NUL, not "."
// or "..".
bool AcceptableName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// The names of the current directory, sorted; "." and ".." left out.
std::vector<std::string> DirectoryNames() {
  std::vector<std::string> names;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view n = entry->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// The name itself when it exists; otherwise the first existing name that differs from it only
// in letter case; otherwise the name itself.
std::string ResolveName(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) return name;
  for (const std::string& candidate : DirectoryNames()) {
    if (SameIgnoringCase(candidate, name)) return candidate;
  }
  return name;
}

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

std::string TemporaryName(long pid, int n) {
  return std::string(kTemporaryStem) + std::to_string(pid) + "-" + std::to_string(n) +
         std::string(kTemporaryEnd);
}

// The process a temporary file of ours is named for (".tintwell-<pid>-<n>.tmp"); 0 for any other
// name.
pid_t TemporaryFileProcess(std::string_view name) {
  if (!name.starts_with(kTemporaryStem) || !name.ends_with(kTemporaryEnd)) return 0;
  name.remove_prefix(kTemporaryStem.size());
  name.remove_suffix(kTemporaryEnd.size());
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
  for (char c : name.substr(dash + 1)) {
    if (c < '0' || c > '9') return 0;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
  if (error != std::errc() || end != name.data() + dash || pid <= 0) return 0;
  return pid;
}

// Refills the buffer; false at the end of the file or after a failed read.
bool Refill(Device& dev, InputFile& f) {
  if (f.ended) return false;
  for (;;) {
    const ssize_t n = ::read(f.fd, f.buffer.data(), f.buffer.size());
    if (n > 0) {
      f.pos = 0;
      f.end = static_cast<size_t>(n);
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    f.ended = true;
    f.pos = f.end = 0;
    if (n < 0) RaiseError(dev, kIllegalFunctionCall);
    return false;
  }
}

// The next byte without taking it; -1 at the end.
inline int Peek(Device& dev, InputFile& f) {
  if (f.pos == f.end && !Refill(dev, f)) return -1;
  return static_cast<unsigned char>(f.buffer[f.pos]);
}

inline bool IsBlankOrLineEnd(int c) {
  return c == ' ' || c == '\r' || c == '\n';
}

// Skips blanks, CR and LF; returns the byte after them (-1 at the end).
int SkipSeparators(Device& dev, InputFile& f) {
  for (;;) {
    while (f.pos < f.end && IsBlankOrLineEnd(f.buffer[f.pos])) ++f.pos;
    if (f.pos < f.end) return static_cast<unsigned char>(f.buffer[f.pos]);
    if (!Refill(dev, f)) return -1;
  }
}

// After the digits of a number: it ends at a blank, a comma, CR, LF or the end of the file; a
// comma after the blanks that follow it belongs to it too. Returns false for anything else.
bool TakeTerminator(Device& dev, InputFile& f) {
  int c = Peek(dev, f);
  if (c == ' ') {
    do {
      ++f.pos;
      c = Peek(dev, f);
    } while (c == ' ');
    if (c == ',') ++f.pos;
    return true;
  }
  if (c == ',' || c == '\r' || c == '\n') {
    ++f.pos;
    return true;
  }
  return c < 0;
}

ReadResult Finish(int32_t magnitude, bool negative, int16_t& value) {
  const int32_t v = negative ? -magnitude : magnitude;
  if (v < INT16_MIN || v > INT16_MAX) return ReadResult::kBad;
  value = static_cast<int16_t>(v);
  return ReadResult::kNumber;
}

// Reads one integer as ReadInteger does, with no step boundary of its own.
ReadResult ReadOneInteger(Device& dev, InputFile& f, int16_t& value) {
  int c = SkipSeparators(dev, f);
  if (c < 0) return ReadResult::kEnd;

  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    ++f.pos;
    c = Peek(dev, f);
  }
  if (c < '0' || c > '9') return ReadResult::kBad;
  int32_t magnitude = 0;  // kept below 100000, far enough to tell what is out of range
  for (;;) {
    // The digits that lie in the buffer, then those after a refill.
    const char* p = f.buffer.data() + f.pos;
    const char* const end = f.buffer.data() + f.end;
    while (p < end && *p >= '0' && *p <= '9') {
      magnitude = std::min<int32_t>(magnitude * 10 + (*p - '0'), 99999);
      ++p;
    }
    f.pos = static_cast<size_t>(p - f.buffer.data());
    if (p < end || !Refill(dev, f)) break;
  }
  if (!TakeTerminator(dev, f)) return ReadResult::kBad;
  return Finish(magnitude, negative, value);
}

// Moves the bytes not yet read to the front of the buffer and reads more behind them, so that a
// scan has a whole window before it. Nothing is lost: a failed read ends the file after the
// bytes the buffer holds.
void TopUp(Device& dev, InputFile& f) {
  if (f.ended) return;
  const size_t kept = f.end - f.pos;
  std::memmove(f.buffer.data(), f.buffer.data() + f.pos, kept);
  f.pos = 0;
  f.end = kept;
  for (;;) {
    const ssize_t n = ::read(f.fd, f.buffer.data() + kept, f.buffer.size() - kept);
    if (n > 0) {
      f.end = kept + static_cast<size_t>(n);
      return;
    }
    if (n < 0 && errno == EINTR) continue;
    f.ended = true;
    if (n < 0) RaiseError(dev, kIllegalFunctionCall);
    return;
  }
}

// Whether a name matches a pattern of '*' (any run) and '?' (any one character), letter case
// ignored.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

void RemoveStaleTemporaryFiles() {
  for (const std::string& name : DirectoryNames()) {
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

InputFileHandle OpenInputFile(Device& dev, const std::string& name) {
  StepBoundary(dev);
  // A name that leaves the current directory names no file in it.
  if (!AcceptableName(name)) {
    RaiseError(dev, kFileNotFound);
    return nullptr;
  }
  const std::string target = ResolveName(name);
  // Non-blocking, so that a FIFO under the name cannot hang the open; it is refused below.
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    RaiseError(dev, errno == ENOENT ? kFileNotFound : kIllegalFunctionCall);
    return nullptr;
  }
  InputFileHandle file(new InputFile);
  file->fd = fd;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    file.reset();
    RaiseError(dev, kIllegalFunctionCall);
    return nullptr;
  }
  return file;
}

ReadResult ReadInteger(Device& dev, InputFile* file, int16_t& value) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    return ReadResult::kBad;
  }
  return ReadOneInteger(dev, *file, value);
}

size_t ReadIntegers(Device& dev, InputFile* file, std::span<int16_t> values, ReadResult& stop) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    stop = ReadResult::kBad;
    return 0;
  }
  InputFile& f = *file;
  size_t count = 0;
  while (count < values.size()) {
    // The plain numbers go many at a time; whatever the scan leaves, one number the careful
    // way, which also takes the last bytes of the file.
    if (f.end - f.pos < kScanSlack) TopUp(dev, f);
    const ScanStop scanned = ScanIntegers(f.buffer.data() + f.pos, f.buffer.data() + f.end,
                                          values.data() + count, values.size() - count);
    f.pos += scanned.consumed;
    count += scanned.count;
    if (count == values.size()) break;
    const ReadResult one = ReadOneInteger(dev, f, values[count]);
    if (one != ReadResult::kNumber) {
      stop = one;
      return count;
    }
    ++count;
  }
  stop = ReadResult::kNumber;
  return count;
}

bool AtEndOfFile(Device& dev, InputFile* file) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    return true;
  }
  return SkipSeparators(dev, *file) < 0;
}

void CloseInputFile(Device& dev, InputFileHandle file) {
  StepBoundary(dev);
  file.reset();
}

std::vector<std::string> MatchingFiles(std::string_view pattern) {
  // The directory's own record of each entry's type tells the files from the rest; only an entry
  // whose type it does not know, or a symbolic link, is looked up, to see what it is or leads to.
  std::vector<std::string> matches;
  DIR* dir = ::opendir(".");
  if (dir == nullptr) return matches;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == ".." || !MatchesPattern(name, pattern)) continue;
    bool file = entry->d_type == DT_REG;
    if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
      struct stat st;
      file = ::stat(entry->d_name, &st) == 0 && S_ISREG(st.st_mode);
    }
    if (file) matches.emplace_back(name);
  }
  ::closedir(dir);
  std::sort(matches.begin(), matches.end());
  return matches;
}

}  // namespace tw
