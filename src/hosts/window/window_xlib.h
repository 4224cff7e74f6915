// Whether the window host talks to Xlib itself (the watch over the X window, the wait on the X
// connection): only where SDL has its X11 driver and the build found Xlib (TINTWELL_X11). Where
// either is missing those parts do nothing, as under another video driver.
#pragma once

#include <SDL_config.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TINTWELL_X11)
#define TINTWELL_WINDOW_XLIB 1
#endif
