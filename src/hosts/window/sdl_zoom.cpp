// The window's zoomed view: its events and its frames.
#include "hosts/window/sdl_zoom.h"

#include <string>

#include "devices/device.h"
#include "hosts/common/shown/zoomed_frame.h"
#include "hosts/window/window_zoom.h"

namespace tw::window {
namespace {

// Turns input events into moves of a magnified view and draws that view below the status band.
// PlaceZoom records the room and the window-to-room scales; TakeZoomEvent relies on both and
// raises zoom.changed when the view moves. PresentZoomed then finds the changed screen pixels,
// builds them into zoom.pixels and the zoom texture, and copies them to the renderer. It shares
// the canvas's frame, whole-frame texture and memory of what was shown, so the canvas has to be
// laid out first.
constexpr int kPitch = static_cast<int>(sizeof(uint32_t));

std::string FactorNotice(const ScreenView& view) {
  return Zoomed(view) ? "zoomed " + std::to_string(view.factor) + "x" : "whole screen";
}

// The zoomed part's texture at the part's size; false when it had to be made anew (it then
// holds nothing yet).
bool KeepZoomTexture(SDL_Renderer* renderer, WindowZoom& zoom, const RoomRect& area) {
  // After a failed creation the size is recorded but the texture is null, so the next frame tries
  // again.
  if (zoom.texture && zoom.textureSize.width == area.width &&
      zoom.textureSize.height == area.height)
    return true;
  // Dropping clears the size and pixels too, so it has to come before they are set.
  DropZoomTexture(zoom);
  if (area.width <= 0 || area.height <= 0) return false;
  zoom.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                   area.width, area.height);
  if (zoom.texture) SDL_SetTextureScaleMode(zoom.texture, SDL_ScaleModeNearest);
  zoom.textureSize = {area.width, area.height};
  zoom.pixels.assign(static_cast<size_t>(area.width) * static_cast<size_t>(area.height), 0);
  return false;
}

// Builds a rectangle of the zoomed part (in room pixels) into the texture; its place in the
// texture.
SDL_Rect BuildInTexture(WindowZoom& zoom, const Frame& frame, const Device& dev, RoomRect r,
                        const RoomRect& area) {
  // The rectangle must lie within the area, or this offset leaves the buffer. With an area at (0,
  // 20) that is 640 wide, a rectangle at (32, 52) starts at 32 * 640 + 32 = 20512.
  uint32_t* out = zoom.pixels.data() + static_cast<size_t>(r.y - area.y) * area.width +
                  static_cast<size_t>(r.x - area.x);
  BuildZoomedRect(frame.screen, dev.width, dev.height, zoom.view, r, out, area.width, 0);
  const SDL_Rect at{r.x - area.x, r.y - area.y, r.width, r.height};
  // The source starts inside the larger buffer, so the pitch is that of a full area row, not of
  // the rectangle.
  if (zoom.texture) SDL_UpdateTexture(zoom.texture, &at, out, area.width * kPitch);
  return at;
}

}  // namespace

// SDL frees a renderer's textures along with it, so this has to run while the renderer still
// exists.
WindowZoom::~WindowZoom() {
  DropZoomTexture(*this);
}

void DropZoomTexture(WindowZoom& zoom) {
  if (zoom.texture) SDL_DestroyTexture(zoom.texture);
  zoom.texture = nullptr;
  zoom.textureSize = {};
  zoom.pixels = {};
}

void PlaceZoom(WindowZoom& zoom, const ViewRoom& room, double toRoomX, double toRoomY) {
  // The fit needs the old room as well as the new one, so zoom.room is overwritten only
  // afterwards.
  FitViewToRoom(zoom.view, zoom.room, room);
  zoom.room = room;
  zoom.toRoomX = toRoomX;
  zoom.toRoomY = toRoomY;
  zoom.changed = true;
}

