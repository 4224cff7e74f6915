// The window's zoomed view (screen_view.h): the zoom keys, the wheel and the middle button while
// zoomed (window_zoom.h), and presenting it: the band of the top rows from the whole frame's
// texture, and the zoomed part, built here from the screen's colours at whole room pixels and
// copied without scaling, only the pixels that changed. While zoomed and still, nothing is drawn.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hosts/common/shown/screen_view.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/window/frame_changes.h"
#include "hosts/window/sdl_present.h"

namespace tw::window {

// The most window pixels a screen pixel takes across.
inline constexpr int kLargestWindowZoom = 32;

struct WindowZoom {
  ScreenView view;
  ViewRoom room;
  double toRoomX = 1.0, toRoomY = 1.0;  // room pixels a window coordinate (high-DPI)
  bool changed = false;                 // the view moved: everything is shown again
  bool panning = false;                 // the middle button holds the picture
  double panX = 0.0, panY = 0.0;        // where it held it, in the room
  SDL_Texture* texture = nullptr;       // the zoomed part, at its size
  Shown textureSize{};
  std::vector<uint32_t> pixels;  // the zoomed part's pixels, as in the texture
  WindowZoom() = default;
  WindowZoom(const WindowZoom&) = delete;
  WindowZoom& operator=(const WindowZoom&) = delete;
  ~WindowZoom();
};

// The room the screen is shown in again (a new size, fullscreen): the view keeps its middle.
void PlaceZoom(WindowZoom& zoom, const ViewRoom& room, double toRoomX, double toRoomY);

// An event for the view, the pointer last at (pointerX, pointerY) in window coordinates: the
// zoom keys, Ctrl with the wheel, and while zoomed the wheel and the middle button, which then
// holds the picture and moves it with the pointer. True when the view took the event (the
// program never gets it); `notice` then says the new factor when it changed.
bool TakeZoomEvent(WindowZoom& zoom, const SDL_Event& event, double pointerX, double pointerY,
                   std::string& notice);

// Shows what changed of the zoomed view since the last frame, as PresentChanges does for the
// whole one (sdl_present.h); `whole` shows it all again. The band comes from the whole frame's
// texture.
bool PresentZoomed(WindowCanvas& canvas, WindowZoom& zoom, bool whole, const Device& dev);

// Lets the zoomed part's texture go, once the whole screen is shown again.
void DropZoomTexture(WindowZoom& zoom);

}  // namespace tw::window
