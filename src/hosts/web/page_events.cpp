// The page's events the host listens to: keys on the canvas (the page script hands it the keys
// pressed elsewhere on the page, and those of its on-screen keys and its text field), the
// pointer (pressed on the canvas, moved and released anywhere on the page) and the page losing
// the focus. Each handler only queues what came for the next tick.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>

#include "hosts/web/browser_keys.h"
#include "hosts/web/page_contract.h"
#include "hosts/web/page_host.h"
#include "hosts/web/view_input.h"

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
  // The view's keys (the browser would zoom the page with them), around the pointer.
  if (const std::optional<ZoomStep> step = ZoomKeyFromBrowser(down)) {
    PageHost& host = HostOf(data);
    ViewEvent zoom{ViewEvent::kStep, host.session.pointer.x, host.session.pointer.y};
    zoom.step = *step;
    host.QueueViewEvent(zoom);
    host.InputCame();
    return EM_TRUE;
  }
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

// The page script's pointer events (page-pointer.js: the mouse, a finger or a pen, already
// made the driver's buttons), by its numbers for the kinds: 0 move, 1 down, 2 up; and its events
// for the view: 3 a pinch starts, 4 it moves and 5 ends (a: the fingers' distance), 6 the wheel
// (bit 1 with Ctrl; a, b: its pixels across and down), 7 the whole screen again.
// clang-format off
TINTWELL_PAGE_JS(void, JsListenToPointer, listenToPointer, (void* host), {
  listenToPointer((kind, x, y, bit, a, b) => _TintwellPagePointer(host, kind, x, y, bit, a || 0, b || 0));
});

// The page says when it queues a command, so that the host asks for commands only then.
TINTWELL_PAGE_JS(void, JsListenToCommands, listenToCommands, (void* host), {
  listenToCommands(() => _TintwellCommandWaiting(host));
});
// clang-format on

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
  SessionPointerLetGo(HostOf(data).session);
  HostOf(data).InputCame();
  return EM_FALSE;
}

}  // namespace

void ListenToPage(PageHost& host) {
  emscripten_set_keydown_callback(kCanvas, &host, EM_TRUE, OnKeyDown);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, &host, EM_TRUE, OnBlur);
  JsListenToPointer(&host);
  JsListenToCommands(&host);
}

}  // namespace tw::web

// A pointer event from the page script, queued for the host's next tick: the pointer's own in
// the session's queue, the view's in the page's, in the same order.
extern "C" EMSCRIPTEN_KEEPALIVE void TintwellPagePointer(void* data, int kind, double x, double y,
                                                         int bit, double a, double b) {
  using tw::web::ViewEvent;
  if (kind < 0 || kind > 7) return;
  tw::web::PageHost& host = *static_cast<tw::web::PageHost*>(data);
  host.InputCame();
  if (kind >= 3) {
    constexpr ViewEvent::Kind kViewKinds[] = {ViewEvent::kPinchStart, ViewEvent::kPinch,
                                              ViewEvent::kPinchEnd, ViewEvent::kWheel,
                                              ViewEvent::kStep};
    ViewEvent event{kViewKinds[kind - 3], x, y, a, b};
    if (kind == 6 && bit) event.kind = ViewEvent::kZoomWheel;
    host.QueueViewEvent(event);
    return;
  }
  tw::HostSession& session = host.session;
  if (kind == 0) {
    tw::SessionPointerMove(session, x, y);
  } else if (kind == 1) {
    tw::SessionPointerDown(session, x, y, bit);
  } else {
    tw::SessionPointerUp(session, x, y, bit);
  }
}

// A command of the page waits for the host's next tick.
extern "C" EMSCRIPTEN_KEEPALIVE void TintwellCommandWaiting(void* data) {
  static_cast<tw::web::PageHost*>(data)->commandsWaiting = true;
}
