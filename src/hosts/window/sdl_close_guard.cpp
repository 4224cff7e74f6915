// Closing the window with unsaved changes asks first, in SDL's message box. Return answers Save,
// Escape answers Cancel.
#include <SDL.h>

#include <cstdio>

#include "hosts/common/host_save.h"
#include "hosts/window/window_session.h"

namespace tw::window {

SaveAnswer AskToSave(SDL_Window* window, const char* title, const std::string& name,
                     const std::string& question) {
  enum { kSave, kDontSave, kCancel };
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
    return SaveAnswer::kCancel;
  }
  if (answer == kSave) return SaveAnswer::kSave;
  return answer == kDontSave ? SaveAnswer::kDontSave : SaveAnswer::kCancel;
}

void SetSessionHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
}

bool MayClose(SDL_Window* window, HostSession& session, Device& dev) {
  if (!Unsaved(session, dev)) return true;
  const char* title = session.edition.titleLine;
  const std::string name = dev.report.pictureName;
  switch (AskToSave(window, title, name, "Save " + name + " before closing?")) {
    case SaveAnswer::kDontSave:
      return true;
    case SaveAnswer::kCancel:
      return false;
    case SaveAnswer::kSave:
      break;
  }
  if (SavePictureForHost(dev, name)) return true;
  const std::string failure = name + ".SSF could not be saved. The picture stays open.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, failure.c_str(), window);
  return false;
}

}  // namespace tw::window
