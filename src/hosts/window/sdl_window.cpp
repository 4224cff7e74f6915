// The window host: shows the screen in an SDL2 window, scaled by a whole factor, and feeds the
// keyboard, the mouse and the clock into the device at every tick. It also paces the ticks, since
// the program's own loops never wait.
//
// Events are read only at ticks, so everything the program sees happens at a tick, exactly as a
// tape would deliver it. The placement and the frame are shared with the other hosts
// (hosts/common/screen_placement.h, shown_frame.h); the buttons and the key table are in
// sdl_buttons.cpp and sdl_keys.cpp. With --record the input of every tick also goes to the tape
// recorder (tape_recorder.cpp). The undo keys, the title and the close guard are the session's
// (window_session.h).
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/device.h"
#include "devices/mouse.h"
#include "hosts/common/end_signals.h"
#include "hosts/common/host_session.h"
#include "hosts/common/local_clock.h"
#include "hosts/common/screen_placement.h"
#include "hosts/common/shown_frame.h"
#include "hosts/common/tape_recorder.h"
#include "hosts/window/frame_changes.h"
#include "hosts/window/sdl_desktop.h"
#include "hosts/window/sdl_input_wait.h"
#include "hosts/window/sdl_present.h"
#include "hosts/window/sdl_renderer_choice.h"
#include "hosts/window/sdl_window_parts.h"
#include "hosts/window/tick_pacer.h"
#include "hosts/window/window_host.h"
#include "hosts/window/window_session.h"

namespace tw {
namespace {

using window::ButtonBit;
using window::KeyDown;
using window::KeyFromKeyDown;
using window::KeysFromText;
using window::ShownScreen;
using window::TickPacer;

using SteadyClock = std::chrono::steady_clock;
// ---- the host -------------------------------------------------------------------------------

struct WindowHost : Host {
  const EditionProfile& edition;
  HostOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool keepsTarget = false;  // the renderer keeps what it drew from one frame to the next
  Placement place{};
  Shown largestTexture{16384, 16384};
  Frame frame;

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

  WindowHost(const EditionProfile& e, const HostOptions& o) : edition(e), options(o), session(e) {}
  ~WindowHost() override {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }

  bool Open();
  void Relayout();
  void Tick(Device& dev) override;
  SteadyClock::time_point Pace();
  void ReadEvents(Device& dev);
  bool Apply(Device& dev, const SDL_Event& event);
  void Press(Device& dev, TapeKey key);
  void UpdateMouse(Device& dev);
  void UpdateClock(Device& dev, SteadyClock::time_point due);
  void PresentIfChanged(Device& dev);
};

bool WindowHost::Open() {
  // The factor asked for, or the largest that fits the desktop. The window is made at that size
  // from the start: a window resized under a renderer that already exists is not always redrawn
  // at its new size (an X server with no window manager keeps the old drawable).
  int factor = window::OpeningFactor(edition, options);
  // Within the usual texture limit before the renderer tells its own.
  factor = std::min(factor, LargestFactor(edition, options.squarePixels, largestTexture.width,
                                          largestTexture.height));
  const Shown smallest = ShownSize(edition, options.squarePixels, 1);
  const Shown wanted = ShownSize(edition, options.squarePixels, factor);
  const window::RendererKind kind = window::ChooseRendererKind(wanted.width, wanted.height);
  window = SDL_CreateWindow(
      edition.titleLine, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
      wanted.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | window::WindowFlagsFor(kind));
  if (!window) return false;
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  const window::RendererChoice choice = window::MakeRenderer(window, kind);
  renderer = choice.renderer;
  keepsTarget = choice.keepsTarget;
  if (!renderer) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) largestTexture.width = info.max_texture_width;
    if (info.max_texture_height > 0) largestTexture.height = info.max_texture_height;
  }

  // Never more than the renderer can hold in one texture.
  const int fitting =
      LargestFactor(edition, options.squarePixels, largestTexture.width, largestTexture.height);
  if (factor > fitting) {
    const Shown size = ShownSize(edition, options.squarePixels, fitting);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_ShowWindow(window);
  window::StartDesktop(desktop, window, edition, options);

  int hz = 60;
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
  framePeriod =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / hz));
  if (options.passRate > 0) {
    pacer = TickPacer(std::chrono::duration_cast<SteadyClock::duration>(
                          std::chrono::duration<double>(1.0 / options.passRate)),
                      SteadyClock::now());
  }
  // Without a way to wait for input the ticks are not batched: input must not wait for a batch.
  inputWait = window::InputWaitFor(window);
  if (!window::CanWaitForInput(inputWait)) pacer.batch = pacer.period;
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  Relayout();
  int mx = 0, my = 0;
  SDL_GetMouseState(&mx, &my);
  pointerX = mx;
  pointerY = my;
  lastPoll = pacer.next = SteadyClock::now();
  lastLook = lastPoll - framePeriod;
  return true;
}

