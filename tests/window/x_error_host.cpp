// A question about another client's window that is gone by the time it is answered (as a window
// manager's frame may go when the window turns fullscreen), asked on the window's own connection
// to the display: the watch passes the BadWindow over, where Xlib's own handler would print it
// and end the program. Prints "passed over" and ends with 0 when the program lives on.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdio>

#include "hosts/window/sdl_x11_watch.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "x_error_host: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("x_error_host", 0, 0, 64, 48, 0);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "x_error_host: no X11 window\n");
    return 2;
  }
  tw::window::WatchX11Window(window);
  // Another client's window, made and destroyed.
  Display* other = XOpenDisplay(nullptr);
  if (!other) return 2;
  const Window gone = XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 8, 8, 0, 0, 0);
  XSync(other, False);
  XDestroyWindow(other, gone);
  XSync(other, False);
  Display* display = info.info.x11.display;
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, gone, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  XSync(display, False);
  std::printf("passed over\n");
  XCloseDisplay(other);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
