// The desktop's own file chooser, through the XDG desktop portal (org.freedesktop.portal.
// FileChooser on the session's D-Bus): Ctrl+O asks for a picture file, and the answer comes at a
// later tick, so the window goes on being drawn and answering while the chooser is up. Without a
// session bus, a portal, or libdbus in the build, the ask fails with the reason. Nothing here
// calls SDL.
#pragma once

#include <memory>
#include <string>

namespace tw::window {

struct PortalLink;  // the bus connection and the request being answered

struct FileChooser {
  std::shared_ptr<PortalLink> link;  // opened at the first ask
  std::string lastFolder;            // the folder of the file chosen last; the chooser starts there
};

// Asks the portal to show its chooser for a picture file (*.SSF), over the window `parent`
// ("x11:" and the window's number in hex; empty when there is none), starting in `folder` when it
// is not empty. False with the reason when it cannot be asked, or a chooser is up already.
bool AskForPicture(FileChooser& chooser, const std::string& parent, const std::string& folder,
                   std::string& why);

struct Chosen {
  bool came = false;  // the chooser was answered, or failed
  std::string path;   // the file chosen; empty when none (cancelled, or failed with `why`)
  std::string why;
};

// At every tick: the chooser's answer, once there is one.
Chosen TakeChosen(FileChooser& chooser);

// A file:// URI's path, its %XX escapes undone; empty for any other URI.
std::string PathOfFileUri(const std::string& uri);

}  // namespace tw::window
