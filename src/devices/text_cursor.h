// The text cursor's moves, shared by the device's text and line-input code.
#pragma once

#include "devices/device.h"

namespace tw {

// Cursor to column 1 of the next row; on the last row the screen scrolls up one row.
void NewTextRow(Device& dev);
// Paints one character at the cursor and moves it on, wrapping past the last column.
void PrintCharacter(Device& dev, unsigned char character);

}  // namespace tw
