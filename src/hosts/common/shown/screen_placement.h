// Where a host shows the screen in the room it has (a window's drawable area, a browser page's
// pixels): scaled by the largest whole factor that fits, stretched to 4:3 where the edition's
// pixels are not square, centred; and a pointer position in that room mapped back through the
// same scaling to the mouse driver's position.
#pragma once

#include "editions/edition.h"

namespace tw {

// The displayed size of the screen.
struct Shown {
  int width;
  int height;
};

// Whether the screen is stretched to 4:3: 320x200 and 640x350 are, unless square pixels are
// asked for; 640x480 is 4:3 already.
bool StretchedTo43(const EditionProfile& edition, bool squarePixels);
// The displayed size at a whole horizontal factor.
Shown ShownSize(const EditionProfile& edition, bool squarePixels, int factor);
// The largest whole factor (at least 1) whose displayed size fits in room.
int LargestFactor(const EditionProfile& edition, bool squarePixels, int roomW, int roomH);

// Where the screen sits in the room: centred, with bars around it.
struct Placement {
  int x, y;
  Shown size;
};
Placement PlaceInWindow(const EditionProfile& edition, bool squarePixels, int outW, int outH);

// The screen filling the room: as large as fits at its shape (4:3, or the edition's own with
// square pixels), centred. The frame is built at the whole factors across and down that first
// cover that size (`built`: every screen pixel one block of one colour) and scaled down to
// `place.size` in one smooth step, so each edge between two screen pixels is softened over at
// most one row or column of the room's pixels, and every other pixel of the room shows one screen
// pixel's colour exactly. With `wholePixels`, or where the room is smaller than one factor, or
// the built frame would be larger than `largest`, the screen is placed at the largest whole
// factor that fits (PlaceInWindow) and `built` is that same size.
struct SharpPlacement {
  Placement place;
  Shown built;
};
SharpPlacement FillRoom(const EditionProfile& edition, bool squarePixels, bool wholePixels,
                        int outW, int outH, Shown largest);

// A position in the room (in its pixels) to the driver's position: rows in screen pixels, and
// the driver's reading for the column under the position (twice the column in mode 13, so only
// even readings). Positions off the picture are brought to its nearest edge.
void WindowToDriver(const EditionProfile& edition, const Placement& place, double px, double py,
                    int& rawX, int& rawY);

}  // namespace tw
