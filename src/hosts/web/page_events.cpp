// The page's events the host listens to: keys on the canvas, the mouse (pressed on the canvas,
// moved and released anywhere on the page) and the page losing the focus.
// Each handler only queues what came for the next tick.
#include <emscripten/html5.h>

#include <optional>

#include "hosts/web/browser_keys.h"
#include "hosts/web/page_host.h"

namespace tw::web {
namespace {

constexpr const char* kCanvas = "#screen";

PageHost& HostOf(void* data) {
  return *static_cast<PageHost*>(data);
}

// A key the program or the host takes is held back from the browser (F5 does not reload,
// Backspace does not go back); any other is left to it. Full screen is switched here, while the
// browser still counts the key as the user's own gesture.
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* data) {
  const BrowserKeyDown down{event->key,         event->code,         event->ctrlKey != 0,
                            event->altKey != 0, event->metaKey != 0, event->shiftKey != 0};
  if (const std::optional<HostCommand> command = HostKeyFromBrowser(down)) {
    if (*command == HostCommand::ToggleFullscreen) {
      ToggleFullScreen();
    } else {
      HostOf(data).keys.push_back(PageKey{std::nullopt, command});
      HostOf(data).InputCame();
    }
    return EM_TRUE;
  }
  std::optional<TapeKey> key = KeyFromBrowser(down);
  if (!key) return EM_FALSE;
  HostOf(data).keys.push_back(PageKey{std::move(*key), UndoKeyFromBrowser(down)});
  HostOf(data).InputCame();
  return EM_TRUE;
}

// The driver's bit of a browser button: 0 left, 1 middle, 2 right.
int ButtonBit(unsigned short button) {
  switch (button) {
    case 0:
      return 1;
    case 2:
      return 2;
    case 1:
      return 4;
    default:
      return 0;
  }
}

void Queue(PageHost& host, PointerEvent::Kind kind, const EmscriptenMouseEvent& event) {
  const PointerEvent pointer{kind, static_cast<double>(event.clientX),
                             static_cast<double>(event.clientY), ButtonBit(event.button)};
  host.InputCame();
  // Moves between two ticks count only where they end.
  if (kind == PointerEvent::kMove && !host.pointerEvents.empty() &&
      host.pointerEvents.back().kind == PointerEvent::kMove) {
    host.pointerEvents.back() = pointer;
    return;
  }
  host.pointerEvents.push_back(pointer);
}

// A press on the canvas is the program's: the browser neither scrolls nor pastes with it (the
// page script gives the canvas the focus).
EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void* data) {
  if (ButtonBit(event->button) == 0) return EM_FALSE;
  Queue(HostOf(data), PointerEvent::kDown, *event);
  return EM_TRUE;
}

EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void* data) {
  if (ButtonBit(event->button) != 0) Queue(HostOf(data), PointerEvent::kUp, *event);
  return EM_FALSE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void* data) {
  Queue(HostOf(data), PointerEvent::kMove, *event);
  return EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
  HostOf(data).pointerEvents.push_back(PointerEvent{PointerEvent::kReleaseAll});
  HostOf(data).InputCame();
  return EM_FALSE;
}

}  // namespace

void ListenToPage(PageHost& host) {
  emscripten_set_keydown_callback(kCanvas, &host, EM_TRUE, OnKeyDown);
  emscripten_set_mousedown_callback(kCanvas, &host, EM_TRUE, OnMouseDown);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &host, EM_TRUE, OnMouseUp);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, &host, EM_TRUE, OnMouseMove);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, OnBlur);
}

}  // namespace tw::web
