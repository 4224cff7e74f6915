// A picture file dropped on the window: loaded through the program's own Load, in the file's
// folder, after the question about the edition (when this one cannot hold it whole) and the one
// about unsaved work.
#include <SDL.h>

#include <cstdio>
#include <filesystem>

#include "devices/device.h"
#include "hosts/common/options/escaped_text.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/picture_edition.h"
#include "hosts/window/photo_open.h"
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
  int belongsTo = 0;
  switch (AskEditionFor(window, dev.edition, path, belongsTo)) {
    case EditionAnswer::kOpenThere: {
      std::string why;
      if (StartEdition(belongsTo, HostOptions{}, path, why))
        PostDesktopNotice(desktop, "opening " + shown + " in " + RoomOf(belongsTo).name);
      else
        Tell(desktop, dev, "cannot start " + std::string(RoomOf(belongsTo).name) + ": " + why);
      return;
    }
    case EditionAnswer::kCancel:
      return;
    case EditionAnswer::kOpenHere:
      break;
  }
  const std::string opening = picture.photo ? shown : picture.name;
  if (!MayEnd(window, session, dev, ("opening " + opening).c_str())) return;
  std::string why;
  if (!EnterFolder(picture.folder, why)) {
    Tell(desktop, dev, "cannot open " + shown + ": " + why);
    return;
  }
  std::string name = picture.name;
  if (picture.photo) {
    name = PictureOfPhoto(dev.edition, picture.path, why);
    if (name.empty()) {
      Tell(desktop, dev, "cannot open " + shown + ": " + why);
      return;
    }
  }
  const OpenStatus status = OpenPictureForHost(session, name);
  if (status.state == OpenState::kRefused) Tell(desktop, dev, status.message);
}

}  // namespace tw::window
