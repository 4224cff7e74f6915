// The drawing tools, the starfield and the keys that set colours, sizes and aspect. Each procedure
// is one step of the editor pass; it reads currentTool, the mouse values and keyPressed as the pass
// left them.
#pragma once

#include "devices/device.h"
#include "program/editor_state.h"

namespace tw {

// After the key is read (only in editions with the colour probe): F, f.
void ColourProbeKey(Editor& ed, Device& dev);
// After the name display: D, d.
void DefaultColourKey(Editor& ed, Device& dev);
// After D: the arrow keys for sizes and aspect, then the eight clamps.
void SizeAndAspectKeys(Editor& ed, Device& dev);
void ClampSizes(Editor& ed);
// After the clear-screen key: C, c (where the "Y" of the clear-screen confirmation lands).
void ColourKeys(Editor& ed, Device& dev);
// After the colour keys, before the save keys: every tool action, in its order.
void RunToolActions(Editor& ed, Device& dev);

void PencilAction(Editor& ed, Device& dev);
void CircleAction(Editor& ed, Device& dev);
void LineActions(Editor& ed, Device& dev);
void FillToolAction(Editor& ed, Device& dev);
void SprayAction(Editor& ed, Device& dev);
void EraserAction(Editor& ed, Device& dev);
void BrushAction(Editor& ed, Device& dev);
void TextToolAction(Editor& ed, Device& dev);
void BoxActions(Editor& ed, Device& dev);
void CopyToolAction(Editor& ed, Device& dev);

// Empties copyBuffer (start-up and the F12 handler).
void ResetCopyBuffer(Editor& ed);

// The starfield: the F10 handler's body after its status bar clear, the question and the stars
// on a yes.
void AskStarfield(Editor& ed, Device& dev);
void DrawStarfield(Editor& ed, Device& dev);

}  // namespace tw
