// The page's input for its view (screen_view.h), which needs no browser: the zoom keys (Ctrl+=,
// Ctrl++ and keypad + zoom in around the pointer, Ctrl+- out, Ctrl+0 shows the whole screen; the
// "Whole screen" key of the strip gives Ctrl+0), a pinch of two fingers, the wheel with Ctrl (a
// mouse's wheel, or a trackpad's pinch, which browsers give as one) and the wheel while zoomed.
// The program never gets any of it.
#pragma once

#include <optional>

#include "hosts/common/shown/screen_view.h"
#include "hosts/web/browser_keys.h"

namespace tw::web {

// The zoom step a key-down gives; nothing for any other key.
std::optional<ZoomStep> ZoomKeyFromBrowser(const BrowserKeyDown& down);

// Wheel pixels to a notch of zoom with Ctrl: a mouse's notch is about this many device pixels
// (Chromium gives 100 CSS pixels over the device pixels a CSS pixel).
inline constexpr double kWheelPixelsANotch = 100.0;

// One event for the view, in the room's pixels.
struct ViewEvent {
  enum Kind { kPinchStart, kPinch, kPinchEnd, kWheel, kZoomWheel, kStep };
  Kind kind;
  double x = 0.0, y = 0.0;  // the fingers' middle, or the pointer
  double a = 0.0, b = 0.0;  // a pinch: the fingers' distance; a wheel: its pixels across, down
  ZoomStep step = ZoomStep::kWhole;
};
void TakeViewEvent(ScreenView& view, const ViewRoom& room, const ViewEvent& event);

}  // namespace tw::web
