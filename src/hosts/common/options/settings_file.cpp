// The settings file: read through the careful reader, written beside and put in place.
#include "hosts/common/options/settings_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "devices/whole_file.h"

namespace tw {
namespace {

constexpr uint64_t kLargestSettings = 64 * 1024;

// The names the programs use, such as "window-12", fit this. A space does not, so "edition = 12"
// is refused for the space before its equals sign.
bool NameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// One line of the file into the settings; false when it is no setting.
bool TakeLine(const std::string& line, Settings& settings) {
  // Blank lines and comments count as taken, which lets the heading SettingsText writes pass when
  // the file is read again.
  if (line.empty() || line[0] == '#') return true;
  // The first equals sign divides the line, so a value may hold more of them: "folder=/a=b" gives
  // "/a=b".
  const size_t equals = line.find('=');
  if (equals == 0 || equals == std::string::npos) return false;
  for (size_t i = 0; i < equals; ++i)
    if (!NameCharacter(line[i])) return false;
  // Covers the value too, so a file with CR LF line ends is refused. Through the cast, bytes from
  // 0x80 up count as large numbers and pass, which keeps folder names in UTF-8 usable.
  for (const char c : line)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  // A name that comes twice keeps its last value.
  settings[line.substr(0, equals)] = line.substr(equals + 1);
  return true;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text or be interrupted by a signal; the loop goes on from
    // what is done.
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string WindowSizeSetting(int mode) {
  return "window-" + std::to_string(mode);
}

std::string FullscreenSetting(int mode) {
  return "fullscreen-" + std::to_string(mode);
}

std::string SettingsPath(const char* xdgConfigHome, const char* home) {
  // A relative $XDG_CONFIG_HOME is passed over in favour of HOME, as it would mean a different
  // file in each working folder.
  if (xdgConfigHome && xdgConfigHome[0] == '/')
    return std::string(xdgConfigHome) + "/tintwell/settings";
  if (home && home[0] != '\0') return std::string(home) + "/.config/tintwell/settings";
  return {};
}

std::string SettingsPathHere() {
  return SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

Settings ReadSettings(const std::string& path, std::string& warning) {
  warning.clear();
  Settings settings;
  std::error_code error;
  // A missing file is the normal first run and gives no warning.
  if (path.empty() || !std::filesystem::exists(std::filesystem::status(path, error))) return {};
  std::string bytes, why;
  if (!ReadWholeFile(path, kLargestSettings, bytes, why)) {
    warning = "ignoring the settings in " + path + ": " + why;
    return {};
  }
  size_t start = 0;
  // Blank and comment lines are counted too, so the number in the warning is the one an editor
  // shows. The last line may lack its newline.
  for (int number = 1; start < bytes.size(); ++number) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    if (!TakeLine(bytes.substr(start, end - start), settings)) {
      warning = "ignoring the settings in " + path + ": line " + std::to_string(number) +
                " is not name=value";
      // One bad line drops the good ones before it as well: the settings are taken whole or not at
      // all.
      return {};
    }
    start = end + 1;
  }
  return settings;
}

std::string SettingsText(const Settings& settings) {
  std::string text = "# Tintwell's settings, kept by the programs\n";
  for (const auto& [name, value] : settings) text += name + "=" + value + "\n";
  return text;
}

// The order is what protects the old file: it stays in place until the new text is completely
// written and synced, and any failure before the rename leaves it as it was.
bool UpdateSettings(const std::string& path, const Settings& changes, std::string& why) {
  if (path.empty()) {
    why = "there is no settings folder: HOME is not set";
    return false;
  }
  // A line end in a value would make the file damaged, and so lose every setting.
  for (const auto& [name, value] : changes) {
    // The lengths are given because a string built from the literal alone would end before its
    // NUL.
    if (name.empty() || name.find_first_of(std::string("=\n\0", 3)) != std::string::npos ||
        value.find_first_of(std::string("\n\0", 2)) != std::string::npos) {
      why = "a setting cannot hold a line end or a NUL (" + name + ")";
      return false;
    }
  }
  std::string warning;
  // The warning is dropped on purpose here: a damaged file gives no settings, and the write below
  // replaces it with the changes alone.
  Settings settings = ReadSettings(path, warning);
  for (const auto& [name, value] : changes) settings[name] = value;
  const std::filesystem::path file(path);
  std::error_code error;
  // A failure is not reported here, since the open below then fails and gives the reason.
  std::filesystem::create_directories(file.parent_path(), error);
  // Beside the target, because rename cannot cross file systems; the process id keeps two programs
  // from writing the same temporary file.
  const std::string temp = path + "." + std::to_string(::getpid()) + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot write " + temp + ": " + std::strerror(errno);
    return false;
  }
  // Synced before the rename, so that a crash cannot leave the settings' name on a file whose
  // contents never reached the disk.
  const bool wrote = WriteAll(fd, SettingsText(settings)) && ::fsync(fd) == 0;
  // Kept because close may change errno before the message is made.
  const int saved = errno;
  ::close(fd);
  if (!wrote || ::rename(temp.c_str(), path.c_str()) != 0) {
    why = "cannot write " + path + ": " + std::strerror(wrote ? errno : saved);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

int SettingNumber(const Settings& settings, const std::string& name, int low, int high,
                  int otherwise) {
  const auto found = settings.find(name);
  if (found == settings.end()) return otherwise;
  const std::string& text = found->second;
  int value = 0;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole value must be a number: "1280x960" stops at the x and gives `otherwise`.
  if (failed != std::errc() || end != text.data() + text.size()) return otherwise;
  return value < low || value > high ? otherwise : value;
}

}  // namespace tw
