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

// Takes the window system's events into the host's queue and the session's, in order, then
// takes them at this tick as the session's input timing allows (pointer_queue.h): a release of a
// button pressed at this tick waits for the next, and so does everything after it.
// The window system is asked for new events at most once a millisecond: ticks that run one after
// another in a batch take only what is already queued.
void WindowHost::ReadEvents(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (now - lastPoll >= std::chrono::milliseconds(1)) {
    lastPoll = now;
    SDL_PumpEvents();
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    pacer.InputCame(now);
    Queue(event);
  }
  PointerTake take;
  take.mapWhereItRests = true;
  take.hostEvent = [this, &dev](const PointerInput&) {
    const SDL_Event next = waiting.front();
    waiting.pop_front();
    bool taken = false;
    if (!Apply(dev, next, taken)) throw HostStop{0};
    return taken;
  };
  take.toDriver = [this](double x, double y, int buttons, int& rawX, int& rawY) {
    ToDriver(x, y, buttons, rawX, rawY);
  };
  SessionTakePointer(session, dev, take);
}

// Every event waits in the host's queue, in its place in the session's; the pointer's are the
// session's to time as well.
void WindowHost::Queue(const SDL_Event& event) {
  waiting.push_back(event);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      SessionPointerMove(session, event.motion.x, event.motion.y, true);
      break;
    case SDL_MOUSEBUTTONDOWN:
      SessionPointerDown(session, event.button.x, event.button.y, ButtonBit(event.button.button),
                         true);
      break;
    case SDL_MOUSEBUTTONUP:
      SessionPointerUp(session, event.button.x, event.button.y, ButtonBit(event.button.button),
                       true);
      break;
    default:
      SessionHostEvent(session);
      // A button let go elsewhere would otherwise stay down.
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        SessionPointerLetGo(session);
      break;
  }
}

// Applies one event; false when the window was closed. `taken` when the view took a pointer
// event whole (its pan), which the driver then does not see.
bool WindowHost::Apply(Device& dev, const SDL_Event& event, bool& taken) {
  // A key already given at its key-down gives no text as well: some keyboards send the keypad's
  // point, or a control character, as text right after the key-down.
  const bool keyJustGiven = keyGiven;
  keyGiven = false;
  // The view's own keys, wheel and middle button; a zoom key gives no text either.
  std::string zoomNotice;
  if (window::TakeZoomEvent(zoom, event, session.pointer.x, session.pointer.y, zoomNotice)) {
    keyGiven = event.type == SDL_KEYDOWN;
    if (!zoomNotice.empty()) window::PostDesktopNotice(desktop, std::move(zoomNotice));
    taken = true;
    return true;
  }
  switch (event.type) {
    case SDL_QUIT:
      return !window::MayClose(window, session, dev);
    case SDL_WINDOWEVENT:
      return ApplyWindowEvent(dev, event.window);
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
    case SDL_KEYDOWN:
      return ApplyKeyDown(dev, event.key);
    case SDL_TEXTINPUT:
      if (keyJustGiven) break;
      for (std::string& key : KeysFromText(event.text.text)) Press(dev, TapeKey{0, std::move(key)});
      break;
    default:
      break;
  }
  return true;
}

bool WindowHost::ApplyWindowEvent(Device& dev, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return !window::MayClose(window, session, dev);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Relayout();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      mustPresent = true;
      break;
    default:
      break;
  }
  return true;
}

// A key-down: the host's picture keys, its own keys, the undo keys, then the program's key.
bool WindowHost::ApplyKeyDown(Device& dev, const SDL_KeyboardEvent& event) {
  if (const std::optional<HostCommand> command = HostCommandFromKeyDown(event.keysym);
      command && IsPictureCommand(*command)) {
    return event.repeat || RunPictureKey(dev, *command);
  }
  if (window::HandleHostKey(desktop, window, dev, event)) return true;
  if (window::TakeUndoKey(session, dev, recorder, event.keysym)) {
    keyGiven = true;
    return true;
  }
  std::optional<KeyDown> key = KeyFromKeyDown(event.keysym);
  if (!key) return true;
  keyGiven = true;
  Press(dev, TapeKey{key->functionKey, std::move(key->key)});
  return true;
}

// A key into the device: a function key to its trap, any other into the keyboard buffer.
void WindowHost::Press(Device& dev, TapeKey key) {
  SessionPress(session, dev, key);
  if (recorder) tickKeys.push_back(std::move(key));
}

// The pointer's window position to the driver's, through the same scaling as the picture, or
// through the zoomed view.
void WindowHost::ToDriver(double x, double y, int buttons, int& rawX, int& rawY) {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetRendererOutputSize(canvas.renderer, &outW, &outH);
  const double px = winW > 0 ? x * outW / winW : x;
  const double py = winH > 0 ? y * outH / winH : y;
  PointerToDriver(edition, zoom.view, zoom.room, px, py, buttons, rawX, rawY);
}

}  // namespace tw::window
