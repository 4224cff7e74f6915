/*
 * Takes each input before the device gets it, so that a resting picture can be checkpointed for
 * undo first. The tick keeps `filed` in step with the program's saves and loads, and comparing the
 * screen with `filed` gives the title's unsaved mark and decides whether a recovery file is
 * written when the run is ended. The history and `filed` have one size, fixed from the edition
 * when the session is made. The tick has to run before the input, or a save would be noticed only
 * after further changes.
 */
#include "hosts/common/host_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "hosts/common/end_signals.h"
#include "hosts/common/host_save.h"
#include "picture_format/picture_area.h"

namespace tw {
namespace {

size_t PictureWidth(const EditionProfile& edition) {
  const PictureArea area = PictureFileArea(edition);
  // Both corners belong to the area, hence the + 1: columns 1 to 318 would be 318 wide.
  return static_cast<size_t>(area.x2 - area.x1 + 1);
}

size_t PictureRows(const EditionProfile& edition) {
  const PictureArea area = PictureFileArea(edition);
  return static_cast<size_t>(area.y2 - area.y1 + 1);
}

// The picture in the screen's pixels.
PictureView PictureOf(Device& dev) {
  const PictureArea area = PictureFileArea(dev.edition);
  const size_t stride = static_cast<size_t>(dev.width);
  // The view borrows the device's pixels, and its stride is the whole screen's width, so writing
  // through it changes the screen.
  return {dev.pixels.data() + static_cast<size_t>(area.y1) * stride + area.x1, stride};
}

bool SameAsFiled(const HostSession& session, const Device& dev) {
  const PictureArea area = PictureFileArea(dev.edition);
  const size_t width = session.history.width;
  for (size_t r = 0; r < session.history.rows; ++r) {
    const size_t y = static_cast<size_t>(area.y1) + r;
    const uint8_t* shown = dev.pixels.data() + y * dev.width + area.x1;
    // `filed` is packed without the screen's margins: row r starts at r * width there, but at (y1
    // + r) * dev.width + x1 on the screen.
    if (std::memcmp(shown, session.filed.data() + r * width, width) != 0) return false;
  }
  return true;
}

void FollowSavesAndLoads(HostSession& session, Device& dev) {
  const ProgramReport& report = dev.report;
  if (!report.editing) {
    // The flag spares filling the copy again at every tick spent away from the editor.
    if (!session.filedBlank) std::fill(session.filed.begin(), session.filed.end(), uint8_t{0});
    session.filedBlank = true;
  } else if (report.picturesFiled != session.filedSeen) {
    // Any difference in the count leads here, so two saves between ticks cost one copy, of the
    // screen as it is now.
    const PictureView picture = PictureOf(dev);
    const size_t width = session.history.width;
    for (size_t r = 0; r < session.history.rows; ++r)
      std::memcpy(session.filed.data() + r * width, picture.first + r * picture.stride, width);
    session.filedBlank = false;
  }
  session.filedSeen = report.picturesFiled;
}

}  // namespace

void KeepUnsavedWork(HostSession& session, Device& dev) {
  if (Unsaved(session, dev)) {
    const std::string& name = dev.report.pictureName;
    const std::string recovered = RecoveryName(name);
    // Only for the messages: SavePictureForHost adds the ending itself and is given the bare name.
    const std::string file = recovered + ".SSF";
    if (SavePictureForHost(dev, recovered)) {
      std::fprintf(stderr, "%s: %s had unsaved changes; they are in %s\n",
                   session.edition.deliverableName, name.c_str(), file.c_str());
    } else {
      std::fprintf(stderr, "%s: %s had unsaved changes, and %s could not be written\n",
                   session.edition.deliverableName, name.c_str(), file.c_str());
    }
  }
}

void EndRunKeepingWork(HostSession& session, Device& dev, int status) {
  KeepUnsavedWork(session, dev);
  // Thrown whether or not the recovery file could be written.
  throw HostStop{status};
}

namespace {

// Undo and redo write the picture back into the screen's pixels: the host restoring the screen
// it shows. This is the one place where a host writes pixels.
void RestorePicture(HostSession& session, Device& dev, HostCommand command) {
  const PictureView picture = PictureOf(dev);
  if (command == HostCommand::Undo) {
    StepBack(session.history, picture);
  } else {
    StepForward(session.history, picture);
  }
}

bool AtRest(const Device& dev) {
  return dev.report.editing && !dev.report.readingLine && dev.mouse.buttons == 0;
}

// Before the device is given a key, a function key, or mouse buttons that go down.
void BeforeInput(HostSession& session, Device& dev) {
  // Without the rest test, each input during a drag or a typed line would become an undo step.
  if (AtRest(dev)) Checkpoint(session.history, PictureOf(dev));
}

}  // namespace

// The edition is kept by reference and must outlive the session. The zeros in `filed` agree with
// filedBlank starting as true.
HostSession::HostSession(const EditionProfile& e)
    : edition(e),
      history(PictureWidth(e), PictureRows(e)),
      filed(PictureWidth(e) * PictureRows(e), 0) {}

void SessionTick(HostSession& session, Device& dev) {
  // Goes before the signal is looked at, so a picture saved just before it is not recovered
  // needlessly.
  FollowSavesAndLoads(session, dev);
  // No signal reads as 0; signal 15 ends the run with status 143.
  if (const int signal = TakeEndSignal()) EndRunKeepingWork(session, dev, 128 + signal);
}

void SessionKey(HostSession& session, Device& dev, std::string key) {
  BeforeInput(session, dev);
  PressKey(dev, std::move(key));
}

void SessionFunctionKey(HostSession& session, Device& dev, int key) {
  BeforeInput(session, dev);
  PressFunctionKey(dev, key);
}

void SessionPress(HostSession& session, Device& dev, const TapeKey& key) {
  if (key.functionKey != 0) {
    SessionFunctionKey(session, dev, key.functionKey);
  } else {
    SessionKey(session, dev, key.key);
  }
}

void SessionMouse(HostSession& session, Device& dev, int rawX, int rawY, int buttons) {
  // Letting go takes no checkpoint; the stroke is recorded at the next input given at rest. The
  // check must precede SetMouse, since it reads the buttons held until now.
  if (buttons != 0) BeforeInput(session, dev);
  SetMouse(dev, rawX, rawY, buttons);
}

void SessionClock(HostSession&, Device& dev, double seconds) {
  SetClock(dev, seconds);
}

bool RunHostCommand(HostSession& session, Device& dev, HostCommand command) {
  if (command != HostCommand::Undo && command != HostCommand::Redo) return false;
  if (!dev.report.editing || dev.report.readingLine) return false;
  // What changed since the last checkpoint is a step of its own, even with a button down.
  Checkpoint(session.history, PictureOf(dev));
  RestorePicture(session, dev, command);
  // True whatever the history had to offer, so the key does not reach the program as well.
  return true;
}

// Pixels are compared, not a changed flag, so undoing back to the saved picture clears the mark.
bool Unsaved(const HostSession& session, const Device& dev) {
  return dev.report.editing && !SameAsFiled(session, dev);
}

std::string SessionTitle(const HostSession& session, const Device& dev, std::string_view notice) {
  std::string title = session.edition.titleLine;
  if (dev.report.editing) {
    title += " - " + dev.report.pictureName;
    if (Unsaved(session, dev)) title += " *";
  }
  if (!notice.empty()) title += " - " + std::string(notice);
  return title;
}

}  // namespace tw
