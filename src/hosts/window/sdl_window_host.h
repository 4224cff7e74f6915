// The window host's state and its steps, shared by the files that make it up: opening the window
// and placing the screen in it (sdl_window_open.cpp), reading the events into the device
// (sdl_events.cpp), and the tick with its pacing and presenting (sdl_window.cpp).
#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "devices/device.h"
#include "editions/edition.h"
#include "hosts/common/options/host_options.h"
#include "hosts/common/options/local_clock.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/common/tape_format/tape_recorder.h"
#include "hosts/window/frame_changes.h"
#include "hosts/window/sdl_desktop.h"
#include "hosts/window/sdl_input_wait.h"
#include "hosts/window/sdl_present.h"
#include "hosts/window/sdl_zoom.h"
#include "hosts/window/tick_pacer.h"
#include "hosts/window/window_session.h"

namespace tw::window {

using SteadyClock = std::chrono::steady_clock;

struct WindowHost : Host {
  const EditionProfile& edition;
  HostOptions options;
  SDL_Window* window = nullptr;
  // The renderer and the frame's texture (made and destroyed here), where and how the frame is
  // built, and what was shown last, to present only what changed (sdl_present.h).
  window::WindowCanvas canvas;
  Shown largestTexture{16384, 16384};
  std::string rememberedSize;  // the size the settings keep ("1280x960"), to open at
  window::WindowZoom zoom;     // the zoomed view (sdl_zoom.h)

  // Pacing (tick_pacer.h), and the wait for input between batches of ticks.
  TickPacer pacer{std::chrono::milliseconds(1), SteadyClock::now()};
  window::InputWait inputWait;
  SteadyClock::time_point lastPoll{};
  SteadyClock::duration framePeriod{};
  SteadyClock::time_point lastLook{};

  bool mustPresent = true;  // the next frame shows everything again

  LocalClock clock;

  // The events taken from the window system and not yet applied, each in its place in the
  // session's pointer queue (the pointer's own position and buttons, in window coordinates).
  std::deque<SDL_Event> waiting;
  bool keyGiven = false;  // the last event was a key-down that gave a key

  // Recording (--record): the keys pressed at this tick, in order, for the recorder.
  TapeRecorder* recorder = nullptr;
  std::vector<TapeKey> tickKeys;

  // Undo, the unsaved mark in the title, the close guard and recovery.
  HostSession session;
  window::ShownTitle shownTitle;

  // The title's notices, screenshots, fullscreen (sdl_desktop.cpp).
  window::Desktop desktop;

  WindowHost(const EditionProfile& e, const HostOptions& o)
      : edition(e), options(o), session(e, EndQuestion::kAskedByHost) {}
  ~WindowHost() override {
    // A dropped file's name not yet taken is SDL's to free, as it would be in SDL's own queue.
    for (SDL_Event& event : waiting)
      if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT) SDL_free(event.drop.file);
    window::DropZoomTexture(zoom);
    if (canvas.texture) SDL_DestroyTexture(canvas.texture);
    if (canvas.renderer) SDL_DestroyRenderer(canvas.renderer);
    if (window) SDL_DestroyWindow(window);
  }
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool Open();
  Shown OpeningSize(const SDL_Rect& usable) const;
  void StartPacing();
  void Relayout();
  void Tick(Device& dev) override;
  SteadyClock::time_point Pace();
  void ReadEvents(Device& dev);
  void Queue(const SDL_Event& event);
  bool Apply(Device& dev, const SDL_Event& event, bool& taken);
  bool ApplyWindowEvent(Device& dev, const SDL_WindowEvent& event);
  bool ApplyKeyDown(Device& dev, const SDL_KeyboardEvent& event);
  void Press(Device& dev, TapeKey key);
  void ToDriver(double x, double y, int buttons, int& rawX, int& rawY);
  // Ctrl+C, Ctrl+V, Ctrl+O, Ctrl+S, Ctrl+Q (sdl_picture_keys.cpp); false when the window closes.
  bool RunPictureKey(Device& dev, HostCommand command);
  // At every tick: a paste or a chosen file that has come.
  void TakeArrivals(Device& dev);
  void UpdateClock(Device& dev, SteadyClock::time_point due);
  void PresentIfChanged(Device& dev);
};

}  // namespace tw::window
