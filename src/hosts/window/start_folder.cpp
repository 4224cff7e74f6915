// The picture named on the command line, the pictures folder and the change of folder.
#include "hosts/window/start_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "devices/whole_file.h"
#include "hosts/common/options/escaped_text.h"
#include "hosts/common/session/scripted_open.h"
#include "hosts/window/photo_open.h"

namespace tw::window {
namespace fs = std::filesystem;
namespace {

// Settles which folder the program works in and which picture it opens first. EnterStartFolder
// tries the picture from the options: CheckPictureFile judges the file, EnterFolder moves the
// process to its folder, and a photo is then turned into a picture file. When that fails, or no
// picture is named, the pictures folder is used if the options ask for it. Failures are passed on
// as text in `why`, and none of them stops the start.
bool EndsInSsf(const std::string& name) {
  if (name.size() < 4) return false;
  const std::string end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] == 's' || end[1] == 'S') && (end[2] == 's' || end[2] == 'S') &&
         (end[3] == 'f' || end[3] == 'F');
}

// An environment variable that is set but empty counts as unset.
bool Set(const char* value) {
  return value != nullptr && *value != '\0';
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs: the value, with $HOME at its start given.
// Only a regular file of a sensible size is read, so a FIFO or a device there never blocks the
// start; anything else counts as no such file.
fs::path FromUserDirs(const fs::path& file, const std::string& home) {
  constexpr uint64_t kLargest = 1 << 20;
  std::string text, error;
  if (!ReadWholeFile(file.string(), kLargest, text, error)) return {};
  std::istringstream in(text);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  while (std::getline(in, line)) {
    // The key must stand at the very start of the line, so a line commented out with # is passed
    // over.
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    // With a home of /home/u, $HOME/Pictures becomes /home/u/Pictures.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // A relative or empty value is not accepted, and the search goes on to later lines.
    if (!value.empty() && value.front() == '/') return value;
  }
  return {};
}

// A path that cannot be followed to its end, for another reason than a missing name.
std::string WhyNotFound(const std::error_code& error) {
  if (error.value() == ELOOP) return "its symbolic links go round in a loop";
  if (error.value() == EACCES)
    return "a folder on its way may not be looked into (" + error.message() + ")";
  return error.message();
}

}  // namespace

PictureToOpen CheckPictureFile(const std::string& path) {
  PictureToOpen picture;
  const fs::path file(path);
  const std::string fileName = file.filename().string();
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  // A missing name is left to the next branch. Other errors must be caught first, since their
  // status also counts as not existing and would be reported as a missing file.
  if (error && error.value() != ENOENT && error.value() != ENOTDIR) {
    picture.why = WhyNotFound(error);
  } else if (!fs::exists(status)) {
    picture.why = "there is no such file";
  } else if (fs::is_directory(status)) {
    picture.why = "it is a folder, not a picture file";
  } else if (!fs::is_regular_file(status)) {
    picture.why = "it is not a plain file";
  } else if (!EndsInSsf(fileName) && LooksLikePhoto(file)) {
    // A photo: made a picture file beside it when it is opened (photo_open.h).
    picture.photo = true;
    picture.usable = true;
    // The path is made absolute because EnterStartFolder changes folder before it converts the
    // photo, and a relative path would then lead elsewhere. The name stays empty until the
    // conversion gives one.
    picture.path = fs::absolute(file, error).string();
    picture.folder = fs::path(picture.path).parent_path();
  } else if (!EndsInSsf(fileName)) {
    picture.why = "a picture file's name ends in .SSF, and a photo is a PNG or a JPEG";
  } else {
    picture.name = fileName;
    picture.why = OpenRefusal(picture.name);  // the name as Load can be given it, or why not
    picture.usable = picture.why.empty();
    // A bare file name has an empty parent path; making it absolute first gives the current
    // folder.
    if (picture.usable) picture.folder = fs::absolute(file, error).parent_path();
  }
  if (!picture.usable) picture.name.clear();
  return picture;
}

// An absolute XDG_PICTURES_DIR wins even without a home folder. Relative values of either XDG
// variable are ignored.
fs::path PicturesFolder(const char* xdgPicturesDir, const char* xdgConfigHome, const char* home) {
  if (Set(xdgPicturesDir) && *xdgPicturesDir == '/') return fs::path(xdgPicturesDir) / "Tintwell";
  // This check must come before any use of `home`, as building a path or a string from a null
  // pointer is undefined.
  if (!Set(home)) return {};
  const fs::path config = Set(xdgConfigHome) && *xdgConfigHome == '/' ? fs::path(xdgConfigHome)
                                                                      : fs::path(home) / ".config";
  fs::path pictures = FromUserDirs(config / "user-dirs.dirs", home);
  if (pictures.empty()) pictures = fs::path(home) / "Pictures";
  return pictures / "Tintwell";
}

// The current folder belongs to the whole process, so relative paths mean something else after
// this succeeds. A folder that exists already is no error.
bool EnterFolder(const fs::path& folder, std::string& why) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    why = "cannot make the folder " + folder.string() + ": " + error.message();
    return false;
  }
  fs::current_path(folder, error);
  if (error) {
    why = "cannot work in " + folder.string() + ": " + error.message();
    return false;
  }
  return true;
}

std::string EnterStartFolder(const EditionProfile& edition, const HostOptions& options,
                             std::string& refusal) {
  std::string why;
  if (!options.openPath.empty()) {
    const PictureToOpen picture = CheckPictureFile(options.openPath);
    // A picture that is not usable leaves the current folder alone, since EnterFolder is then not
    // called.
    if (picture.usable && EnterFolder(picture.folder, why)) {
      if (!picture.photo) return picture.name;
      std::string name = PictureOfPhoto(edition, picture.path, why);
      if (!name.empty()) return name;
    }
    // An unusable picture carries its own reason; for a usable one, `why` was filled by the folder
    // change or the photo's conversion.
    refusal = "cannot open " + options.openPath + ": " + (picture.usable ? why : picture.why);
    std::fprintf(stderr, "%s: cannot open %s: %s\n", edition.deliverableName,
                 EscapedText(options.openPath).c_str(),
                 EscapedText(picture.usable ? why : picture.why).c_str());
  }
  // A refused picture comes through here as well, so the pictures folder can still be entered
  // after it.
  if (!options.picturesFolder) return {};
  const fs::path folder = PicturesFolder(std::getenv("XDG_PICTURES_DIR"),
                                         std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  if (folder.empty()) why = "no pictures folder: HOME is not set";
  // Failing here is told on standard error but not in `refusal`, and the run goes on with no
  // picture to open.
  if (folder.empty() || !EnterFolder(folder, why)) {
    std::fprintf(stderr, "%s: working in the current folder: %s\n", edition.deliverableName,
                 EscapedText(why).c_str());
  }
  return {};
}

}  // namespace tw::window
