// The status bar across the top and the picture frame below it, drawn again from the editor
// variables on every pass of the editor and of numpad mode; the tools print their read-outs and
// labels into it.
#pragma once

#include "devices/device.h"
#include "program/editor_state.h"

namespace tw {

// FillBox (0,0)-(639,17) in colour 0.
void StatusBarClear(Device& dev);
void SetLabelColour(Editor& ed, Device& dev);  // the colour rule of every label step
void DrawReadout(Editor& ed, Device& dev);
// The three numbers of the read-out at row 1, column 1, in the current text colour.
void PrintReadoutNumbers(Editor& ed, Device& dev);
void DrawToolLabel(Editor& ed, Device& dev);
void DrawPictureFrame(Editor& ed, Device& dev);
void UpdateNameDisplay(Editor& ed, Device& dev);
void DrawPasteLabel(Editor& ed, Device& dev);

}  // namespace tw
