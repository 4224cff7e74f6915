// Where the window works, and the picture it opens first: a picture named on the command line
// (tint12 PATH/CAT.SSF) is opened through the program's own Load in its own folder; a start from
// the desktop's menu (--pictures-folder) works in a pictures folder of Tintwell's own; a start
// from a terminal in the current folder. Nothing here calls SDL.
#pragma once

#include <filesystem>
#include <string>

#include "editions/edition.h"
#include "hosts/common/options/host_options.h"

namespace tw::window {

// A picture file the program can load: the folder it is in, and the name Load is to be given
// (the file's name without ".SSF"). When the program cannot take it, `why` says so for the user.
struct PictureToOpen {
  bool usable = false;
  bool photo = false;  // a PNG or a JPEG, made a picture file when it is opened (photo_open.h)
  std::string path;    // the photo's full path
  std::filesystem::path folder;
  std::string name;
  std::string why;
};
// Looks at the file: it must be a regular file whose name ends in ".SSF" (in any letter case),
// with a name before that which the program's Load can be given (scripted_open.h, OpenRefusal),
// or a photo.
PictureToOpen CheckPictureFile(const std::string& path);

// The pictures folder of Tintwell's own: "Tintwell" in the user's pictures folder, which is
// $XDG_PICTURES_DIR, or XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config), or
// ~/Pictures. Empty when there is no home folder to go by.
std::filesystem::path PicturesFolder(const char* xdgPicturesDir, const char* xdgConfigHome,
                                     const char* home);

// Makes the folder when it is missing and works there from now on; false with the reason.
bool EnterFolder(const std::filesystem::path& folder, std::string& why);

// Before the window opens: works in the folder of the picture named on the command line, or in
// the pictures folder with --pictures-folder, or stays in the current folder. Returns the name to
// open through the program's Load, or nothing; a picture the program cannot take, or a folder
// that cannot be used, is said in one line on standard error and in `refusal` (for the window to
// show), and the program starts at the title screen (in the folder it would have had without the
// picture).
std::string EnterStartFolder(const EditionProfile& edition, const HostOptions& options,
                             std::string& refusal);

}  // namespace tw::window
