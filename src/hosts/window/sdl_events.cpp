// The window's events into the device: keys to the keyboard buffer or their traps, the pointer
// and its buttons to the mouse driver, and the window's own events (close, resize, exposure).
#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "devices/mouse.h"
#include "hosts/window/sdl_window_host.h"
#include "hosts/window/sdl_window_parts.h"
#include "hosts/window/window_desktop.h"

namespace tw::window {

// Takes the waiting events in order. A button released that went down at this same tick stays
// queued for the next tick, so even the shortest click is seen at one tick.
// The window system is asked for new events at most once a millisecond: ticks that run one after
// another in a batch take only what is already queued.
void WindowHost::ReadEvents(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (now - lastPoll >= std::chrono::milliseconds(1)) {
    lastPoll = now;
    SDL_PumpEvents();
  }
  int pressedNow = 0;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    if (event.type == SDL_MOUSEBUTTONUP && (pressedNow & (1 << (event.button.button - 1)))) break;
    SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    pacer.InputCame(now);
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button >= 1 && event.button.button <= 3)
      pressedNow |= 1 << (event.button.button - 1);
    if (!Apply(dev, event)) throw HostStop{0};
  }
  UpdateMouse(dev);
}

// Applies one event; false when the window was closed.
bool WindowHost::Apply(Device& dev, const SDL_Event& event) {
  // A key already given at its key-down gives no text as well: some keyboards send the keypad's
  // point, or a control character, as text right after the key-down.
  const bool keyJustGiven = keyGiven;
  keyGiven = false;
  // The view's own keys, wheel and middle button; a zoom key gives no text either.
  std::string zoomNotice;
  if (window::TakeZoomEvent(zoom, event, pointerX, pointerY, zoomNotice)) {
    keyGiven = event.type == SDL_KEYDOWN;
    if (!zoomNotice.empty()) window::PostDesktopNotice(desktop, std::move(zoomNotice));
    return true;
  }
  switch (event.type) {
    case SDL_QUIT:
      if (window::MayClose(window, session, dev)) return false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          if (window::MayClose(window, session, dev)) return false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          Relayout();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          mustPresent = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          buttons = 0;  // a button let go elsewhere would otherwise stay down
          break;
        default:
          break;
      }
      break;
    case SDL_DROPFILE:
      if (event.drop.file) {
        const std::string path = event.drop.file;
        SDL_free(event.drop.file);
        window::OpenDroppedFile(desktop, window, session, dev, path);
      }
      break;
    case SDL_SYSWMEVENT:
      window::NoteWindowSystemEvent(event);  // a window destroyed ends the run at this tick
      break;
    case SDL_KEYDOWN: {
      if (const std::optional<HostCommand> command = HostCommandFromKeyDown(event.key.keysym);
          command && IsPictureCommand(*command)) {
        if (!event.key.repeat && !RunPictureKey(dev, *command)) return false;
        break;
      }
      if (window::HandleHostKey(desktop, window, dev, event.key)) break;
      if (window::TakeUndoKey(session, dev, recorder, event.key.keysym)) {
        keyGiven = true;
        break;
      }
      std::optional<KeyDown> key = KeyFromKeyDown(event.key.keysym);
      if (!key) break;
      keyGiven = true;
      Press(dev, TapeKey{key->functionKey, std::move(key->key)});
      break;
    }
    case SDL_TEXTINPUT:
      if (keyJustGiven) break;
      for (std::string& key : KeysFromText(event.text.text)) Press(dev, TapeKey{0, std::move(key)});
      break;
    case SDL_MOUSEMOTION:
      pointerX = event.motion.x;
      pointerY = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      pointerX = event.button.x;
      pointerY = event.button.y;
      buttons |= ButtonBit(event.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      pointerX = event.button.x;
      pointerY = event.button.y;
      buttons &= ~ButtonBit(event.button.button);
      break;
    default:
      break;
  }
  return true;
}

// A key into the device: a function key to its trap, any other into the keyboard buffer.
void WindowHost::Press(Device& dev, TapeKey key) {
  SessionPress(session, dev, key);
  if (recorder) tickKeys.push_back(std::move(key));
}

// The pointer's window position to the driver's, through the same scaling as the picture, or
// through the zoomed view.
void WindowHost::UpdateMouse(Device& dev) {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const double px = winW > 0 ? pointerX * outW / winW : pointerX;
  const double py = winH > 0 ? pointerY * outH / winH : pointerY;
  int rawX = 0, rawY = 0;
  PointerToDriver(edition, zoom.view, zoom.room, px, py, buttons, rawX, rawY);
  SessionMouse(session, dev, rawX, rawY, buttons);
}

}  // namespace tw::window
