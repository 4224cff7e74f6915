// How large the page shows the screen in the room the stage gives it (in device pixels): at a
// whole factor when that fills the room, and otherwise at the largest 4:3 size that fits, made
// sharply: the frame is built at the smallest whole factor that covers that size and the browser
// smooths it one step down, so that no screen pixel's edge is blurred over more than one device
// pixel. Whole factors only, when the user asks for them.
#pragma once

#include "editions/edition.h"
#include "hosts/common/shown/screen_placement.h"

namespace tw::web {

// A whole factor is taken when it gives at least this share of the largest size that fits.
inline constexpr double kWholeFactorFills = 0.9;

struct ScreenFit {
  Placement place;  // where the screen is shown in the room, and its shown size
  Shown frame;      // the size the frame is built at: the shown size, or a whole factor above it
};

ScreenFit FitScreen(const EditionProfile& edition, int roomW, int roomH, bool wholeOnly);

}  // namespace tw::web
