#include "hosts/common/session/host_session.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "hosts/common/session/end_signals.h"
#include "hosts/common/session/held_work.h"
#include "hosts/common/session/host_save.h"
#include "picture_format/picture_area.h"

namespace tw {
namespace {

size_t PictureWidth(const EditionProfile& edition) {
  const PictureArea area = PictureFileArea(edition);
  return static_cast<size_t>(area.x2 - area.x1 + 1);
}

size_t PictureRows(const EditionProfile& edition) {
  const PictureArea area = PictureFileArea(edition);
  return static_cast<size_t>(area.y2 - area.y1 + 1);
}

void FollowSavesAndLoads(HostSession& session, Device& dev) {
  const ProgramReport& report = dev.report;
  if (!report.editing) {
    if (!session.filed.blank)
      std::fill(session.filed.rows.begin(), session.filed.rows.end(), uint8_t{0});
    session.filed.blank = true;
  } else if (report.picturesFiled != session.filed.seen) {
    CopyPicture(session, ScreenPicture(dev), session.filed.rows.data());
    session.filed.blank = false;
  }
  session.filed.seen = report.picturesFiled;
}

// The picture the device kept when editing last stopped: a checkpoint of its own, and the work
// held while no picture is being edited. Before FollowSavesAndLoads, which forgets the copy as
// last saved or loaded away from the editor.
void FollowPictureLeft(HostSession& session, Device& dev) {
  const ProgramReport& report = dev.report;
  if (report.picturesLeft == session.left.seen) return;
  session.left.seen = report.picturesLeft;
  if (report.pictureLeft.size() != dev.pixels.size()) return;
  // The copy is only read, by the checkpoint and the comparisons.
  const PictureView picture =
      ScreenPicture(dev.edition, const_cast<uint8_t*>(report.pictureLeft.data()));
  Checkpoint(session.history, picture);
  const bool unsaved =
      !SamePicture(session, picture, session.filed.rows.data()) && !session.left.settleNext;
  session.left.settleNext = false;
  if (!TakesPlace(session.left, unsaved, report.pictureLeftName)) return;
  session.left.screen = report.pictureLeft;
  session.left.name = report.pictureLeftName;
  session.left.unsaved = unsaved;
  session.left.kept = true;
}

// The program's end waits for the host's question only when the host asks; with nothing held it
// is answered at once. A picture being edited holds the end too: it may be left unsaved before
// the next tick.
void FollowEnd(HostSession& session, Device& dev) {
  const bool asks = session.endQuestion == EndQuestion::kAskedByHost;
  HoldProgramEnd(dev, asks && (dev.report.editing || HoldsUnsavedWork(session, dev)));
  if (dev.report.endWaiting && !EndWaitsForAnswer(session, dev)) AnswerProgramEnd(dev, true);
}

// Undo and redo write the picture back into the screen's pixels: the host restoring the screen
// it shows. This is the one place where a host writes pixels.
void RestorePicture(HostSession& session, Device& dev, HostCommand command) {
  const PictureView picture = ScreenPicture(dev);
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
  if (AtRest(dev)) Checkpoint(session.history, ScreenPicture(dev));
}

}  // namespace

HostSession::HostSession(const EditionProfile& e, EndQuestion question)
    : edition(e),
      endQuestion(question),
      history(PictureWidth(e), PictureRows(e)),
      filed{std::vector<uint8_t>(PictureWidth(e) * PictureRows(e), 0)} {}

void SessionTick(HostSession& session, Device& dev) {
  FollowPictureLeft(session, dev);
  FollowSavesAndLoads(session, dev);
  if (const int signal = TakeEndSignal()) EndRunKeepingWork(session, dev, 128 + signal);
  FollowEnd(session, dev);
  FeedScriptedOpen(session, dev);
}

void EndRunKeepingWork(HostSession& session, Device& dev, int status) {
  throw HostStop{KeepUnsavedWork(session, dev) ? status : kUnsavedWorkLost};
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
  session.hostRawX = rawX;
  session.hostRawY = rawY;
  session.hostButtons = buttons;
  if (session.open.clicking) return;  // the scripted click holds the mouse meanwhile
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
  Checkpoint(session.history, ScreenPicture(dev));
  RestorePicture(session, dev, command);
  return true;
}

bool EndWaitsForAnswer(const HostSession& session, const Device& dev) {
  return dev.report.endWaiting && session.endQuestion == EndQuestion::kAskedByHost &&
         HoldsUnsavedWork(session, dev);
}

void AnswerEnd(HostSession&, Device& dev, bool end) {
  AnswerProgramEnd(dev, end);
}

OpenStatus OpenPictureForHost(HostSession& session, std::string name) {
  ScriptedOpen& open = session.open;
  if (std::string why = OpenRefusal(name); !why.empty()) return {OpenState::kRefused, why};
  open.name = std::move(name);
  // A click on Load already down goes on to the new name.
  if (open.step != ScriptedOpen::Step::kHoldingLoad) open.step = ScriptedOpen::Step::kToTitleMenu;
  open.waitFrom = -1.0;  // set at the next tick
  open.status = {OpenState::kWaiting, {}};
  return open.status;
}

std::string SessionTitle(const HostSession& session, const Device& dev, std::string_view notice) {
  std::string title = session.edition.titleLine;
  if (dev.report.editing) {
    title += " - " + ShownName(dev.report.pictureName);
    if (Unsaved(session, dev)) title += " *";
  }
  if (!notice.empty()) title += " - " + std::string(notice);
  return title;
}

}  // namespace tw
