// The file being read, on the POSIX file interface: its bytes through a buffer and the integers
// read from them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "devices/device.h"
#include "devices/file_names.h"
#include "devices/files.h"
#include "devices/number_scan.h"
#include "devices/record_scan.h"

namespace tw {

namespace {

// Reading goes through a buffer small enough to stay in the processor's cache while its numbers
// are taken from it.
constexpr size_t kInputBufferSize = 128 * 1024;
// The bytes both scans want before them; fewer are topped up first.
constexpr size_t kReadSlack = std::max(kScanSlack, kRecordSlack);

}  // namespace

struct InputFile {
  int fd = -1;
  bool ended = false;  // no byte is left (or a read failed)
  size_t pos = 0;
  size_t end = 0;
  std::array<char, kInputBufferSize> buffer;
};

void InputFileDeleter::operator()(InputFile* f) const {
  if (f->fd >= 0) ::close(f->fd);
  delete f;
}

namespace {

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

}  // namespace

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

InputFileHandle AdoptInputFile(int fd) {
  InputFileHandle file(new InputFile);
  file->fd = fd;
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

namespace {

// A run of reading: the numbers read into `values`, and when it draws its records, how many of
// those numbers (whole records) are drawn.
struct Run {
  std::span<int16_t> values;
  bool draw = false;
  size_t count = 0;
  size_t drawn = 0;
};

// Draws the whole records read and not yet drawn.
void DrawRead(Device& dev, Run& run) {
  if (!run.draw) return;
  const size_t whole = run.count - run.count % 3;
  PutPixels(dev, run.values.subspan(run.drawn, whole - run.drawn));
  run.drawn = whole;
}

// The record scan over the buffer; returns the bytes it took. Records that start at a record's
// place in the run are drawn by the scan itself when the run draws, after those read before.
size_t TakeRecords(Device& dev, InputFile& f, Run& run) {
  const char* const begin = f.buffer.data() + f.pos;
  const char* const end = f.buffer.data() + f.end;
  int16_t* const out = run.values.data() + run.count;
  const size_t room = run.values.size() - run.count;
  ScanStop taken{};
  if (run.draw && run.count % 3 == 0) {
    DrawRead(dev, run);
    taken = DrawRecords(begin, end, dev, out, room);
    run.drawn += taken.count;
  } else {
    taken = ScanRecords(begin, end, out, room);
  }
  f.pos += taken.consumed;
  run.count += taken.count;
  return taken.count;
}

// Reads numbers into the run until its values are full or a read gives something other than a
// number, which `stop` then says; draws its whole records when it draws.
void ReadRun(Device& dev, InputFile& f, Run& run, ReadResult& stop) {
  // Records in the writer's form go a record at a time. Where that scan takes nothing, a few
  // numbers are read the careful way, which finds the next record's start after something odd;
  // when it keeps taking nothing, the file is in another form, and the 64-byte scan takes the
  // plain numbers instead.
  constexpr int kMostMisses = 4;
  int misses = RecordScanAvailable() ? 0 : kMostMisses;
  stop = ReadResult::kNumber;
  while (run.count < run.values.size()) {
    if (f.end - f.pos < kReadSlack) TopUp(dev, f);
    if (misses < kMostMisses) {
      const size_t taken = TakeRecords(dev, f, run);
      if (run.count == run.values.size()) break;
      misses = taken > 0 ? 0 : misses + 1;
      // Stopped before the buffer's end: the rest is read after a top-up.
      if (f.end - f.pos < kRecordSlack && !f.ended) continue;
    } else {
      const ScanStop scanned =
          ScanIntegers(f.buffer.data() + f.pos, f.buffer.data() + f.end,
                       run.values.data() + run.count, run.values.size() - run.count);
      f.pos += scanned.consumed;
      run.count += scanned.count;
      if (run.count == run.values.size()) break;
    }
    // Whatever the scans leave, one number the careful way, which also takes the last bytes of
    // the file.
    const ReadResult one = ReadOneInteger(dev, f, run.values[run.count]);
    if (one != ReadResult::kNumber) {
      stop = one;
      break;
    }
    ++run.count;
  }
  DrawRead(dev, run);
}

}  // namespace

size_t ReadIntegers(Device& dev, InputFile* file, std::span<int16_t> values, ReadResult& stop) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    stop = ReadResult::kBad;
    return 0;
  }
  Run run{.values = values};
  ReadRun(dev, *file, run, stop);
  return run.count;
}

size_t ReadAndDrawRecords(Device& dev, InputFile* file, std::span<int16_t> values,
                          ReadResult& stop) {
  StepBoundary(dev);
  if (file == nullptr) {
    RaiseError(dev, kIllegalFunctionCall);
    stop = ReadResult::kBad;
    return 0;
  }
  Run run{.values = values, .draw = true};
  ReadRun(dev, *file, run, stop);
  return run.count;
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

}  // namespace tw
