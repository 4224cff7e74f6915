// The shown size of the screen on the page: a whole factor, or the 4:3 room filled sharply.
#include "hosts/web/screen_fit.h"

#include <algorithm>

namespace tw::web {

ScreenFit FitScreen(const EditionProfile& edition, int roomW, int roomH, bool wholeOnly) {
  const Placement whole = PlaceInWindow(edition, false, roomW, roomH);
  // The largest 4:3 size in the room.
  const int fitW = std::max(1, std::min(roomW, roomH * 4 / 3));
  const int fitH = std::max(1, fitW * 3 / 4);
  const bool wholeFits = whole.size.width <= roomW && whole.size.height <= roomH;
  if (wholeOnly || (wholeFits && whole.size.width >= kWholeFactorFills * fitW))
    return {whole, whole.size};
  const int factor = LargestFactor(edition, false, roomW, roomH);
  const Shown at = ShownSize(edition, false, factor);
  const Shown frame = at.width >= fitW ? at : ShownSize(edition, false, factor + 1);
  return {{(roomW - fitW) / 2, (roomH - fitH) / 2, {fitW, fitH}}, frame};
}

}  // namespace tw::web
