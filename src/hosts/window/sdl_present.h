// Presenting the screen in the window, a frame at most every display refresh: only the rows that
// changed since the last frame are built and sent to the renderer again.
#pragma once

#include <SDL.h>

#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/window/frame_changes.h"

namespace tw::window {

// What the window draws with and what it showed last. The renderer and the whole frame's texture
// are the window host's, which makes and destroys them; `keepsTarget` when the renderer keeps
// what it drew from one frame to the next (SDL's software renderer does). The frame is built at
// whole factors (`built`) and shown at `place`.
struct WindowCanvas {
  WindowCanvas() = default;
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool keepsTarget = false;
  Placement place{};
  Shown built{};
  Frame frame;
  ShownScreen shown;
};

// Shows what changed since the frame before, if anything did; returns whether a frame was
// presented. `whole` shows everything again (the first frame, a new size, the window uncovered).
// With `keepsTarget` only the changed rows are copied to the renderer; otherwise the whole
// texture is copied every frame, with only the changed rows of it updated. When the frame as it
// is built is larger than its place, the whole texture is scaled down into it every frame (a part
// scaled on its own could show a seam at its edges).
bool PresentChanges(WindowCanvas& canvas, bool whole, const Device& dev);

}  // namespace tw::window
