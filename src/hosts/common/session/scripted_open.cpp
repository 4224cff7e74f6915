// The scripted open: Escape out of the editor, a click on the title menu's Load, the name and
// Enter, each fed when the program is where a user would give it.
#include "hosts/common/session/scripted_open.h"

#include <cmath>
#include <utility>

#include "devices/mouse.h"
#include "hosts/common/session/host_session.h"

namespace tw {
namespace {

// The longest line the name prompt takes. Load itself takes longer names than New's eight
// (CAT-recovered), so the open does too.
constexpr size_t kLongestName = 255;

bool EndsWithPictureExtension(const std::string& name) {
  if (name.size() < 4) return false;
  const char* ext = ".SSF";
  for (size_t i = 0; i < 4; ++i) {
    char c = name[name.size() - 4 + i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != ext[i]) return false;
  }
  return true;
}

double SecondsWaited(const ScriptedOpen& open, const Device& dev) {
  double waited = std::fmod(dev.clockSeconds - open.waitFrom, 86400.0);
  if (waited < 0) waited += 86400.0;  // past midnight
  return waited;
}

void Restart(ScriptedOpen& open, const Device& dev) {
  open.waitFrom = dev.clockSeconds;
}

void LetGo(HostSession& session, Device& dev) {
  if (!session.open.clicking) return;
  session.open.clicking = false;
  SetMouse(dev, session.hostRawX, session.hostRawY, session.hostButtons);
}

void Finish(HostSession& session, Device& dev, OpenState state, std::string message) {
  LetGo(session, dev);
  session.open.step = ScriptedOpen::Step::kIdle;
  session.open.status = {state, std::move(message)};
}

// Waits where the program is; after kOpenWaitSeconds without getting on, gives up.
void Wait(HostSession& session, Device& dev, const char* where) {
  if (SecondsWaited(session.open, dev) < kOpenWaitSeconds) return;
  Finish(session, dev, OpenState::kGaveUp,
         session.open.name + " was not opened: the program stayed " + where);
}

void TypeName(HostSession& session, Device& dev) {
  for (char c : session.open.name) SessionKey(session, dev, std::string(1, c));
  SessionKey(session, dev, "\r");
}

}  // namespace

std::string OpenRefusal(std::string& name) {
  if (EndsWithPictureExtension(name)) name.resize(name.size() - 4);
  if (name.empty()) return "no picture name was given";
  for (char c : name) {
    if (c < 32 || c > 126 || c == '/') return name + " holds a character a picture name cannot";
  }
  if (name.size() > kLongestName) return "the name is longer than the name prompt takes";
  return {};
}

void FeedScriptedOpen(HostSession& session, Device& dev) {
  ScriptedOpen& open = session.open;
  const ProgramReport& report = dev.report;
  if (open.step != ScriptedOpen::Step::kIdle && open.waitFrom < 0) Restart(open, dev);
  switch (open.step) {
    case ScriptedOpen::Step::kIdle:
      return;
    case ScriptedOpen::Step::kHoldingLoad:
      // The button stays down until the program has taken the click and asks for the name.
      if (report.readingLine && !report.editing && !report.titleMenu) {
        LetGo(session, dev);
        TypeName(session, dev);
        Finish(session, dev, OpenState::kFed, {});
      } else {
        Wait(session, dev, "away from the name entry");
      }
      return;
    case ScriptedOpen::Step::kToTitleMenu:
      break;
  }
  const bool resting = !report.readingLine && dev.mouse.buttons == 0 && dev.keys.empty();
  if (report.editing && resting && !report.endWaiting) {
    SessionKey(session, dev, "\x1b");  // out of the editor, or of numpad mode
    Restart(open, dev);
  } else if (report.titleMenu && resting && !report.endWaiting) {
    open.rawX = DriverXFromColumn(dev.edition, report.titleLoadX);
    open.rawY = report.titleLoadY;
    open.clicking = true;
    SetMouse(dev, open.rawX, open.rawY, 1);
    open.step = ScriptedOpen::Step::kHoldingLoad;
    Restart(open, dev);
  } else {
    Wait(session, dev, "away from the title menu");
  }
}

}  // namespace tw
