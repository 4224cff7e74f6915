// The view's arithmetic: the zoomed factor, where the zoomed screen sits, the pixel under a point.
#include "hosts/common/shown/screen_view.h"

#include <algorithm>
#include <cmath>

#include "devices/mouse.h"

namespace tw {
namespace {

// A notch of a wheel pans a tenth of the zoomed part's height.
constexpr int kNotchesAPart = 10;

// Floor, not a plain cast: a point at -0.5, just left of the picture, must give -1, where a cast
// would give 0 and take it for the first pixel.
int FloorToInt(double v) {
  return static_cast<int>(std::floor(v));
}

// The whole view stores a scale of 0, so zooming from there has to start from the scale it is
// really shown at.
double CurrentScale(const ScreenView& view, const ViewRoom& room) {
  return Zoomed(view) ? view.scale : WholeScale(room);
}

// Zooms to the scale with the screen point p held under the room point (ax, ay).
void ZoomHolding(ScreenView& view, const ViewRoom& room, double scale, ViewPoint p, double ax,
                 double ay) {
  const double whole = WholeScale(room);
  // A whole view at 1.5 gives 2, and one at exactly 2 gives 3, so a zoomed pixel is always wider
  // than in the whole view.
  const int first = FloorToInt(whole) + 1;  // the first whole factor above the whole view
  if (scale < whole * kZoomStarts || first > room.largestFactor) {
    ShowWholeScreen(view);
    return;
  }
  // The unrounded scale is kept beside the whole factor drawn, so small steps add up: from 3, one
  // notch gives 4.24, drawn at 4, and the next gives 6 rather than 5.66.
  view.scale = std::min(scale, static_cast<double>(room.largestFactor));
  view.factor = std::clamp(static_cast<int>(std::lround(view.scale)), first, room.largestFactor);
  view.rows = RowsAtFactor(room, view.factor);
  // The room pixel under (ax, ay) shows the pixel p is in: floor((ax - x) / factor) is p's column.
  view.x = FloorToInt(ax) - FloorToInt(p.x * view.factor);
  view.y = FloorToInt(ay) - FloorToInt(p.y * view.rows);
  // Near an edge this may move the held point away from (ax, ay), since covering the area comes
  // first.
  ClampView(view, room);
}

// Keeps one axis of the zoomed picture on its part: `start` is where the picture's first shown
// pixel begins, `length` its length, the part from `from`, `room` long.
int ClampAxis(int start, int length, int from, int room) {
  // A picture shorter than its part is centred: 300 long in a part of 400 from 20 starts at 70.
  if (length <= room) return from + (room - length) / 2;
  // For a length of 1000 in a part of 400 from 20, the start stays within -580 to 20, so no gap
  // opens at either end. The test above also keeps the lower bound below the upper one, as
  // std::clamp requires.
  return std::clamp(start, from + room - length, from);
}

}  // namespace

ViewRoom MakeViewRoom(const EditionProfile& edition, bool squarePixels, int roomW, int roomH,
                      const SharpPlacement& fill, int largestFactor) {
  ViewRoom room;
  room.width = roomW;
  room.height = roomH;
  room.whole = fill.place;
  room.built = fill.built;
  room.screenWidth = edition.width;
  room.screenHeight = edition.height;
  room.shape = ShownSize(edition, squarePixels, 1);
  room.largestFactor = std::max(1, largestFactor);
  return room;
}

// Measured across only, and often a fraction: 960 room pixels for 640 columns is 1.5.
double WholeScale(const ViewRoom& room) {
  return static_cast<double>(room.whole.size.width) / room.screenWidth;
}

// Turns the factor across into the factor down that keeps the displayed shape. 320x200 shown as
// 320x240 has pixels 1.2 times as tall as wide, so a factor of 5 gives 6 rows.
int RowsAtFactor(const ViewRoom& room, int factor) {
  const double tall = static_cast<double>(room.shape.height) * room.screenWidth /
                      (static_cast<double>(room.shape.width) * room.screenHeight);
  return std::max(1, static_cast<int>(std::lround(factor * tall)));
}

// The band lies at the top of the room, even where the whole picture is centred lower. Its height
// is the built rows scaled to the displayed size, rounded to the nearest pixel.
RoomRect StatusBand(const ViewRoom& room) {
  const int built = StatusBandBuiltRows(room);
  const long shown = (static_cast<long>(built) * room.whole.size.height + room.built.height / 2) /
                     std::max(1, room.built.height);
  return {room.whole.x, 0, room.whole.size.width, std::min(static_cast<int>(shown), room.height)};
}

// Rounded up, so the band never cuts off part of the last status row.
int StatusBandBuiltRows(const ViewRoom& room) {
  const long rows =
      (static_cast<long>(kStatusBarRows) * room.built.height + room.screenHeight - 1) /
      std::max(1, room.screenHeight);
  return static_cast<int>(std::min<long>(rows, room.built.height));
}

RoomRect ZoomArea(const ViewRoom& room) {
  const int top = StatusBand(room).height;
  return {0, top, room.width, std::max(0, room.height - top)};
}

// The screen point is looked up before anything changes, because ZoomHolding overwrites the factor
// and position that the lookup uses.
void ZoomTo(ScreenView& view, const ViewRoom& room, double scale, double ax, double ay) {
  const ViewPoint p = ScreenPointAt(view, room, ax, ay, PartAt(view, room, ax, ay));
  ZoomHolding(view, room, scale, p, ax, ay);
}

void ZoomNotches(ScreenView& view, const ViewRoom& room, double notches, double ax, double ay) {
  // Each notch multiplies by the square root of 2, so two notches double the scale, a negative
  // notch undoes a positive one, and fractions of a notch work too.
  ZoomTo(view, room, CurrentScale(view, room) * std::pow(std::sqrt(2.0), notches), ax, ay);
}

void StepZoom(ScreenView& view, const ViewRoom& room, ZoomStep step, double ax, double ay) {
  if (step == ZoomStep::kWhole) {
    ShowWholeScreen(view);
    return;
  }
  ZoomNotches(view, room, step == ZoomStep::kIn ? 1.0 : -1.0, ax, ay);
}

// A pinch in progress is left alone, so fingers that close to the whole view and spread again can
// zoom back in within the same gesture.
void ShowWholeScreen(ScreenView& view) {
  view.factor = 0;
  view.rows = 0;
  view.scale = 0.0;
}

void PanView(ScreenView& view, const ViewRoom& room, double dx, double dy) {
  if (!Zoomed(view)) return;
  view.x += static_cast<int>(std::lround(dx));
  view.y += static_cast<int>(std::lround(dy));
  ClampView(view, room);
}

void PanNotches(ScreenView& view, const ViewRoom& room, double notchesX, double notchesY) {
  // An area 605 high pans 60 pixels a notch; the minimum of 1 keeps a very low area from giving a
  // step of 0.
  const double step = std::max(1, ZoomArea(room).height / kNotchesAPart);
  PanView(view, room, notchesX * step, notchesY * step);
}

void ClampView(ScreenView& view, const ViewRoom& room) {
  if (!Zoomed(view)) return;
  const RoomRect area = ZoomArea(room);
  view.x = ClampAxis(view.x, room.screenWidth * view.factor, area.x, area.width);
  const int top = kStatusBarRows * view.rows;  // the rows above the zoomed part's first
  // `view.y` is where row 0 would lie, but only the rows below the status bar are shown here. The
  // offset is added so that their first row is what gets clamped, then taken off again.
  view.y = ClampAxis(view.y + top, (room.screenHeight - kStatusBarRows) * view.rows, area.y,
                     area.height) -
           top;
}

// Keeps the pixel in the middle of the old area in the middle of the new one. If the scale is no
// longer enough above the new room's whole view, ZoomHolding returns to the whole screen.
void FitViewToRoom(ScreenView& view, const ViewRoom& before, const ViewRoom& after) {
  if (!Zoomed(view)) return;
  const RoomRect was = ZoomArea(before), is = ZoomArea(after);
  const ViewPoint middle = ScreenPointAt(view, before, was.x + was.width / 2.0,
                                         was.y + was.height / 2.0, ViewPart::kZoomed);
  ZoomHolding(view, after, view.scale, middle, is.x + is.width / 2.0, is.y + is.height / 2.0);
}

void StartPinch(ScreenView& view, const ViewRoom& room, double mx, double my, double distance) {
  const ViewPoint p = ScreenPointAt(view, room, mx, my, PartAt(view, room, mx, my));
  view.pinching = true;
  view.heldX = p.x;
  view.heldY = p.y;
  view.pinchScale = CurrentScale(view, room);
  // At least 1, because MovePinch divides by it.
  view.pinchDistance = std::max(distance, 1.0);
}

void MovePinch(ScreenView& view, const ViewRoom& room, double mx, double my, double distance) {
  if (!view.pinching) return;
  // Reckoned from the start of the pinch, not from the last move, so rounding does not build up: a
  // scale of 2 with fingers going from 100 to 150 apart gives 3.
  const double scale = view.pinchScale * std::max(distance, 1.0) / view.pinchDistance;
  ZoomHolding(view, room, scale, {view.heldX, view.heldY}, mx, my);
}

void EndPinch(ScreenView& view) {
  view.pinching = false;
}

ViewPart PartAt(const ScreenView& view, const ViewRoom& room, double, double py) {
  if (!Zoomed(view)) return ViewPart::kWhole;
  return py < ZoomArea(room).y ? ViewPart::kBand : ViewPart::kZoomed;
}

ViewPoint ScreenPointAt(const ScreenView& view, const ViewRoom& room, double px, double py,
                        ViewPart part) {
  if (part == ViewPart::kZoomed && Zoomed(view))
    return {(px - view.x) / view.factor, (py - view.y) / view.rows};
  const Placement& whole = room.whole;
  // While zoomed, the band is drawn from the top of the room, so its rows count from 0 and not
  // from the whole picture's y.
  const double top = part == ViewPart::kBand ? 0.0 : whole.y;
  return {(px - whole.x) * room.screenWidth / whole.size.width,
          (py - top) * room.screenHeight / whole.size.height};
}

void PixelAt(const ScreenView& view, const ViewRoom& room, double px, double py, ViewPart part,
             int& column, int& row) {
  const ViewPoint p = ScreenPointAt(view, room, px, py, part);
  // The band shows the top rows only, the zoomed part the rows below them.
  const bool zoomed = part == ViewPart::kZoomed && Zoomed(view);
  // A position outside its part is brought to the part's nearest row, so a drag begun in the
  // zoomed part never reaches the status bar's rows.
  const int firstRow = zoomed ? kStatusBarRows : 0;
  const int lastRow = part == ViewPart::kBand ? kStatusBarRows - 1 : room.screenHeight - 1;
  column = std::clamp(FloorToInt(p.x), 0, room.screenWidth - 1);
  row = std::clamp(FloorToInt(p.y), firstRow, lastRow);
}

// While a button is held, the pointer stays with the part it was pressed in, so a drag that
// crosses the band's edge does not jump between two scales. If the view has switched between
// zoomed and whole since the press, the part now under the pointer is used.
void PointerToDriver(const EditionProfile& edition, ScreenView& view, const ViewRoom& room,
                     double px, double py, int buttons, int& rawX, int& rawY) {
  ViewPart part = PartAt(view, room, px, py);
  if (buttons == 0) {
    view.pressed = false;
  } else if (!view.pressed) {
    view.pressed = true;
    view.pressedPart = part;
  } else if (Zoomed(view) == (view.pressedPart != ViewPart::kWhole)) {
    part = view.pressedPart;  // the view did not change between zoomed and whole meanwhile
  }
  int column = 0, row = 0;
  PixelAt(view, room, px, py, part, column, row);
  rawX = DriverXFromColumn(edition, column);
  rawY = row;
}

RoomRect PixelRect(const ScreenView& view, int column, int row) {
  return {view.x + column * view.factor, view.y + row * view.rows, view.factor, view.rows};
}

PixelSpan ZoomedPixels(const ScreenView& view, const ViewRoom& room) {
  if (!Zoomed(view)) return {};
  const RoomRect area = ZoomArea(room);
  if (area.width <= 0 || area.height <= 0) return {};
  const auto first = [](int from, int origin, int size) {
    return FloorToInt(static_cast<double>(from - origin) / size);
  };
  // Both ends are included, and pixels cut by the area's edge count. With x at -25, a factor of 10
  // and an area 100 wide from 0, the columns are 2 to 12.
  PixelSpan span{first(area.x, view.x, view.factor), first(area.y, view.y, view.rows),
                 first(area.x + area.width - 1, view.x, view.factor),
                 first(area.y + area.height - 1, view.y, view.rows)};
  // Needed where the picture is smaller than the area and centred: the area's edges then lie
  // outside the screen's pixels.
  span.x0 = std::max(span.x0, 0);
  span.y0 = std::max(span.y0, kStatusBarRows);
  span.x1 = std::min(span.x1, room.screenWidth - 1);
  span.y1 = std::min(span.y1, room.screenHeight - 1);
  return span;
}

RoomRect ZoomedRectOf(const ScreenView& view, const ViewRoom& room, PixelSpan pixels) {
  const RoomRect area = ZoomArea(room);
  if (!Zoomed(view) || pixels.x1 < pixels.x0 || pixels.y1 < pixels.y0)
    return {area.x, area.y, 0, 0};
  const int x0 = std::max(area.x, view.x + pixels.x0 * view.factor);
  const int y0 = std::max(area.y, view.y + pixels.y0 * view.rows);
  // `pixels.x1` is included, so its right edge is where the next column starts. Column 12 at
  // factor 10 with x at -25 ends at 105, which an area 100 wide cuts to 100.
  const int x1 = std::min(area.x + area.width, view.x + (pixels.x1 + 1) * view.factor);
  const int y1 = std::min(area.y + area.height, view.y + (pixels.y1 + 1) * view.rows);
  // A span wholly outside the area would give a negative size; it becomes 0 instead.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace tw
