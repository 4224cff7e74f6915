// The page host's ticks: the pace, the page's input into the device, the clock, the page's own
// commands and the frame on the canvas.
#include "hosts/web/page_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "devices/mouse.h"
#include "hosts/common/shown/picture_text.h"
#include "hosts/common/shown/same_bytes.h"
#include "hosts/common/shown/screenshot_names.h"
#include "hosts/common/shown/zoomed_frame.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/web/opened_picture.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/page_contract.h"
#include "hosts/web/page_held_work.h"
#include "hosts/web/page_timelapse.h"

namespace tw::web {
namespace {

// The page's commands that are the host's own (page_contract.h has every command's number).
struct PageCommand {
  PageCommandNumber number;
  HostCommand command;
};
constexpr PageCommand kPageCommands[] = {
    {PageCommandNumber::exportPicture, HostCommand::ExportPicture},
    {PageCommandNumber::screenshot, HostCommand::Screenshot},
    {PageCommandNumber::undo, HostCommand::Undo},
    {PageCommandNumber::redo, HostCommand::Redo},
    {PageCommandNumber::timelapse, HostCommand::Timelapse},
};

// The most device pixels a screen pixel takes across, for each device pixel a CSS pixel.
constexpr double kLargestZoomACssPixel = 24.0;

// The title is looked at five times a second at most (the page script asks before leaving also
// when input came since).
constexpr double kTitleLookMs = 200.0;

// A view event in CSS pixels of the page, in the room's pixels (device pixels); a zoom key away
// from the room zooms around its middle.
ViewEvent InRoom(const PageLayout& layout, const ViewRoom& room, ViewEvent event) {
  event.x = event.x * layout.ratio - layout.roomX;
  event.y = event.y * layout.ratio - layout.roomY;
  // Wheel pixels too: a notch of a mouse's wheel is 100 device pixels, in CSS pixels 100 over
  // the ratio.
  event.a *= layout.ratio;
  event.b *= layout.ratio;
  const bool off = event.x < 0 || event.y < 0 || event.x >= room.width || event.y >= room.height;
  if (event.kind == ViewEvent::kStep && off) {
    event.x = room.width / 2.0;
    event.y = room.height / 2.0;
  }
  return event;
}

std::optional<HostCommand> CommandFromPage(int number) {
  for (const PageCommand& c : kPageCommands) {
    if (NumberOf(c.number) == number) return c.command;
  }
  return std::nullopt;
}

// The picture's own file name while one is edited, the edition's otherwise.
std::string PictureFileNameOf(const Device& dev) {
  const std::string& name = dev.report.pictureName;
  return (dev.report.editing && !name.empty() ? name : dev.edition.deliverableName) + ".SSF";
}

// The picture file the user opened as an image, made as the converter makes it.
void MakeOpenedPicture(const EditionProfile& edition, const PageCommandEntry& entry) {
  if (!entry.hasImage) return;
  std::string text, error;
  if (!PictureFileFromImage(edition, entry.image, text, error)) text.clear();
  AnswerOpenedImage(text, error);
}

// The edition's colours, red, green and blue a colour.
std::vector<uint8_t> PaletteBytes(const Device& dev) {
  std::vector<uint8_t> palette;
  for (int i = 0; i < PaletteSize(dev); ++i) {
    const std::array<uint8_t, 3> rgb = PaletteColour(dev, i);
    palette.insert(palette.end(), rgb.begin(), rgb.end());
  }
  return palette;
}

}  // namespace

// The screen as a PNG, under the first screenshot name the page has not handed out yet, with the
// notice in the title as the window gives it; or the same file to the system's share sheet.
void PageHost::HandOutScreen(const Device& dev, bool share) {
  const std::vector<uint8_t> palette = PaletteBytes(dev);
  const ShotOutcome shot =
      SaveUnderFreeName(edition, nextShot, [&](const std::string& name, std::string&) {
        if (!ScreenshotNameFree(name)) return ShotAttempt::NameTaken;
        HandOutScreenshot(dev.pixels.data(), dev.width, dev.height, palette, name, share);
        return ShotAttempt::Saved;
      });
  if (!shot.saved) return;
  nextShot = shot.number + 1;
  if (share) return;
  PostNotice(notice, "saved " + shot.name, emscripten_get_now() / 1000.0);
  lastTitleLookMs = -1e9;  // the notice shows at once
}

namespace {}  // namespace

// The picture as it stands, for the page's failure page (the program waits meanwhile, for good):
// the held work when the session holds some, otherwise the screen's picture as Download SSF
// gives it.
void PageHost::HandOutPictureAsItStands(Device& dev) {
  if (HoldsUnsavedWork(session, dev)) {
    const std::string copy = CopyOfHeldWork(session, dev);
    if (!copy.empty()) {
      HandOutPictureFile(copy, UnsavedWorkName(session, dev) + ".SSF");
      return;
    }
  }
  HandOutPictureFile(PictureFileText(dev), PictureFileNameOf(dev));
}

// The program's own Save as (the key A in the editor, as the user would press it), for a picture
// whose save the page did not keep over another tab's; elsewhere the page says what to do.
void PageHost::SaveAs(Device& dev) {
  if (dev.report.editing && !dev.report.readingLine) {
    SessionPress(session, dev, TapeKey{0, "A"});
    return;
  }
  TellPageOpenFailed("To keep the picture under another name, press A in the editor.");
}

PageHost::PageHost(const EditionProfile& e) : edition(e), session(e, EndQuestion::kAskedByHost) {
  pointerTake.pressIsAKey = true;
  pointerTake.hostEvent = [this](const PointerInput& input) {
    if (input.kind == PointerInput::kHost) ApplyViewEvent();
    return false;
  };
  pointerTake.toDriver = [this](double x, double y, int buttons, int& rawX, int& rawY) {
    PointerToDriver(edition, view, room, x * layout.ratio - layout.roomX,
                    y * layout.ratio - layout.roomY, buttons, rawX, rawY);
  };
}

void PageHost::Tick(Device& dev) {
  if (ticks++ == 0) PublishTickCount(&ticks);
  if (KeepsAt(kept, ticks)) KeepScreen(kept, dev, ticks);
  Pace(dev);
  SessionTick(session, dev);
  TakeInput(dev);
  if (tickClock.Due(tickMs)) tickClock.Sync(tickMs, clock.SecondsSinceMidnight());
  SessionClock(session, dev, tickClock.SecondsAt(tickMs));
  ServeCommands(dev);
  WatchHeldWork(session, dev, held);
  ShowTitle(dev);
  if (dev.report.readingLine != toldReadingLine) {
    toldReadingLine = dev.report.readingLine;
    TellPageReadingLine(toldReadingLine);
  }
  const int tool = dev.report.editing ? dev.report.tool : -1;
  const bool numpad = dev.report.editing && dev.report.numpad;
  if (tool != toldTool || numpad != toldNumpad) {
    toldTool = tool;
    toldNumpad = numpad;
    TellPageTool(tool, numpad);
  }
  if (dev.pixels.data() != publishedScreen) {
    publishedScreen = dev.pixels.data();
    PublishScreen(publishedScreen, dev.width, dev.height);
  }
}

// Gives the browser its turn when the tick comes early, or when the program has run for long
// without one; the program's whole stack waits meanwhile, until the time is up or input comes.
// The screen as the ticks so far left it is shown first.
void PageHost::Pace(Device& dev) {
  tickMs = emscripten_get_now();
  const std::optional<double> sleep = pacer.BeforeTick(tickMs);
  if (!sleep) return;
  Present(dev);
  WaitOnPage(*sleep);
  tickMs = emscripten_get_now();
  pacer.Resumed(tickMs);
}

// The host's wait ends at once, also within the bursts of a busy page: the ticks that fell due
// run, the program takes the input, and what it drew is shown, so that ink follows a finger
// within the frame rather than a frame later.
void PageHost::InputCame() {
  pacer.InputCame(emscripten_get_now());
  held.changed = true;
  WakePage();
}

// Takes the waiting events in order, the pointer's through the session (pointer_queue.h). On a
// "press any key" screen a press is a key (a tap is all a phone has), and the program never sees
// that button until it is let go. The pointer's page position goes to the driver's through the
// same scaling as the picture or through the zoomed view, as the page stands at the event: a new
// layout afterwards (the keys, a notice, a turn of the phone) leaves the pointer on the screen
// pixel it was on.
void PageHost::TakeInput(Device& dev) {
  if (layout.fit.place.size.width == 0 || !session.pointer.waiting.empty()) {
    const PageStage stage = StageOfPage();
    if (layout.fit.place.size.width == 0 || std::memcmp(&stage, &shownStage, sizeof stage) != 0)
      Relayout(stage);
  }
  // The keys go first: a press taken as a key comes after the keys already waiting.
  while (!keys.empty()) {
    PageKey key = std::move(keys.front());
    keys.pop_front();
    Press(dev, std::move(key));
  }
  SessionTakePointer(session, dev, pointerTake);
}

// A view event queued in its place among the pointer's. A pinch's moves between two ticks count
// only where they end.
void PageHost::QueueViewEvent(const ViewEvent& event) {
  const std::deque<PointerInput>& waiting = session.pointer.waiting;
  if (event.kind == ViewEvent::kPinch && !waiting.empty() &&
      waiting.back().kind == PointerInput::kHost && !viewEvents.empty() &&
      viewEvents.back().kind == ViewEvent::kPinch) {
    viewEvents.back() = event;
    return;
  }
  viewEvents.push_back(event);
  SessionHostEvent(session);
}

void PageHost::ApplyViewEvent() {
  if (viewEvents.empty()) return;
  const ViewEvent event = viewEvents.front();
  viewEvents.pop_front();
  const ScreenView was = view;
  TakeViewEvent(view, room, InRoom(layout, room, event));
  viewMoved |= view.factor != was.factor || view.x != was.x || view.y != was.y;
}

// A key into the device: the host's own key to the host, an undo key to the session when it
// takes it, a function key to its trap, any other into the keyboard buffer.
void PageHost::Press(Device& dev, PageKey key) {
  if (key.command == HostCommand::Screenshot) {
    HandOutScreen(dev);
    return;
  }
  if (key.command && RunHostCommand(session, dev, *key.command)) return;
  if (!key.key) return;
  SessionPress(session, dev, *key.key);
}

void PageHost::ServeCommands(Device& dev) {
  if (!commandsWaiting) return;
  for (PageCommandEntry entry; TakePageCommand(entry);) {
    const int number = entry.number;
    if (number == NumberOf(PageCommandNumber::openedImage)) {
      MakeOpenedPicture(edition, entry);
      continue;
    }
    if (number == NumberOf(PageCommandNumber::copyScreen)) {
      HandOutCopy(dev.pixels.data(), dev.width, dev.height, PaletteBytes(dev));
      continue;
    }
    if (number == NumberOf(PageCommandNumber::saveAs)) {
      SaveAs(dev);
      continue;
    }
    if (number == NumberOf(PageCommandNumber::share)) {
      HandOutScreen(dev, true);
      continue;
    }
    if (ServeHeldWorkCommand(session, dev, held, entry)) continue;
    const std::optional<HostCommand> command = CommandFromPage(number);
    if (!command) continue;
    switch (*command) {
      case HostCommand::ExportPicture: {
        HandOutPictureFile(PictureFileText(dev), PictureFileNameOf(dev));
        break;
      }
      case HostCommand::Screenshot:
        HandOutScreen(dev);
        break;
      case HostCommand::Undo:
      case HostCommand::Redo:
        held.changed = true;
        RunHostCommand(session, dev, *command);  // nothing happens away from the editor
        break;
      case HostCommand::Timelapse:
        HandOutTimelapse(dev, kept, ticks);
        break;
      default:
        break;
    }
  }
  commandsWaiting = false;  // every command is taken, those queued meanwhile too
}

// The page's title with the picture's name and the unsaved mark, and whether the browser should
// ask before the page is left.
void PageHost::ShowTitle(Device& dev) {
  const double now = tickMs;  // taken once a tick: each look at the clock is a call into the page
  if (now - lastTitleLookMs < kTitleLookMs) return;
  lastTitleLookMs = now;
  // The title follows from these three; the picture is compared once a look, for the title and
  // the held work both. The page is told of every look, so that it knows which input came after
  // it.
  // A save the browser's storage did not keep leaves the picture unsaved, with its mark.
  const WorkLook look = LookAtWork(session, dev);
  const bool changed = look.unsaved;
  const bool refused = dev.report.editing && PictureRefusedByStorage(PictureFileNameOf(dev));
  const bool unsaved = changed || refused;
  const std::string_view noticeText = NoticeText(notice, now / 1000.0);
  if (unsaved != shownUnsaved || dev.report.editing != shownEditing ||
      dev.report.pictureName != shownName || noticeText != shownNotice || shownTitle.empty()) {
    shownUnsaved = unsaved;
    shownEditing = dev.report.editing;
    shownName = dev.report.pictureName;
    shownNotice = noticeText;
    if (changed || !refused) {
      shownTitle = SessionTitle(session, dev, noticeText);
    } else {
      shownTitle = SessionTitle(session, dev) + " *";
      if (!noticeText.empty()) shownTitle += " - " + std::string(noticeText);
    }
  }
  ShowPageTitle(shownTitle.c_str(), shownUnsaved);
  LookAtHeldWork(session, dev, held, look, now);
}

// Places the screen on the stage's whole device pixels: at a whole factor, every canvas pixel on
// one device pixel, when that fills the stage; otherwise filling it sharply (screen_fit.h).
void PageHost::Relayout(const PageStage& stage) {
  const double r = stage.ratio;
  const int x0 = static_cast<int>(std::ceil(stage.left * r));
  const int y0 = static_cast<int>(std::ceil(stage.top * r));
  const int roomW = std::max(1, static_cast<int>(std::floor((stage.left + stage.width) * r)) - x0);
  const int roomH = std::max(1, static_cast<int>(std::floor((stage.top + stage.height) * r)) - y0);
  layout = {r, x0, y0, FitScreen(edition, roomW, roomH, stage.wholeOnly != 0.0)};
  const int largest = static_cast<int>(std::lround(kLargestZoomACssPixel * r));
  const ViewRoom next = MakeViewRoom(edition, false, roomW, roomH,
                                     {layout.fit.place, layout.fit.frame}, std::max(16, largest));
  FitViewToRoom(view, room, next);
  room = next;
  viewMoved = true;
  shownStage = stage;
  shownPixels.clear();  // shown again at the new size
}

// Shows a new frame when the screen or the pointer changed since the last one (or the stage
// changed its place or size).
void PageHost::Present(Device& dev) {
  const PageStage stage = StageOfPage();
  if (std::memcmp(&stage, &shownStage, sizeof stage) != 0) Relayout(stage);
  const bool pointer = PointerShown(dev);
  const bool changed = viewMoved || pointer != shownPointer ||
                       (pointer && (dev.mouse.rawX != shownX || dev.mouse.rawY != shownY)) ||
                       shownPixels.size() != dev.pixels.size() ||
                       !SameBytes(shownPixels.data(), dev.pixels.data(), dev.pixels.size());
  if (!changed) return;
  pacer.ScreenChanged(tickMs);
  shownPointer = pointer;
  shownX = dev.mouse.rawX;
  shownY = dev.mouse.rawY;
  shownPixels = dev.pixels;
  viewMoved = false;
  if (Zoomed(view)) {
    PresentZoomed(dev);
    return;
  }
  if (bandShown) ShowBandOnPage(nullptr, 0, 0, 0, 0, 0, 0, layout.ratio);
  bandShown = false;
  const Placement& place = layout.fit.place;
  BuildFrame(dev, CanvasColours(dev), layout.fit.frame, frame);
  ShowFrameOnPage(frame.shown.data(), layout.fit.frame.width, layout.fit.frame.height,
                  layout.roomX + place.x, layout.roomY + place.y, place.size.width,
                  place.size.height, layout.ratio);
}

// The zoomed part on the canvas, one canvas pixel a device pixel, and the band of the top rows
// above it as the whole view shows them (screen_view.h).
void PageHost::PresentZoomed(const Device& dev) {
  const Colours colours = CanvasColours(dev);
  const RoomRect area = ZoomArea(room);
  if (area.width <= 0 || area.height <= 0) return;
  BuildScreenRows(dev, colours, frame, 0, dev.height - 1);
  zoomed.resize(static_cast<size_t>(area.width) * static_cast<size_t>(area.height));
  BuildZoomedRect(frame.screen, dev.width, dev.height, view, area, zoomed.data(), area.width,
                  0xFF000000u);
  ShowFrameOnPage(zoomed.data(), area.width, area.height, layout.roomX + area.x,
                  layout.roomY + area.y, area.width, area.height, layout.ratio);
  const int bandRows = StatusBandBuiltRows(room);
  const RoomRect band = StatusBand(room);
  BuildFrameRows(dev, colours, layout.fit.frame, frame, 0, bandRows - 1);
  ShowBandOnPage(frame.shown.data(), layout.fit.frame.width, bandRows, layout.roomX + band.x,
                 layout.roomY + band.y, band.width, band.height, layout.ratio);
  bandShown = true;
}

int RunWebPage(const EditionProfile& edition, ProgramFn program) {
  PageHost host(edition);
  ListenToPage(host);
  int status = 0;
  {
    Device dev(edition, host);
    host.device = &dev;
    OfferPictureAsItStands(&host);
    try {
      program(dev);
    } catch (const HostStop& stop) {
      status = stop.status;
    }
    host.device = nullptr;
  }
  TellPageProgramEnded();
  return status;
}

}  // namespace tw::web

// The page's failure page asks for the picture as it stands (page_calls.h).
extern "C" EMSCRIPTEN_KEEPALIVE void TintwellHandOutPictureAsItStands(void* data) {
  tw::web::PageHost& host = *static_cast<tw::web::PageHost*>(data);
  if (host.device) host.HandOutPictureAsItStands(*host.device);
}
