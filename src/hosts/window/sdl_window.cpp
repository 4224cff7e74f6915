// The window host: shows the screen in an SDL2 window, scaled by a whole factor, and feeds the
// keyboard, the mouse and the clock into the device at every tick. It also paces the ticks, since
// the program's own loops never wait.
//
// Events are read only at ticks, so everything the program sees happens at a tick, exactly as a
// tape would deliver it. The host's state is in sdl_window_host.h; opening the window is in
// sdl_window_open.cpp and the events in sdl_events.cpp. The placement and the frame are shared
// with the other hosts (hosts/common/shown/screen_placement.h, shown_frame.h). With --record the
// input of every tick also goes to the tape recorder (tape_recorder.cpp). The undo keys, the title
// and the close guard are the session's (window_session.h).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "hosts/common/options/escaped_text.h"
#include "hosts/common/options/settings_file.h"
#include "hosts/common/session/end_signals.h"
#include "hosts/window/sdl_present.h"
#include "hosts/window/sdl_window_host.h"
#include "hosts/window/sdl_x11_watch.h"
#include "hosts/window/start_folder.h"
#include "hosts/window/window_host.h"

namespace tw {
namespace window {

void WindowHost::Tick(Device& dev) {
  const SteadyClock::time_point due = Pace();
  window::KeepSession(desktop, dev);
  SessionTick(session, dev);
  window::AnswerProgramEnd(window, session, dev);
  ReadEvents(dev);
  TakeArrivals(dev);
  if (!window::KeepDesktop(desktop)) EndRunKeepingWork(session, dev, 0);
  window::WatchFrame(desktop, window, edition, options);
  window::ShowSessionTitle(window, session, dev, shownTitle, window::Notice(desktop, dev));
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

// Seconds since local midnight at the moment the tick was due: a tick that runs late in a batch
// reads the time it was due, not the time it ran.
void WindowHost::UpdateClock(Device& dev, SteadyClock::time_point due) {
  const double late = std::chrono::duration<double>(SteadyClock::now() - due).count();
  SessionClock(session, dev, clock.SecondsSinceMidnight() - std::max(late, 0.0));
}

// Shows a new frame at most once a display refresh, and only when the screen or the pointer
// changed since the last one (or the window needs drawing again); only what changed is drawn
// (sdl_present.cpp).
void WindowHost::PresentIfChanged(Device& dev) {
  const SteadyClock::time_point now = SteadyClock::now();
  if (now - lastLook < framePeriod) return;
  lastLook = now;  // looked at: the next look is a refresh later, changed or not
  if (zoom.changed) mustPresent = true;  // the view moved
  zoom.changed = false;
  if (Zoomed(zoom.view)) {
    window::PresentZoomed(canvas, zoom, mustPresent, dev);
  } else {
    if (zoom.texture) window::DropZoomTexture(zoom);
    window::PresentChanges(canvas, mustPresent, dev);
  }
  mustPresent = false;
}

}  // namespace window

using window::WindowHost;

namespace {

// A picture named on the command line that this edition cannot hold whole is asked about first:
// the edition it belongs to takes this program's place, or it is opened here, or not at all
// (the options without it).
HostOptions OpenOrHandOn(const EditionProfile& edition, const HostOptions& options) {
  HostOptions started = options;
  if (options.openPath.empty()) return started;
  int belongsTo = 0;
  switch (window::AskEditionFor(nullptr, edition, options.openPath, belongsTo)) {
    case window::EditionAnswer::kOpenHere:
      return started;
    case window::EditionAnswer::kOpenThere:
      window::BecomeEdition(belongsTo, options, options.openPath);
      break;  // it could not be started: said, and the picture is left alone
    case window::EditionAnswer::kCancel:
      break;
  }
  started.openPath.clear();
  return started;
}

// Starts SDL's video on a display someone sees; false, said on standard error, when there is none.
bool StartVideo(const EditionProfile& edition) {
  std::string noDisplay;
  if (!window::PrepareVideoDriver(noDisplay)) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                 noDisplay.c_str());
    return false;
  }
  window::SetSessionHints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                 window::WhyNoVideo().c_str());
    return false;
  }
  // With no display SDL falls back on drawing nowhere; a window nobody sees would run on
  // unnoticed, so that counts as failing to open it unless such a driver was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
      (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "%s: cannot open the window: no display\n", edition.deliverableName);
    SDL_Quit();
    return false;
  }
  return true;
}

