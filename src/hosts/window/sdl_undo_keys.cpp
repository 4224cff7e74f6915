// The undo keys of the window. They are read at their key-down, before the key table
// (sdl_keys.cpp) turns Ctrl with a letter into its control character.
#include "hosts/window/window_session.h"

namespace tw::window {

std::optional<HostCommand> UndoKeyCommand(const SDL_Keysym& keysym) {
  const bool ctrl = (keysym.mod & KMOD_CTRL) != 0;
  const bool shift = (keysym.mod & KMOD_SHIFT) != 0;
  if (!ctrl || (keysym.mod & KMOD_ALT) != 0) return std::nullopt;
  if (keysym.sym == SDLK_z) return shift ? HostCommand::Redo : HostCommand::Undo;
  if (keysym.sym == SDLK_y && !shift) return HostCommand::Redo;
  return std::nullopt;
}

bool TakeUndoKey(HostSession& session, Device& dev, TapeRecorder* recorder,
                 const SDL_Keysym& keysym) {
  const std::optional<HostCommand> command = UndoKeyCommand(keysym);
  if (!command || !RunHostCommand(session, dev, *command)) return false;
  if (recorder) recorder->RecordCommand(*command);
  return true;
}

}  // namespace tw::window
