// The editor: its entry, its passes, the function-key handlers and the clear-screen
// confirmation. The status bar it draws on every pass is program/status_bar.h.
#pragma once

#include "devices/device.h"
#include "program/editor_state.h"
#include "program/entry.h"
#include "program/status_bar.h"

namespace tw {

Entry EnterEditor(Editor& ed, Device& dev);
// One pass; fromColourKeys continues the current pass at its colour-key step.
Entry EditorPass(Editor& ed, Device& dev, bool fromColourKeys);

// The function-key handler of F1..F12 (F7 does not return: it throws a Transfer).
void FunctionKeyHandler(Editor& ed, Device& dev, int key);
// The shared body of the tool keys: status bar clear, currentTool := code.
void SelectToolKey(Editor& ed, Device& dev, int16_t code);
// Arms F1, F2, ... up to F<lastKey>, in that order, each with its handler.
void ArmToolTraps(Editor& ed, Device& dev, int lastKey);

// Clear-screen confirmation.
// The Q, q step: hides the pointer and returns true when the confirmation is to follow.
bool ClearScreenKey(Editor& ed, Device& dev);
Entry ClearScreenConfirmation(Editor& ed, Device& dev);

}  // namespace tw
