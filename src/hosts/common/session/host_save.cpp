#include "hosts/common/session/host_save.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "devices/files.h"
#include "picture_format/picture_file.h"

namespace tw {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Numbered(const std::string& stem, size_t n) {
  return n == 1 ? stem : stem + "-" + std::to_string(n);
}

// The numbers the current folder's entries take from the stem, in any letter case: 1 for
// STEM.SSF, n for STEM-n.SSF. taken[n] is set for each; with k such entries one of 1 to k + 1 is
// free, so no number above that is kept (a single STEM-999999999.SSF costs nothing).
std::vector<bool> TakenNumbers(const std::string& stem) {
  std::error_code error;
  std::filesystem::directory_iterator entries(".", error);
  std::vector<size_t> numbers;
  const std::string low = Lower(stem);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::string name = Lower(entries->path().filename().string());
    if (name.size() < low.size() + 4 || name.compare(0, low.size(), low) != 0 ||
        name.compare(name.size() - 4, 4, ".ssf") != 0)
      continue;
    const std::string middle = name.substr(low.size(), name.size() - low.size() - 4);
    if (middle.empty()) {
      numbers.push_back(1);
    } else if (middle.size() >= 2 && middle.size() <= 10 && middle[0] == '-' && middle[1] != '0' &&
               middle.find_first_not_of("0123456789", 1) == std::string::npos) {
      numbers.push_back(std::stoul(middle.substr(1)));
    }
  }
  std::vector<bool> taken(numbers.size() + 2, false);
  for (const size_t n : numbers) {
    if (n < taken.size()) taken[n] = true;
  }
  return taken;
}

size_t FirstFree(const std::vector<bool>& taken, size_t from) {
  size_t n = from;
  while (n < taken.size() && taken[n]) ++n;
  return n;
}

}  // namespace

bool SavePictureForHost(Device& dev, const std::string& pictureName) {
  // The host saves between two looks of the program at the keyboard; a failure is only returned.
  // Its working point is its own: the program's stays as the program left it.
  int16_t x = 0, y = 0, colour = 0;
  bool saved = false;
  RunForHost(dev, [&] {
    saved = WritePictureFile(dev, PictureFileName(pictureName), WorkingPoint{x, y, colour});
  });
  return saved;
}

std::string RecoveryStem(const std::string& pictureName) {
  // A file name holds at most 255 bytes: room is left for "-recovered-999999999.SSF".
  constexpr size_t kLongestNamePart = 255 - std::string_view("-recovered-999999999.SSF").size();
  std::string stem = pictureName.empty() ? "untitled" : pictureName.substr(0, kLongestNamePart);
  for (char& c : stem) {
    if (c == '/' || c == '\0') c = '_';
  }
  if (stem[0] == '-') stem[0] = '_';
  return stem + "-recovered";
}

std::string RecoveryName(const std::string& pictureName) {
  const std::string stem = RecoveryStem(pictureName);
  return Numbered(stem, FirstFree(TakenNumbers(stem), 1));
}

std::string ReserveRecoveryName(const std::string& pictureName, std::string& why) {
  const std::string stem = RecoveryStem(pictureName);
  const std::vector<bool> taken = TakenNumbers(stem);
  for (size_t n = FirstFree(taken, 1);; n = FirstFree(taken, n + 1)) {
    std::string name = Numbered(stem, n);
    // "x": created only as a new file, whatever stands under the name.
    if (std::FILE* file = std::fopen((name + ".SSF").c_str(), "wbx")) {
      std::fclose(file);
      return name;
    }
    if (errno != EEXIST) {
      why = std::strerror(errno);
      return {};
    }
  }
}

}  // namespace tw
