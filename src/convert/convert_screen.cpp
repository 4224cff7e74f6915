// The converter's screen and folder.
#include "convert/convert_screen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tw {

// The handler keeps `this`, so the screen must stay at its address; that is why copying is
// deleted. `host` is declared before `dev` because the device is built with it.
ConvertScreen::ConvertScreen(const EditionProfile& edition) : dev(edition, host) {
  InstallErrorHandler(dev, [this](int code) { errors.push_back(code); });
}

// The way back is held as an open descriptor, not a path. The current directory belongs to the
// whole process, so relative paths used inside `work` start from `folder`. False can also mean
// that `work` ran but the return failed.
bool InFolder(const std::string& folder, const std::function<void()>& work, std::string& error) {
  const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (here < 0 || ::chdir(folder.c_str()) != 0) {
    error = std::strerror(errno);
    if (here >= 0) ::close(here);
    return false;
  }
  work();
  const bool back = ::fchdir(here) == 0;
  if (!back) error = std::strerror(errno);
  ::close(here);
  return back;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // A file directly under the root, such as "/c.png", would otherwise give an empty folder name.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tw
