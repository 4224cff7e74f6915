// The held work between the session and the page script.
#include "hosts/web/page_held_work.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "hosts/common/shown/picture_text.h"
#include "hosts/web/page_calls.h"

namespace tw::web {
namespace {

// The hidden file of the folder the picture left is written to for its recovery copy; it is read
// back and removed at once, so the program never lists it.
constexpr const char* kCopyStem = ".recovery-copy";

}  // namespace

// The recovery copy of the held work, as the picture file a save writes: made from the screen
// when the held picture is the one shown (a save through the writer would count as the
// program's own), otherwise written by the session from the picture left. Empty when none could
// be made.
std::string CopyOfHeldWork(HostSession& session, Device& dev) {
  if (HeldWorkIsShown(session, dev)) return PictureFileText(dev);
  const std::string file = std::string(kCopyStem) + ".SSF";
  if (!WriteUnsavedWork(session, dev, kCopyStem)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::remove(file.c_str());
  return text;
}

namespace {

void Answer(HostSession& session, Device& dev, PageHeldWork& held, bool end) {
  held.endAsked = false;
  held.endAnswered = true;
  AnswerEnd(session, dev, end);
}

void TellOpen(const OpenStatus& status) {
  if (status.state == OpenState::kRefused || status.state == OpenState::kGaveUp)
    TellPageOpenFailed(status.message);
}

}  // namespace

bool ServeHeldWorkCommand(HostSession& session, Device& dev, PageHeldWork& held,
                          const PageCommandEntry& entry) {
  const int number = entry.number;
  if (number >= NumberOf(PageCommandNumber::endSave) &&
      number <= NumberOf(PageCommandNumber::openPicture))
    held.changed = true;  // the work may change
  switch (number) {
    case NumberOf(PageCommandNumber::endSave): {
      if (!held.endAsked) return true;
      const std::string name = UnsavedWorkName(session, dev);
      if (WriteUnsavedWork(session, dev, name)) {
        SettleUnsavedWork(session, dev);
        Answer(session, dev, held, true);
      } else {
        TellPageOpenFailed(name + " could not be saved; Tintwell goes on.");
        Answer(session, dev, held, false);
      }
      return true;
    }
    case NumberOf(PageCommandNumber::endDontSave):
      if (!held.endAsked) return true;
      SettleUnsavedWork(session, dev);
      Answer(session, dev, held, true);
      return true;
    case NumberOf(PageCommandNumber::endCancel):
      if (held.endAsked) Answer(session, dev, held, false);
      return true;
    case NumberOf(PageCommandNumber::openPicture): {
      const std::string& name = entry.name;
      if (name.empty()) return true;
      if (entry.saveFirst && HoldsUnsavedWork(session, dev)) {
        const std::string held_name = UnsavedWorkName(session, dev);
        if (!WriteUnsavedWork(session, dev, held_name)) {
          TellPageOpenFailed(held_name + " could not be saved, so nothing was opened.");
          return true;
        }
      }
      // Saved, or given up when the page asked (Don't Save): the open leaves it settled.
      SettleUnsavedWork(session, dev);
      const OpenStatus status = OpenPictureForHost(session, name);
      TellOpen(status);
      held.openWatched = status.state == OpenState::kWaiting;
      return true;
    }
    default:
      return false;
  }
}

void WatchHeldWork(HostSession& session, Device& dev, PageHeldWork& held) {
  // The end still waits at the tick of the answer: the program takes it at its next look.
  if (!dev.report.endWaiting) held.endAnswered = false;
  if (!held.endAsked && !held.endAnswered && EndWaitsForAnswer(session, dev)) {
    held.endAsked = true;
    AskPageAboutEnd(UnsavedWorkName(session, dev));
  }
  if (held.openWatched && session.open.status.state != OpenState::kWaiting) {
    held.openWatched = false;
    TellOpen(session.open.status);
  }
}

void LookAtHeldWork(HostSession& session, Device& dev, PageHeldWork& held, const WorkLook& look,
                    double nowMs) {
  const bool holds = look.holds;
  const std::string& name = look.name;
  if (holds != held.shownHolds || name != held.shownName) {
    held.shownHolds = holds;
    held.shownName = name;
    ReportHeldWork(holds, name);
  }
  // The picture rests: no button is down and no line is being read.
  const bool rests = dev.mouse.buttons == 0 && !dev.report.readingLine;
  if (!held.changed || !rests || nowMs - held.copiedMs < kRecoveryCopyMs) return;
  held.changed = false;
  held.copiedMs = nowMs;
  if (holds) {
    const std::string copy = CopyOfHeldWork(session, dev);
    if (copy.empty()) return;
    KeepRecoveryCopy(copy, name);
    held.copyKept = true;
  } else if (!holds && held.copyKept) {
    DropRecoveryCopy();
    held.copyKept = false;
  }
}

}  // namespace tw::web
