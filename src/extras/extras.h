// The extras: the starfield (F10) and the numpad drawing mode (F7).
#pragma once

#include "devices/device.h"
#include "editor/editor_state.h"
#include "shell/entry.h"

namespace tw {

// The F10 handler's body after its status bar clear: the question, and the stars on a yes.
void AskStarfield(Editor& ed, Device& dev);
void DrawStarfield(Editor& ed, Device& dev);

Entry EnterNumpadMode(Editor& ed, Device& dev);
Entry NumpadPass(Editor& ed, Device& dev);

}  // namespace tw
