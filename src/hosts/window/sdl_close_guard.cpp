// Closing the window, or the program's end on the title screen, with unsaved work asks first, in
// SDL's message box. Return answers Save, Escape answers Cancel.
#include <SDL.h>

#include <cstdio>

#include "hosts/window/window_session.h"

namespace tw::window {
namespace {

enum Answer { kSave, kDontSave, kCancel };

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
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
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
      return true;
    case kCancel:
      return false;
    case kSave:
      break;
  }
  if (WriteUnsavedWork(session, dev, name)) return true;
  const std::string failure = name + ".SSF could not be saved. The picture stays open.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, failure.c_str(), window);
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
