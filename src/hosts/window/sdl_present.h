// Presenting the screen in the window, a frame at most every display refresh: only the rows that
// changed since the last frame are built and sent to the renderer again.
#pragma once

#include <SDL.h>

#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/window/frame_changes.h"

namespace tw::window {

// Shows what changed since the frame before, if anything did; returns whether a frame was
// presented. `whole` shows everything again (the first frame, a new size, the window uncovered).
// With `keepsTarget` the renderer keeps what it drew from one frame to the next (SDL's software
// renderer does), so only the changed rows are copied to it; otherwise the whole texture is
// copied every frame, with only the changed rows of it updated. The texture holds the frame as it
// is `built`; when that is larger than the place it is shown in, the whole texture is scaled
// down into it every frame (a part scaled on its own could show a seam at its edges).
bool PresentChanges(SDL_Renderer* renderer, SDL_Texture* texture, const Placement& place,
                    Shown built, bool keepsTarget, bool whole, const Device& dev, Frame& frame,
                    ShownScreen& shown);

}  // namespace tw::window