// Places the screen in the window's drawable area again and makes the texture of its size.
void WindowHost::Relayout() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  place = PlaceInWindow(edition, options.squarePixels, std::min(outW, largestTexture.width),
                        std::min(outH, largestTexture.height));
  place.x = (outW - place.size.width) / 2;
  place.y = (outH - place.size.height) / 2;
  if (texture) SDL_DestroyTexture(texture);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                              place.size.width, place.size.height);
  mustPresent = true;
}

void WindowHost::Tick(Device& dev) {
  const SteadyClock::time_point due = Pace();
  SessionTick(session, dev);
  ReadEvents(dev);
  if (!window::KeepDesktop(desktop)) EndRunKeepingWork(session, dev, 0);
  window::ShowSessionTitle(window, session, dev, shownTitle, window::Notice(desktop));
  UpdateClock(dev, due);
  if (recorder) {
    recorder->RecordTick(dev, tickKeys);
    tickKeys.clear();
  }
  PresentIfChanged(dev);
}

// Waits until the next tick may run and returns the time it was due (tick_pacer.h): for its own
// moment while input keeps coming, for the end of a batch of ticks, or for input, when none has
// come for a while.
SteadyClock::time_point WindowHost::Pace() {
  SteadyClock::time_point now = SteadyClock::now();
  if (options.passRate <= 0) return now;
  const TickPacer::Step step = pacer.NextTick(now);
  if (step.wakeForInput) {
    window::WaitForInput(inputWait, step.wakeAt);
    now = SteadyClock::now();
  }
  const SteadyClock::time_point until = step.wakeForInput ? step.due : step.wakeAt;
  if (until > now) std::this_thread::sleep_until(until);
  return step.due;
}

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
    case SDL_SYSWMEVENT:
      window::NoteWindowSystemEvent(event);  // a window destroyed ends the run at this tick
      break;
    case SDL_KEYDOWN: {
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
  BeforeInput(session, dev);
  if (recorder) tickKeys.push_back(key);
  if (key.functionKey != 0) {
    PressFunctionKey(dev, key.functionKey);
  } else {
    PressKey(dev, std::move(key.key));
  }
}

// The pointer's window position to the driver's, through the same scaling as the picture.
void WindowHost::UpdateMouse(Device& dev) {
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window, &winW, &winH);
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  const double px = winW > 0 ? pointerX * outW / winW : pointerX;
  const double py = winH > 0 ? pointerY * outH / winH : pointerY;
  int rawX = 0, rawY = 0;
  WindowToDriver(edition, place, px, py, rawX, rawY);
  if (buttons != 0) BeforeInput(session, dev);
  SetMouse(dev, rawX, rawY, buttons);
}

// Seconds since local midnight at the moment the tick was due: a tick that runs late in a batch
// reads the time it was due, not the time it ran.
void WindowHost::UpdateClock(Device& dev, SteadyClock::time_point due) {
  const double late = std::chrono::duration<double>(SteadyClock::now() - due).count();
  SetClock(dev, clock.SecondsSinceMidnight() - std::max(late, 0.0));
}

// Shows a new frame at most once a display refresh, and only when the screen or the pointer
// changed since the last one (or the window needs drawing again); only what changed is drawn
// (sdl_present.cpp).
void WindowHost::PresentIfChanged(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (now - lastLook < framePeriod) return;
  lastLook = now;  // looked at: the next look is a refresh later, changed or not
  window::PresentChanges(renderer, texture, place, keepsTarget, mustPresent, dev, frame, shown);
  mustPresent = false;
}

}  // namespace

int RunWindow(const EditionProfile& edition, const HostOptions& options, ProgramFn program) {
  std::string noDisplay;
  if (!window::PrepareVideoDriver(noDisplay)) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                 noDisplay.c_str());
    return 1;
  }
  window::SetSessionHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                 window::WhyNoVideo().c_str());
    return 1;
  }
  // With no display SDL falls back on drawing nowhere; a window nobody sees would run on
  // unnoticed, so that counts as failing to open it unless such a driver was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "%s: cannot open the window: no display\n", edition.deliverableName);
    SDL_Quit();
    return 1;
  }
  // The tape is created before the window opens, so a name that cannot be used stops the run
  // before anything is shown.
  TapeRecorder recorder;
  if (!options.recordPath.empty()) {
    std::string error;
    if (!recorder.Open(options.recordPath, edition, error)) {
      std::fprintf(stderr, "%s: cannot create the tape %s: %s\n", edition.deliverableName,
                   options.recordPath.c_str(), error.c_str());
      SDL_Quit();
      return 2;
    }
  }
  CatchEndSignals();
  int status = 0;
  {
    WindowHost host(edition, options);
    if (!options.recordPath.empty()) host.recorder = &recorder;
    if (!host.Open()) {
      std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                   SDL_GetError());
      status = 1;
    } else {
      Device dev(edition, host);
      try {
        program(dev);
      } catch (const HostStop& stop) {
        status = stop.status;
      }
      recorder.Finish();
    }
  }
  window::EndDesktop();
  SDL_Quit();
  return status;
}

}  // namespace tw
