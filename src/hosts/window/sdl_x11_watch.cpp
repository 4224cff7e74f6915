// The watch over the X window. Xlib's error handler is one function for the whole process, with
// no argument of the caller's, so what it needs is kept here, for the one window there is.
#include "hosts/window/sdl_x11_watch.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "hosts/window/window_xlib.h"

#if defined(TINTWELL_WINDOW_XLIB)
#include <X11/Xlib.h>

namespace tw::window {
namespace {

struct X11Watch {
  Display* display = nullptr;
  Window window = 0;
  bool gone = false;
  bool unmapGiven = false;
  XErrorHandler before = nullptr;
  XIOErrorHandler ioBefore = nullptr;
  std::function<void()> lost;  // what to do when the connection is lost
  pid_t owner = 0;             // the process that said so
};

X11Watch& Watched() {
  static X11Watch watch;
  return watch;
}

int OnXError(Display* display, XErrorEvent* error) {
  X11Watch& watch = Watched();
  if (display == watch.display && (watch.gone || error->resourceid == watch.window)) {
    watch.gone = true;  // the window is gone; what was still asked about it fails
    return 0;
  }
  // Another client's window (the window manager's frame, made again for fullscreen) may go
  // between a question about it and the answer: that is no fault of ours, and Xlib's own handler
  // would end the program for it, unsaved work and all.
  if (display == watch.display && error->error_code == BadWindow) return 0;
  return watch.before ? watch.before(display, error) : 0;
}

// Xlib ends the program when this returns, and nothing more may be asked of the display.
int OnXIOError(Display* display) {
  X11Watch& watch = Watched();
  // SDL shows its message box in a copy of the program (fork), with a connection of its own;
  // when that one is lost, the copy ends quietly: the program itself still holds the work.
  if (watch.lost && ::getpid() != watch.owner) std::_Exit(1);
  if (watch.lost) {
    std::function<void()> lost = std::move(watch.lost);
    watch.lost = nullptr;
    lost();
    std::_Exit(1);
  }
  return watch.ioBefore ? watch.ioBefore(display) : 0;
}

}  // namespace

void WhenDisplayLost(std::function<void()> action) {
  X11Watch& watch = Watched();
  watch.lost = std::move(action);
  watch.owner = ::getpid();
  if (watch.lost && !watch.ioBefore) watch.ioBefore = XSetIOErrorHandler(OnXIOError);
}

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  X11Watch& watch = Watched();
  watch.display = info.info.x11.display;
  watch.window = info.info.x11.window;
  watch.gone = false;
  watch.unmapGiven = false;
  if (!watch.before) watch.before = XSetErrorHandler(OnXError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsX11WindowDestroyed(const SDL_Event& event) {
  X11Watch& watch = Watched();
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != DestroyNotify || x.xdestroywindow.window != watch.window) return false;
  watch.gone = true;
  return true;
}

bool X11WindowGone() {
  X11Watch& watch = Watched();
  if (watch.gone && !watch.unmapGiven) {
    // SDL hides its window before destroying it and waits for the server to say it is unmapped,
    // asking first whether it is mapped at all, which fails for a window that is gone and leaves
    // the answer to chance. The news is queued again so the wait ends at once.
    watch.unmapGiven = true;
    XEvent unmap{};
    unmap.xunmap.type = UnmapNotify;
    unmap.xunmap.display = watch.display;
    unmap.xunmap.event = watch.window;
    unmap.xunmap.window = watch.window;
    XPutBackEvent(watch.display, &unmap);
  }
  return watch.gone;
}

void EndX11Watch() {
  X11Watch& watch = Watched();
  if (watch.display) XSync(watch.display, False);
  watch.display = nullptr;
  watch.window = 0;
}

}  // namespace tw::window

#else

namespace tw::window {

void WatchX11Window(SDL_Window*) {}
bool IsX11WindowDestroyed(const SDL_Event&) {
  return false;
}
bool X11WindowGone() {
  return false;
}
void EndX11Watch() {}
void WhenDisplayLost(std::function<void()>) {}

}  // namespace tw::window

#endif