// Before the program's first pass: the picture named on the command line, through the program's
// own Load, the edition remembered for the launcher, and a refusal shown in the window.
void PrepareRun(WindowHost& host, const std::string& opening, std::string refusal) {
  const EditionProfile& edition = host.edition;
  if (!opening.empty()) {
    const OpenStatus open = OpenPictureForHost(host.session, opening);
    if (open.state == OpenState::kRefused) {
      std::fprintf(stderr, "%s: %s\n", edition.deliverableName, open.message.c_str());
      refusal = open.message;
    }
  }
  // The launcher starts a picture every edition holds in the one used last.
  std::string unkept;
  if (!UpdateSettings(SettingsPathHere(), {{kSettingEdition, std::to_string(edition.mode)}},
                      unkept))
    std::fprintf(stderr, "%s: %s\n", edition.deliverableName, unkept.c_str());
  // A file manager shows no standard error: a picture that cannot be opened is said here.
  if (!refusal.empty()) window::ShowRefusal(host.window, edition, refusal);
}

// The program in the open window, until it ends; its exit status.
int RunInWindow(WindowHost& host, TapeRecorder& recorder, ProgramFn program,
                const std::string& opening, const std::string& refusal, const HostOptions& asked) {
  const EditionProfile& edition = host.edition;
  Device dev(edition, host);
  window::WhenDisplayLost([&] {
    std::fprintf(stderr, "%s: the connection to the display was lost\n", edition.deliverableName);
    const bool kept = KeepUnsavedWork(host.session, dev);
    recorder.Finish();
    if (!kept) std::_Exit(kUnsavedWorkLost);
  });
  PrepareRun(host, opening, refusal);
  int status = 0;
  try {
    program(dev);
  } catch (const HostStop& stop) {
    status = stop.status;
  }
  // Ended by a signal: a timelapse being written is not waited for.
  if (status > 128) host.desktop.kept.stopWriting = true;
  window::WhenDisplayLost(nullptr);
  window::RememberWindow(host.window, edition, asked);
  recorder.Finish();
  return status;
}

}  // namespace

int RunWindow(const EditionProfile& edition, const HostOptions& options, ProgramFn program) {
  if (!StartVideo(edition)) return 1;
  // The tape is created before the window opens, so a name that cannot be used stops the run
  // before anything is shown.
  TapeRecorder recorder;
  if (!options.recordPath.empty()) {
    std::string error;
    if (!recorder.Open(options.recordPath, edition, error)) {
      std::fprintf(stderr, "%s: cannot create the tape %s: %s\n", edition.deliverableName,
                   EscapedText(options.recordPath).c_str(), error.c_str());
      SDL_Quit();
      return 2;
    }
  }
  // The tape's name was taken in the folder the program was started in; from here on it works in
  // the folder of the picture to open, or the pictures folder (start_folder.h).
  CatchEndSignals();  // a signal while the edition is asked about takes the box away
  const HostOptions asked = OpenOrHandOn(edition, options);
  if (const int signal = PeekEndSignal(); signal != 0) {
    recorder.Finish();
    SDL_Quit();
    return 128 + signal;
  }
  // The window as it was last closed; `asked` says what the command line chose.
  HostOptions started = asked;
  const std::string rememberedSize = window::RememberedWindow(edition, started);
  std::string refusal;
  const std::string opening = window::EnterStartFolder(edition, started, refusal);
  int status = 0;
  {
    WindowHost host(edition, started);
    host.rememberedSize = rememberedSize;
    if (!options.recordPath.empty()) host.recorder = &recorder;
    if (!host.Open()) {
      std::fprintf(stderr, "%s: cannot open the window: %s\n", edition.deliverableName,
                   SDL_GetError());
      status = 1;
    } else {
      status = RunInWindow(host, recorder, program, opening, refusal, asked);
    }
  }
  window::EndDesktop();
  SDL_Quit();
  return status;
}

}  // namespace tw
