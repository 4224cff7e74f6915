// The window host's state and its steps, shared by the files that make it up: opening the window
// and placing the screen in it (sdl_window_open.cpp), reading the events into the device
// (sdl_events.cpp), and the tick with its pacing and presenting (sdl_window.cpp).
#pragma once

#include <SDL.h>

#include <chrono>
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
#include "hosts/window/sdl_zoom.h"
#include "hosts/window/tick_pacer.h"
#include "hosts/window/window_session.h"

namespace tw::window {

using SteadyClock = std::chrono::steady_clock;

struct WindowHost : Host {
  const EditionProfile& edition;
  HostOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool keepsTarget = false;  // the renderer keeps what it drew from one frame to the next
  Placement place{};         // where the screen is shown
  Shown built{};             // the size of the frame as it is built, at whole factors
  Shown largestTexture{16384, 16384};
  std::string rememberedSize;  // the size the settings keep ("1280x960"), to open at
  Frame frame;
  window::WindowZoom zoom;  // the zoomed view (sdl_zoom.h)

  // Pacing (tick_pacer.h), and the wait for input between batches of ticks.
  TickPacer pacer{std::chrono::milliseconds(1), SteadyClock::now()};
  window::InputWait inputWait;
  SteadyClock::time_point lastPoll{};
  SteadyClock::duration framePeriod{};
  SteadyClock::time_point lastLook{};

  // What was shown last, to present only what changed.
  ShownScreen shown;
  bool mustPresent = true;

  LocalClock clock;

  int buttons = 0;
  bool keyGiven = false;                  // the last event was a key-down that gave a key
  double pointerX = 0.0, pointerY = 0.0;  // in window coordinates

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
    window::DropZoomTexture(zoom);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool Open();
  void Relayout();
  void Tick(Device& dev) override;
  SteadyClock::time_point Pace();
  void ReadEvents(Device& dev);
  bool Apply(Device& dev, const SDL_Event& event);
  void Press(Device& dev, TapeKey key);
  void UpdateMouse(Device& dev);
  // Ctrl+C, Ctrl+V, Ctrl+O, Ctrl+S, Ctrl+Q (sdl_picture_keys.cpp); false when the window closes.
  bool RunPictureKey(Device& dev, HostCommand command);
  // At every tick: a paste or a chosen file that has come.
  void TakeArrivals(Device& dev);
  void UpdateClock(Device& dev, SteadyClock::time_point due);
  void PresentIfChanged(Device& dev);
};

}  // namespace tw::window
