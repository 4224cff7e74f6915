// Closing the window, or the program's end on the title screen, with unsaved work asks first, in
// SDL's message box. Return answers Save, Escape answers Cancel.
#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "hosts/common/session/end_signals.h"
#include "hosts/window/window_session.h"

namespace tw::window {
namespace {

enum Answer { kSave, kDontSave, kCancel };

// The processes the main thread has started and not yet waited for.
std::vector<pid_t> Children() {
  std::vector<pid_t> pids;
  std::ifstream list("/proc/self/task/" + std::to_string(::getpid()) + "/children");
  for (pid_t pid = 0; list >> pid;) pids.push_back(pid);
  return pids;
}

}  // namespace

// SDL's box waits for its answer outside the program's ticks, in a process of its own, and goes
// on waiting through SIGTERM, SIGHUP and Ctrl+C. So while it is up, an end signal ends that
// process: the box goes away unanswered, as Cancel, and the signal, still noted, ends the run at
// the next tick with the unsaved work kept, as it does everywhere else.
int ShowBoxUntilEndSignal(const SDL_MessageBoxData& box, int& answer) {
  const std::vector<pid_t> before = Children();
  std::mutex guard;
  std::condition_variable answered;
  bool up = true;
  std::thread watch([&] {
    std::unique_lock lock(guard);
    while (up && PeekEndSignal() == 0) answered.wait_for(lock, std::chrono::milliseconds(20));
    if (!up) return;
    for (const pid_t pid : Children()) {
      if (std::find(before.begin(), before.end(), pid) == before.end()) ::kill(pid, SIGKILL);
    }
  });
  const int shown = SDL_ShowMessageBox(&box, &answer);
  {
    const std::lock_guard lock(guard);
    up = false;
  }
  answered.notify_one();
  watch.join();
  return shown;
}

namespace {

Answer AskToSave(SDL_Window* window, const char* title, const std::string& question,
                 const std::string& name) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kSave, "Save"},
      {0, kDontSave, "Don't Save"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
  };
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      window,
      title,
      question.c_str(),
      SDL_arraysize(buttons),
      buttons,
      nullptr,
  };
  int answer = -1;
  if (ShowBoxUntilEndSignal(box, answer) != 0) {
    if (PeekEndSignal() != 0) return kCancel;  // the signal took the box away
    // With no box to ask in, nothing is thrown away: the window stays.
    std::fprintf(stderr, "%s: cannot ask whether to save %s: %s\n", title, name.c_str(),
                 SDL_GetError());
    return kCancel;
  }
  return answer == kSave || answer == kDontSave ? static_cast<Answer>(answer) : kCancel;
}

}  // namespace

// Asks, and saves on Save; true when the run may end. A save that fails is said in a second box,
// and the run goes on.
bool MayEnd(SDL_Window* window, HostSession& session, Device& dev, const char* ending) {
  if (!HoldsUnsavedWork(session, dev)) return true;
  const char* title = session.edition.titleLine;
  const std::string name = UnsavedWorkName(session, dev);
  switch (AskToSave(window, title, "Save " + name + " before " + ending + "?", name)) {
    case kDontSave:
      SettleUnsavedWork(session, dev);
      return true;
    case kCancel:
      return false;
    case kSave:
      break;
  }
  if (WriteUnsavedWork(session, dev, name)) {
    SettleUnsavedWork(session, dev);
    return true;
  }
  const std::string failure = name + ".SSF could not be saved. The picture stays open.";
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, window, title,  failure.c_str(),
                               SDL_arraysize(ok),    ok,     nullptr};
  int answer = -1;
  ShowBoxUntilEndSignal(box, answer);
  return false;
}

void SetSessionHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

bool MayClose(SDL_Window* window, HostSession& session, Device& dev) {
  // Closing the window on the title screen ends the program as Exit does.
  return MayEnd(window, session, dev, dev.report.editing ? "closing" : "quitting");
}

void AnswerProgramEnd(SDL_Window* window, HostSession& session, Device& dev) {
  if (EndWaitsForAnswer(session, dev))
    AnswerEnd(session, dev, MayEnd(window, session, dev, "quitting"));
}

}  // namespace tw::window
