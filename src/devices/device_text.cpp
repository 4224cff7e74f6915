// Text on the screen: the cursor, PrintText's wrapping and scrolling, numbers, and the screen
// operations that clear it.
#include <algorithm>
#include <cstring>

#include "devices/device.h"
#include "devices/font.h"
#include "devices/text_cursor.h"

namespace tw {
namespace {

// Paints one text cell: the glyph in the text colour, the rest of the cell in colour 0. The
// cursor always stands inside the grid, so the cell lies wholly on the screen.
void DrawCell(Device& dev, int row, int col, unsigned char character) {
  const int h = dev.edition.cellHeight;
  const uint8_t* glyph = GlyphRows(h, character);
  const uint8_t ink = ScreenColour(dev, dev.textColour);
  uint8_t* p = dev.pixels.data() + static_cast<size_t>(h) * (row - 1) * dev.width + 8 * (col - 1);
  for (int r = 0; r < h; ++r, p += dev.width) {
    const uint8_t bits = glyph[r];
    for (int b = 0; b < 8; ++b) p[b] = (bits & (0x80 >> b)) ? ink : 0;
  }
}

// Moves the screen's text rows up by one and blanks the last row.
void ScrollUp(Device& dev) {
  const size_t rowBytes = static_cast<size_t>(dev.width) * dev.edition.cellHeight;
  const size_t total =
      static_cast<size_t>(dev.width) * dev.edition.textRows * dev.edition.cellHeight;
  std::memmove(dev.pixels.data(), dev.pixels.data() + rowBytes, total - rowBytes);
  std::fill(dev.pixels.begin() + static_cast<long>(total - rowBytes),
            dev.pixels.begin() + static_cast<long>(total), 0);
}

}  // namespace

void NewTextRow(Device& dev) {
  dev.cursorCol = 1;
  if (dev.cursorRow < dev.edition.textRows) {
    ++dev.cursorRow;
  } else {
    ScrollUp(dev);
  }
}

void PrintCharacter(Device& dev, unsigned char character) {
  if (dev.cursorCol > dev.edition.textColumns) NewTextRow(dev);
  DrawCell(dev, dev.cursorRow, dev.cursorCol, character);
  ++dev.cursorCol;
}

void SetMode(Device& dev, int mode) {
  StepBoundary(dev);
  if (mode != dev.edition.mode) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  std::fill(dev.pixels.begin(), dev.pixels.end(), 0);
  dev.cursorRow = dev.cursorCol = 1;
  dev.textColour = 15;
}

void ClearScreen(Device& dev) {
  StepBoundary(dev);
  std::fill(dev.pixels.begin(), dev.pixels.end(), 0);
  dev.cursorRow = dev.cursorCol = 1;
}

void SetTextColour(Device& dev, int colour) {
  StepBoundary(dev);
  if (colour < 0 || colour >= dev.edition.colours) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  dev.textColour = colour;
}

void MoveTextCursor(Device& dev, int row, int col) {
  StepBoundary(dev);
  if (row < 1 || row > dev.edition.textRows || col < 1 || col > dev.edition.textColumns) {
    RaiseError(dev, kIllegalFunctionCall);
    return;
  }
  dev.cursorRow = row;
  dev.cursorCol = col;
}

void PrintText(Device& dev, std::string_view text, bool endLine) {
  StepBoundary(dev);
  // A text that does not fit in the rest of the row starts on the next one, unless the cursor
  // already stands at the start of a row; a text longer than a row goes on over the next rows.
  const int rest = dev.edition.textColumns - dev.cursorCol + 1;
  if (dev.cursorCol > 1 && static_cast<int>(text.size()) > rest) NewTextRow(dev);
  for (char c : text) PrintCharacter(dev, static_cast<unsigned char>(c));
  if (endLine) NewTextRow(dev);
}

std::string FormatNumber(int number) {
  std::string s = number < 0 ? "-" : " ";
  s += std::to_string(number < 0 ? -static_cast<long>(number) : number);
  s += ' ';
  return s;
}

void PrintNumber(Device& dev, int number, bool endLine) {
  PrintText(dev, FormatNumber(number), endLine);
}

}  // namespace tw
