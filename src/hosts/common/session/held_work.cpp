// The work the session holds: the picture being edited, or away from the editor the one last
// left; whether it is unsaved, its name, and its file written by the program's own writer.
#include "hosts/common/session/held_work.h"

#include <cstring>

#include "hosts/common/session/host_save.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/same_bytes.h"
#include "picture_format/picture_area.h"

namespace tw {
namespace {

// A device that only holds a screen to be written; it never looks at the keyboard.
struct NoInput : Host {
  void Tick(Device&) override {}
};

}  // namespace

PictureView ScreenPicture(const EditionProfile& edition, uint8_t* screen) {
  const PictureArea area = PictureFileArea(edition);
  const size_t stride = static_cast<size_t>(edition.width);
  return {screen + static_cast<size_t>(area.y1) * stride + area.x1, stride};
}

PictureView ScreenPicture(Device& dev) {
  return ScreenPicture(dev.edition, dev.pixels.data());
}

void CopyPicture(const HostSession& session, PictureView picture, uint8_t* rows) {
  const size_t width = session.history.width;
  for (size_t r = 0; r < session.history.rows; ++r)
    std::memcpy(rows + r * width, picture.first + r * picture.stride, width);
}

bool SamePicture(const HostSession& session, PictureView picture, const uint8_t* rows) {
  const size_t width = session.history.width;
  for (size_t r = 0; r < session.history.rows; ++r) {
    if (!SameBytes(picture.first + r * picture.stride, rows + r * width, width)) return false;
  }
  return true;
}

std::string ShownName(const std::string& pictureName) {
  return pictureName.empty() ? "untitled" : pictureName;
}

bool Unsaved(const HostSession& session, const Device& dev) {
  if (!dev.report.editing) return false;
  // The screen is only read.
  const PictureView shown = ScreenPicture(dev.edition, const_cast<uint8_t*>(dev.pixels.data()));
  return !SamePicture(session, shown, session.filed.rows.data());
}

// A picture left unsaved stays held while the picture edited after it has nothing unsaved of its
// own (a New or a Load by mistake): closing or a signal then would lose it otherwise.
bool LeftWorkHeld(const HostSession& session) {
  return HoldsWork(session.left);
}

namespace {

// The held work's rules, with Unsaved already known.
bool IsShown(const HostSession& session, const Device& dev, bool unsaved) {
  return dev.report.editing && (unsaved || !LeftWorkHeld(session));
}

bool Holds(const HostSession& session, const Device& dev, bool unsaved) {
  return (dev.report.editing && unsaved) || LeftWorkHeld(session);
}

std::string NameOfHeld(const HostSession& session, const Device& dev, bool unsaved) {
  return ShownName(IsShown(session, dev, unsaved) ? dev.report.pictureName : session.left.name);
}

}  // namespace

bool HeldWorkIsShown(const HostSession& session, const Device& dev) {
  return IsShown(session, dev, Unsaved(session, dev));
}

bool HoldsUnsavedWork(const HostSession& session, const Device& dev) {
  return Holds(session, dev, Unsaved(session, dev));
}

std::string UnsavedWorkName(const HostSession& session, const Device& dev) {
  return NameOfHeld(session, dev, Unsaved(session, dev));
}

WorkLook LookAtWork(const HostSession& session, const Device& dev) {
  WorkLook look;
  look.unsaved = Unsaved(session, dev);
  look.holds = Holds(session, dev, look.unsaved);
  if (look.holds) look.name = NameOfHeld(session, dev, look.unsaved);
  return look;
}

void SettleUnsavedWork(HostSession& session, Device& dev) {
  session.left.settleNext = HeldWorkIsShown(session, dev);
  session.left.unsaved = false;
}

bool WriteUnsavedWork(HostSession& session, Device& dev, const std::string& fileStem) {
  if (fileStem.empty() || fileStem.find_first_of(std::string("/\0", 2)) != std::string::npos)
    return false;
  if (HeldWorkIsShown(session, dev)) return SavePictureForHost(dev, fileStem);
  if (!session.left.kept) return false;
  // The picture left is written from a screen of its own, as it was left.
  NoInput none;
  Device held(dev.edition, none);
  held.pixels = session.left.screen;
  return SavePictureForHost(held, fileStem);
}

}  // namespace tw