bool TakeZoomEvent(WindowZoom& zoom, const SDL_Event& event, double pointerX, double pointerY,
                   std::string& notice) {
  ScreenView& view = zoom.view;
  const int factor = view.factor;
  const double px = pointerX * zoom.toRoomX, py = pointerY * zoom.toRoomY;
  bool taken = false;
  switch (event.type) {
    case SDL_KEYDOWN:
      if (const std::optional<ZoomStep> step = ZoomKeyFromKeyDown(event.key.keysym)) {
        StepZoom(view, zoom.room, *step, px, py);
        // A zoom key counts as taken even when the step leaves the factor as it was.
        taken = true;
      }
      break;
    case SDL_MOUSEWHEEL: {
      // A flipped wheel reports its amounts with the opposite sign; a preciseY of 1 becomes -1
      // here.
      const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
      const SDL_Keymod mod = SDL_GetModState();
      taken = TurnWheel(view, zoom.room, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0,
                        flip * event.wheel.preciseX, flip * event.wheel.preciseY,
                        event.wheel.mouseX * zoom.toRoomX, event.wheel.mouseY * zoom.toRoomY);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_MIDDLE && Zoomed(view)) {
        zoom.panning = true;
        zoom.panX = event.button.x * zoom.toRoomX;
        zoom.panY = event.button.y * zoom.toRoomY;
        taken = true;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // This asks about panning, not the zoom, so a release is matched to the press the view took
      // even if the view has since returned to the whole screen.
      if (event.button.button == SDL_BUTTON_MIDDLE && zoom.panning) {
        zoom.panning = false;
        taken = true;
      }
      break;
    case SDL_MOUSEMOTION:
      if (zoom.panning) {
        const double x = event.motion.x * zoom.toRoomX, y = event.motion.y * zoom.toRoomY;
        PanView(view, zoom.room, x - zoom.panX, y - zoom.panY);
        // Each motion pans by the distance since the last one: from 100 to 110 to 125 gives 10,
        // then 15. The motion itself is not reported as taken.
        zoom.panX = x;
        zoom.panY = y;
        zoom.changed = true;
      }
      break;
    case SDL_WINDOWEVENT:
      // The button may be released while another window has the focus, so the hold ends here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) zoom.panning = false;
      break;
    default:
      break;
  }
  if (taken) zoom.changed = true;
  if (view.factor != factor) notice = FactorNotice(view);
  return taken;
}

// The spans tell which screen pixels changed, not that the view moved, so the caller must pass
// `whole` after a move.
bool PresentZoomed(WindowCanvas& canvas, WindowZoom& zoom, bool whole, const Device& dev) {
  SDL_Renderer* const renderer = canvas.renderer;
  SDL_Texture* const wholeTexture = canvas.texture;
  const Shown built = canvas.built;
  const bool keepsTarget = canvas.keepsTarget;
  Frame& frame = canvas.frame;
  ShownScreen& shown = canvas.shown;
  const RoomRect area = ZoomArea(zoom.room), band = StatusBand(zoom.room);
  // A new texture holds no picture yet, so changed spans alone would leave the rest of it black.
  if (!KeepZoomTexture(renderer, zoom, area)) whole = true;
  const PixelSpan all{0, 0, dev.width - 1, dev.height - 1};
  const std::vector<PixelSpan> spans =
      whole ? std::vector<PixelSpan>{all} : ChangedScreenSpans(dev, shown);
  if (spans.empty()) return false;
  // The comparison above needs the previous screen; remembering the new one earlier would leave no
  // differences to find.
  RememberShown(dev, shown);

  const Colours colours = ScreenColours(dev);
  bool bandChanged = whole;
  for (const PixelSpan& s : spans) {
    BuildScreenRows(dev, colours, frame, s.y0, s.y1);
    if (s.y0 < kStatusBarRows) bandChanged = true;
  }
  // The band: the whole frame's top rows, built and put in its texture.
  const int bandRows = StatusBandBuiltRows(zoom.room);
  if (bandChanged && wholeTexture && bandRows > 0) {
    BuildFrameRows(dev, colours, built, frame, 0, bandRows - 1);
    const SDL_Rect rows{0, 0, built.width, bandRows};
    SDL_UpdateTexture(wholeTexture, &rows, frame.shown.data(), built.width * kPitch);
  }
  std::vector<SDL_Rect> parts;
  for (const PixelSpan& s : spans) {
    const RoomRect r = whole ? area : ZoomedRectOf(zoom.view, zoom.room, s);
    // A change outside the zoomed part gives an empty rectangle and is skipped, though it may
    // still touch the band.
    if (r.width > 0 && r.height > 0) parts.push_back(BuildInTexture(zoom, frame, dev, r, area));
  }

  const SDL_Rect bandFrom{0, 0, built.width, bandRows};
  const SDL_Rect bandTo{band.x, band.y, band.width, band.height};
  // A target that loses its contents after presenting is redrawn in full; the texture still holds
  // the unchanged pixels, so only the changed ones were built.
  if (whole || !keepsTarget) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect to{area.x, area.y, area.width, area.height};
    if (zoom.texture) SDL_RenderCopy(renderer, zoom.texture, nullptr, &to);
  } else if (zoom.texture) {
    for (const SDL_Rect& part : parts) {
      // Parts are in texture coordinates; the area's corner is added to place them in the window.
      const SDL_Rect to{part.x + area.x, part.y + area.y, part.w, part.h};
      SDL_RenderCopy(renderer, zoom.texture, &part, &to);
    }
  }
  if ((whole || !keepsTarget || bandChanged) && wholeTexture && bandRows > 0)
    SDL_RenderCopy(renderer, wholeTexture, &bandFrom, &bandTo);
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace tw::window
