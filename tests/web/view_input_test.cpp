// The page's input for its view, without a browser: which keys zoom (and so never reach the
// program nor zoom the page), and the wheel, with Ctrl and without.
#include "hosts/web/view_input.h"

#include <gtest/gtest.h>

#include <optional>

#include "hosts/web/screen_fit.h"

namespace tw::web {
namespace {

TEST(PageZoomKeys, CtrlWithPlusMinusAndZeroZoom) {
  struct Case {
    BrowserKeyDown down;
    std::optional<ZoomStep> step;
  };
  const Case cases[] = {
      {{"=", "Equal", true}, ZoomStep::kIn},
      {{"+", "Equal", true, false, false, true}, ZoomStep::kIn},
      {{"+", "NumpadAdd", true}, ZoomStep::kIn},
      {{"-", "Minus", true}, ZoomStep::kOut},
      {{"-", "NumpadSubtract", true}, ZoomStep::kOut},
      {{"0", "Digit0", true}, ZoomStep::kWhole},
      {{"Insert", "Numpad0", true}, ZoomStep::kWhole},
      // The strip's Whole screen key gives this one.
      {{"0", "Digit0", true, false, false, false}, ZoomStep::kWhole},
      // Without Ctrl they are characters; with Alt (AltGr) or the desktop's key, not ours.
      {{"=", "Equal"}, std::nullopt},
      {{"0", "Digit0"}, std::nullopt},
      {{"-", "Minus", true, true}, std::nullopt},
      {{"=", "Equal", false, false, true}, std::nullopt},
      {{"z", "KeyZ", true}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.down.key << " " << c.down.code << " ctrl " << c.down.ctrl);
    EXPECT_EQ(ZoomKeyFromBrowser(c.down), c.step);
  }
}

TEST(PageViewEvents, TheWheelZoomsWithCtrlAndPansOnlyWhileZoomed) {
  // A phone's portrait stage at three device pixels a CSS pixel.
  const ScreenFit fit = FitScreen(kEdition12, 1170, 1800, false);
  const ViewRoom room = MakeViewRoom(kEdition12, false, 1170, 1800, {fit.place, fit.frame}, 72);
  ScreenView view;
  TakeViewEvent(view, room, {ViewEvent::kWheel, 500, 900, 0, 300});
  EXPECT_FALSE(Zoomed(view)) << "the plain wheel does nothing to the whole screen";
  // Two notches of a mouse's wheel turned away: in, twice the square root of two.
  TakeViewEvent(view, room, {ViewEvent::kZoomWheel, 500, 900, 0, -2 * kWheelPixelsANotch});
  ASSERT_TRUE(Zoomed(view));
  EXPECT_EQ(view.factor, 4);  // 1.83 x 2, the nearest whole number
  // Down: the picture moves up, to show what is below.
  const int y = view.y;
  TakeViewEvent(view, room, {ViewEvent::kWheel, 500, 900, 0, 50});
  EXPECT_EQ(view.y, y - 50);
  // A trackpad's pinch comes as small steps of the wheel with Ctrl.
  for (int i = 0; i < 50; ++i) TakeViewEvent(view, room, {ViewEvent::kZoomWheel, 500, 900, 0, 4});
  EXPECT_FALSE(Zoomed(view));
  // The keys' steps, and the whole screen.
  ViewEvent in{ViewEvent::kStep, 500, 900};
  in.step = ZoomStep::kIn;
  TakeViewEvent(view, room, in);
  EXPECT_TRUE(Zoomed(view));
  TakeViewEvent(view, room, {ViewEvent::kStep, 500, 900});
  EXPECT_FALSE(Zoomed(view));
}

}  // namespace
}  // namespace tw::web
