// The editor: its entry, its passes, the function-key handlers, the status bar and the
// clear-screen confirmation.
#pragma once

#include "devices/device.h"
#include "editor/editor_state.h"
#include "shell/entry.h"

namespace tw {

Entry EnterEditor(Editor& ed, Device& dev);
// One pass; fromColourKeys continues the current pass at its colour-key step.
Entry EditorPass(Editor& ed, Device& dev, bool fromColourKeys);

// The function-key handler of F1..F12 (F7 does not return: it throws a Transfer).
void FunctionKeyHandler(Editor& ed, Device& dev, int key);
// The shared body of the tool keys: status bar clear, currentTool := code.
void SelectToolKey(Editor& ed, Device& dev, int16_t code);
// FillBox (0,0)-(639,17) in colour 0.
void StatusBarClear(Device& dev);

// Status bar.
void SetLabelColour(Editor& ed, Device& dev);  // the colour rule of every label step
void DrawReadout(Editor& ed, Device& dev);
// The three numbers of the read-out at row 1, column 1, in the current text colour.
void PrintReadoutNumbers(Editor& ed, Device& dev);
void DrawToolLabel(Editor& ed, Device& dev);
void DrawPictureFrame(Editor& ed, Device& dev);
void UpdateNameDisplay(Editor& ed, Device& dev);
void DrawPasteLabel(Editor& ed, Device& dev);

// Clear-screen confirmation.
// The Q, q step: hides the pointer and returns true when the confirmation is to follow.
bool ClearScreenKey(Editor& ed, Device& dev);
Entry ClearScreenConfirmation(Editor& ed, Device& dev);

}  // namespace tw
