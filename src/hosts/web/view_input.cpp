// The page's zoom keys, pinches and wheels on its view.
#include "hosts/web/view_input.h"

namespace tw::web {

std::optional<ZoomStep> ZoomKeyFromBrowser(const BrowserKeyDown& down) {
  if (!down.ctrl || down.alt || down.meta) return std::nullopt;
  if (down.key == "=" || down.key == "+" || down.code == "NumpadAdd") return ZoomStep::kIn;
  if (down.key == "-" || down.key == "_" || down.code == "NumpadSubtract") return ZoomStep::kOut;
  if (down.key == "0" || down.code == "Digit0" || down.code == "Numpad0") return ZoomStep::kWhole;
  return std::nullopt;
}

void TakeViewEvent(ScreenView& view, const ViewRoom& room, const ViewEvent& event) {
  switch (event.kind) {
    case ViewEvent::kPinchStart:
      StartPinch(view, room, event.x, event.y, event.a);
      break;
    case ViewEvent::kPinch:
      MovePinch(view, room, event.x, event.y, event.a);
      break;
    case ViewEvent::kPinchEnd:
      EndPinch(view);
      break;
    case ViewEvent::kWheel:
      // The picture follows the wheel: turned down (b > 0) it shows what is below.
      PanView(view, room, -event.a, -event.b);
      break;
    case ViewEvent::kZoomWheel:
      ZoomNotches(view, room, -event.b / kWheelPixelsANotch, event.x, event.y);
      break;
    case ViewEvent::kStep:
      StepZoom(view, room, event.step, event.x, event.y);
      break;
  }
}

}  // namespace tw::web
