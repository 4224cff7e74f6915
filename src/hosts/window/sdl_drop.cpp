// A picture file dropped on the window: loaded through the program's own Load, in the file's
// folder, after the question about unsaved work.
#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "devices/device.h"
#include "hosts/common/options/escaped_text.h"
#include "hosts/common/session/host_session.h"
#include "hosts/window/sdl_desktop.h"
#include "hosts/window/start_folder.h"
#include "hosts/window/window_session.h"

namespace tw::window {
namespace {

// Said after the title for a while, and on standard error.
void Tell(Desktop& desktop, const Device& dev, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", dev.edition.deliverableName, EscapedText(text).c_str());
  PostDesktopNotice(desktop, text);
}

}  // namespace

void OpenDroppedFile(Desktop& desktop, SDL_Window* window, HostSession& session, Device& dev,
                     const std::string& path) {
  const PictureToOpen picture = CheckPictureFile(path);
  const std::string shown = std::filesystem::path(path).filename().string();
  if (!picture.usable) {
    Tell(desktop, dev, "cannot open " + shown + ": " + picture.why);
    return;
  }
  if (!MayEnd(window, session, dev, ("opening " + picture.name).c_str())) return;
  std::string why;
  if (!EnterFolder(picture.folder, why)) {
    Tell(desktop, dev, "cannot open " + shown + ": " + why);
    return;
  }
  const OpenStatus status = OpenPictureForHost(session, picture.name);
  if (status.state == OpenState::kRefused) Tell(desktop, dev, status.message);
}

}  // namespace tw::window
