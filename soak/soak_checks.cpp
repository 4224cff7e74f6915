// The soak's checks. A picture file is checked against a writer of the soak's own, independent
// of the program's: the reader's picture, every pixel inside the frame above colour 0, column by
// column, as the records " x  y  c " with CR LF.
#include "soak/soak_checks.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "devices/device.h"
#include "devices/files.h"
#include "pictures/pictures.h"
#include "program/editor_state.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The tests are nested because a preprocessor without __has_feature could not parse a call to it
// within the same #if.
#define TINTWELL_SOAK_ASAN 1
#endif
#endif
#ifdef TINTWELL_SOAK_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace tw::soak {
namespace {

struct NoInput : Host {
  void Tick(Device&) override {}
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes a save of the screen writes.
std::string SavedForm(const Device& dev) {
  std::string bytes;
  // The order of the loops matters, since the result is compared byte for byte: x outside, y
  // inside. On a 320 x 200 screen x runs from 1 to 318 and y from 19 to 198.
  for (int x = 1; x <= dev.width - 2; ++x) {
    for (int y = 19; y <= dev.height - 2; ++y) {
      const int c = dev.pixels[static_cast<size_t>(y) * dev.width + x];
      if (c > 0) bytes += FormatNumber(x) + FormatNumber(y) + FormatNumber(c) + "\r\n";
    }
  }
  return bytes;
}

}  // namespace

long ResidentBytes() {
#ifdef TINTWELL_SOAK_ASAN
  // Freed blocks held in the sanitizer's quarantine would otherwise still count as resident.
  __sanitizer_purge_allocator();
#endif
  ::malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  // The first two fields of statm are total and resident size in pages, hence the page size below.
  // If the read fails, the result is 0.
  statm >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

long MeasuredBytes() {
#ifdef TINTWELL_SOAK_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return ResidentBytes();
#endif
}

const char* MeasuredWhat() {
#ifdef TINTWELL_SOAK_ASAN
  return "heap in use (under AddressSanitizer)";
#else
  return "resident memory";
#endif
}

std::vector<std::string> PicturesThatDoNotReadBack(const EditionProfile& edition) {
  std::vector<std::string> faults;
  for (const std::string& name : MatchingFiles("*.SSF")) {
    // A fresh device for each file, so no pixels of the last picture remain under the next.
    NoInput host;
    Device dev(edition, host);
    bool failed = false;
    InstallErrorHandler(dev, [&failed](int) { failed = true; });
    auto ed = std::make_unique<Editor>();
    InputFileHandle file = OpenInputFile(dev, name);
    ReadPictureFile(*ed, dev, file.get());
    CloseInputFile(dev, std::move(file));
    // Looked at only after the close, so an error reported while opening, reading or closing
    // counts.
    if (failed) {
      faults.push_back(name + " cannot be read");
    } else if (SavedForm(dev) != FileBytes(name)) {
      faults.push_back(name + " does not hold what a save of its picture writes");
    }
  }
  return faults;
}

// Looks at the folder's own entries, subfolders included by name but not entered. An expected name
// that is absent is not reported.
std::vector<std::string> UnexpectedNames(const std::filesystem::path& folder,
                                         const std::set<std::string>& expected) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!expected.contains(name)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> TemporaryFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".tintwell-")) names.push_back(name);
  }
  return names;
}

}  // namespace tw::soak
