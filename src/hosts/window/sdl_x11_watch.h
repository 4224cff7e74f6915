// A window destroyed from outside (not closed: `xdotool windowclose`, a crashed window
// manager): the X server then answers every request about it with an error, which Xlib's own
// handler would print before ending the program. The watch takes those errors as the news that
// the window is gone, so the host can end the run cleanly. A BadWindow about another client's
// window (a window manager's frame gone meanwhile) is passed over; other X errors go to the
// handler there was before. On other window systems nothing is watched.
//
// A connection to the display that is lost (`xkill`, an X server that ends) is the end of the
// run: Xlib cannot go on, so the action given for it runs at once, from Xlib's handler, and the
// program then ends with status 1.
#pragma once

#include <SDL.h>

#include <functional>

namespace tw::window {

void WatchX11Window(SDL_Window* window);
// Whether the event is the X server's news that the watched window was destroyed.
bool IsX11WindowDestroyed(const SDL_Event& event);
// Whether the watched window is known to be gone.
bool X11WindowGone();
// Once the window has been destroyed by SDL too: waits for the server's answers to what was
// still asked, so its errors about a window that was already gone meet the watch and not the
// handler SDL puts back when it ends.
void EndX11Watch();
// What to do when the connection to the display is lost, before the program ends; nothing (the
// default) leaves it to Xlib, which says so and ends the program.
void WhenDisplayLost(std::function<void()> action);

}  // namespace tw::window
