// The web page host: the program compiled to WebAssembly, running in a browser tab. The screen
// is drawn on the page's canvas, scaled as the window scales it; keys and the mouse come from the
// page's events; pictures are files of the page's own folder, which the page script keeps in the
// browser's storage. The program's loop never waits, so at its ticks the host hands control back
// to the browser (tick_pacer.h), and the whole stack of the program is put aside and taken up
// again by emscripten's Asyncify.
//
// What the host needs of the page script is in page_calls.h; the events it listens to are in
// page_events.cpp.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "devices/device.h"
#include "editions/edition.h"
#include "hosts/common/options/local_clock.h"
#include "hosts/common/options/program_fn.h"
#include "hosts/common/session/host_session.h"
#include "hosts/common/shown/screen_history.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/screen_view.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/common/shown/timelapse_plan.h"
#include "hosts/common/shown/title_notice.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_keys.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/page_held_work.h"
#include "hosts/web/screen_fit.h"
#include "hosts/web/tick_clock.h"
#include "hosts/web/tick_pacer.h"
#include "hosts/web/view_input.h"

namespace tw::web {

// A key-down of the page: the key the program gets, and the host's command it stands for when
// it is one of the host's keys. A screenshot key is the host's alone; an undo key goes to the
// program when the session does not take it.
struct PageKey {
  std::optional<TapeKey> key;
  std::optional<HostCommand> command;
};

// Where the screen sits on the page, in device pixels: the room is the stage's whole device
// pixels, and the screen is placed in it at a whole factor or filling it (screen_fit.h).
struct PageLayout {
  double ratio = 1.0;        // device pixels a CSS pixel
  int roomX = 0, roomY = 0;  // the room's corner in the page
  ScreenFit fit{};           // the shown place within the room, and the frame's size
};

struct PageHost : Host {
  explicit PageHost(const EditionProfile& e);
  PageHost(const PageHost&) = delete;  // the pointer's take points back at it
  PageHost& operator=(const PageHost&) = delete;

  void Tick(Device& dev) override;
  void Pace(Device& dev);
  // An event of the page queued input for the next tick: the bursts are short again, and the
  // ticks of a quiet page go on at once.
  void InputCame();
  void TakeInput(Device& dev);
  void QueueViewEvent(const ViewEvent& event);
  void ApplyViewEvent();
  void Press(Device& dev, PageKey key);
  void ServeCommands(Device& dev);
  void ShowTitle(Device& dev);
  void HandOutScreen(const Device& dev, bool share = false);
  void SaveAs(Device& dev);
  void HandOutPictureAsItStands(Device& dev);
  void Present(Device& dev);
  void PresentZoomed(const Device& dev);
  void Relayout(const PageStage& stage);

  const EditionProfile& edition;
  Device* device = nullptr;  // while the program runs
  TickPacer pacer;
  LocalClock clock;
  TickClock tickClock;  // the program's clock at each tick, which looks at `clock` now and then
  HostSession session;  // undo, redo, the unsaved mark and the held work
  PageHeldWork held;    // the recovery copy, the end question, an open for the page

  // Input waiting for the next tick, in the order it came.
  std::deque<PageKey> keys;
  // The view's events (a pinch, a wheel, a zoom key) in CSS pixels, each in its place in the
  // session's pointer queue (the pointer's own events, in the page's CSS pixels).
  std::deque<ViewEvent> viewEvents;
  PointerTake pointerTake;  // how the session's pointer queue is taken, made once
  // A command of the page waits (the page says so as it queues one; page_events.cpp): only then
  // is the page asked for it.
  bool commandsWaiting = true;
  bool toldReadingLine = false;
  int toldTool = -2;  // none told yet
  bool toldNumpad = false;

  // What is shown.
  PageLayout layout;
  ViewRoom room;  // the zoomed view's room (screen_view.h): the stage in device pixels
  ScreenView view;
  bool viewMoved = false;        // the view changed since the last frame
  bool bandShown = false;        // the band of the top rows is on the page
  std::vector<uint32_t> zoomed;  // the zoomed part's pixels
  PageStage shownStage{};
  Frame frame;
  std::vector<uint8_t> shownPixels;
  bool shownPointer = false;
  int shownX = -1, shownY = -1;
  const uint8_t* publishedScreen = nullptr;
  std::string shownTitle;
  bool shownUnsaved = false;
  bool shownEditing = false;
  std::string shownName;
  std::string shownNotice;
  TitleNotice notice;  // "saved TINT12-0001.png" for a while after a screenshot
  int nextShot = 1;    // the screenshot number to try first
  double lastTitleLookMs = -1e9;
  double tickMs = 0.0;  // the page's clock at this tick, once the pace let it go on
  uint32_t ticks = 0;
  ScreenHistory kept{kTicksPerTimelapseFrameAtRealTime};  // the session for a timelapse
};

// Runs the program in the page until it ends by itself; the page is then told so.
int RunWebPage(const EditionProfile& edition, ProgramFn program);

// Starts listening to the page's keys, mouse and focus for the host (page_events.cpp).
void ListenToPage(PageHost& host);

}  // namespace tw::web
