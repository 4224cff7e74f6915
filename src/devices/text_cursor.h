// The text cursor's moves, shared by the device's text and line-input code.
#pragma once

#include "devices/device.h"

namespace tw {

// Cursor to column 1 of the next row; on the last row the screen scrolls up one row.
void NewTextRow(Device& dev);
// Moves the screen's text rows up by `rows` (all of them at most) and blanks the rows left at
// the bottom; the cursor stays where it is.
void ScrollTextRows(Device& dev, int rows);
// Paints one character at the cursor and moves it on, wrapping past the last column.
void PrintCharacter(Device& dev, unsigned char character);

}  // namespace tw
