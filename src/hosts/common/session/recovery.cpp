// Recovery: the unsaved work written to a new file when the run ends from outside, in the current
// folder or else in the user's state folder.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "hosts/common/options/escaped_text.h"
#include "hosts/common/session/host_save.h"
#include "hosts/common/session/host_session.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// Writes the held work under a recovery name of the current folder; the name written, or nothing
// with the reason.
std::string WriteHere(HostSession& session, Device& dev, const std::string& name,
                      std::string& why) {
  const std::string stem = ReserveRecoveryName(name, why);
  if (stem.empty()) return {};
  errno = 0;
  if (WriteUnsavedWork(session, dev, stem)) return stem + ".SSF";
  why = errno != 0 ? std::strerror(errno) : "the file could not be written in full";
  std::remove((stem + ".SSF").c_str());
  return {};
}

// $XDG_STATE_HOME/tintwell, or ~/.local/state/tintwell; made when missing, for the user alone.
fs::path StateFolder(std::string& why) {
  fs::path base;
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = fs::path(home) / ".local" / "state";
  } else {
    why = "neither XDG_STATE_HOME nor HOME names a folder";
    return {};
  }
  fs::path folder = base / "tintwell";
  std::error_code error;
  if (fs::create_directories(folder, error))
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
  if (error) {
    why = error.message();
    return {};
  }
  return folder;
}

// The same in the state folder: the full path written, or nothing with the reason. The file layer
// writes in the current folder, so the run moves there for the write; it ends right after.
std::string WriteInStateFolder(HostSession& session, Device& dev, const std::string& name,
                               std::string& folderShown, std::string& why) {
  const fs::path folder = StateFolder(why);
  if (folder.empty()) {
    folderShown = "$XDG_STATE_HOME/tintwell";
    return {};
  }
  folderShown = folder.string();
  std::error_code error;
  const fs::path before = fs::current_path(error);
  fs::current_path(folder, error);
  if (error) {
    why = error.message();
    return {};
  }
  const std::string file = WriteHere(session, dev, name, why);
  if (!before.empty()) fs::current_path(before, error);
  return file.empty() ? file : (folder / file).string();
}

}  // namespace

bool KeepUnsavedWork(HostSession& session, Device& dev) {
  if (!HoldsUnsavedWork(session, dev)) return true;
  const char* program = session.edition.deliverableName;
  const std::string name = UnsavedWorkName(session, dev);
  const std::string shown = EscapedText(name);  // as standard error shows it
  std::string whyHere;
  const std::string here = WriteHere(session, dev, name, whyHere);
  if (!here.empty()) {
    std::fprintf(stderr, "%s: %s had unsaved changes; they are in %s\n", program, shown.c_str(),
                 EscapedText(here).c_str());
    return true;
  }
  std::string folder, whyThere;
  const std::string there = WriteInStateFolder(session, dev, name, folder, whyThere);
  if (!there.empty()) {
    std::fprintf(stderr,
                 "%s: %s had unsaved changes; the current folder could not take them (%s), so "
                 "they are in %s\n",
                 program, shown.c_str(), whyHere.c_str(), EscapedText(there).c_str());
    return true;
  }
  std::fprintf(stderr,
               "%s: %s had unsaved changes, and they could not be written: in the current folder: "
               "%s; in %s: %s\n",
               program, shown.c_str(), whyHere.c_str(), EscapedText(folder).c_str(),
               whyThere.c_str());
  return false;
}

}  // namespace tw
