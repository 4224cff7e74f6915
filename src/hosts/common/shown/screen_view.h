// The view a host shows the screen in: the whole screen where it is placed (screen_placement.h),
// or zoomed in, each screen pixel a block of whole room pixels, moved about by the user. The view
// is the host's alone: the screen, its coordinates, tapes and files never change with it; only
// what is shown and where a pointer lands on the screen.
//
// While zoomed, the program's top rows (its status bar in the editor) stay shown above the
// zoomed part as the whole view shows them, at the top of the room (the band), so the position,
// the colour and the tool stay readable; the zoomed part below shows the rows under them.
//
// The window and the page share this arithmetic: the factor, where the screen sits, the pixel
// under a point and a pixel's rectangle in the room, zooming around a point and a pinch.
#pragma once

#include "editions/edition.h"
#include "hosts/common/shown/screen_placement.h"

namespace tw {

// The program's top rows kept in view above a zoomed picture: the status bar, 0 to 17.
inline constexpr int kStatusBarRows = 18;

// A zoomed factor is shown once the scale asked for is this much above the whole view's.
inline constexpr double kZoomStarts = 1.15;

// A rectangle of the room's pixels.
struct RoomRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Screen pixels from (x0, y0) to (x1, y1), both included; empty when x1 < x0 or y1 < y0.
struct PixelSpan {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

// The room a host shows the screen in (a window's drawable area, the page's stage in device
// pixels), with where the whole screen sits in it and the size its frame is built at.
struct ViewRoom {
  int width = 0, height = 0;
  Placement whole{};  // the whole screen in the room
  Shown built{};      // the size the whole screen's frame is built at (FillRoom, FitScreen)
  int screenWidth = 0, screenHeight = 0;
  Shown shape{};          // the screen's displayed size at factor 1: the 4:3 stretch
  int largestFactor = 1;  // the most room pixels a screen pixel may take across
};
ViewRoom MakeViewRoom(const EditionProfile& edition, bool squarePixels, int roomW, int roomH,
                      const SharpPlacement& fill, int largestFactor);

// Which part of the view a point is in: the whole screen (not zoomed), the band of the top rows
// or the zoomed part.
enum class ViewPart { kWhole, kBand, kZoomed };

struct ScreenView {
  int factor = 0;      // room pixels a screen pixel is wide; 0 while the whole screen is shown
  int rows = 0;        // room pixels a screen pixel is high, at the screen's shape
  int x = 0, y = 0;    // where screen pixel (0, 0)'s top left corner is in the room, zoomed
  double scale = 0.0;  // the scale asked for (room pixels a screen pixel); the factor follows it
  // A pinch: the screen point held under the fingers' middle, the scale and the distance between
  // the fingers when it started.
  bool pinching = false;
  double heldX = 0.0, heldY = 0.0, pinchScale = 0.0, pinchDistance = 1.0;
  // The part a press began in, which its pointer stays in until every button is let go.
  bool pressed = false;
  ViewPart pressedPart = ViewPart::kWhole;
};

inline bool Zoomed(const ScreenView& view) {
  return view.factor > 0;
}

// The whole view's scale: room pixels a screen pixel across, as the whole screen is placed.
double WholeScale(const ViewRoom& room);
// Room pixels a screen pixel is high at a zoomed factor: the factor, stretched to the screen's
// shape and rounded, so that every pixel is the same whole block.
int RowsAtFactor(const ViewRoom& room, int factor);

// While zoomed: the band of the top rows (the whole view's top rows, at the top of the room),
// and the zoomed part below it. StatusBandBuiltRows is the band's height in the whole frame as
// built.
RoomRect StatusBand(const ViewRoom& room);
int StatusBandBuiltRows(const ViewRoom& room);
RoomRect ZoomArea(const ViewRoom& room);

// Zooms to a scale (room pixels a screen pixel), keeping the screen pixel under the room point
// (ax, ay) under it: the factor is the whole number nearest the scale, at least the first above
// the whole view's and at most the room's largest; a scale within kZoomStarts of the whole
// view's shows the whole screen. The view is then kept on the screen (ClampView).
void ZoomTo(ScreenView& view, const ViewRoom& room, double scale, double ax, double ay);
// Zooms in (notches > 0) or out, a notch a factor of the square root of two.
void ZoomNotches(ScreenView& view, const ViewRoom& room, double notches, double ax, double ay);
void ShowWholeScreen(ScreenView& view);
// The zoom keys' steps: a notch in or out around the point, or the whole screen again.
enum class ZoomStep { kIn, kOut, kWhole };
void StepZoom(ScreenView& view, const ViewRoom& room, ZoomStep step, double ax, double ay);

// Moves the zoomed picture by (dx, dy) room pixels (right and down are positive); a notch of
// a wheel moves it a tenth of the zoomed part's height.
void PanView(ScreenView& view, const ViewRoom& room, double dx, double dy);
void PanNotches(ScreenView& view, const ViewRoom& room, double notchesX, double notchesY);

// Keeps the zoomed picture on the zoomed part: no room left beside it while it is larger than
// the part, centred where it is smaller; the top rows below the band only.
void ClampView(ScreenView& view, const ViewRoom& room);

// The room changed its size: the screen point in the middle of the zoomed part stays in its
// middle, at the same scale.
void FitViewToRoom(ScreenView& view, const ViewRoom& before, const ViewRoom& after);

// A pinch of two fingers, their middle (mx, my) and the distance between them in room pixels:
// the screen point under the middle at the start stays under it, at the scale the distance
// gives.
void StartPinch(ScreenView& view, const ViewRoom& room, double mx, double my, double distance);
void MovePinch(ScreenView& view, const ViewRoom& room, double mx, double my, double distance);
void EndPinch(ScreenView& view);

// The part of the view a room point is in.
ViewPart PartAt(const ScreenView& view, const ViewRoom& room, double px, double py);
// The screen point (in screen pixels, not rounded) under a room point, through a part.
struct ViewPoint {
  double x, y;
};
ViewPoint ScreenPointAt(const ScreenView& view, const ViewRoom& room, double px, double py,
                        ViewPart part);
// The screen pixel under a room point through a part, brought to the nearest pixel that part
// shows when the point is off it.
void PixelAt(const ScreenView& view, const ViewRoom& room, double px, double py, ViewPart part,
             int& column, int& row);

// The pointer at a room point with these buttons down, as the driver reads it (WindowToDriver):
// a press keeps its pointer in the part it began in until the buttons are let go.
void PointerToDriver(const EditionProfile& edition, ScreenView& view, const ViewRoom& room,
                     double px, double py, int buttons, int& rawX, int& rawY);

// Where a screen pixel is shown in the zoomed part (its whole block, which may reach beyond the
// part), and the screen pixels the zoomed part shows.
RoomRect PixelRect(const ScreenView& view, int column, int row);
PixelSpan ZoomedPixels(const ScreenView& view, const ViewRoom& room);
// The room pixels of the zoomed part that show some of these screen pixels.
RoomRect ZoomedRectOf(const ScreenView& view, const ViewRoom& room, PixelSpan pixels);

}  // namespace tw
