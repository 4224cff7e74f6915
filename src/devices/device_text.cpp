// Text on the screen: the cursor, PrintText's wrapping and scrolling, numbers, and the screen
// operations that clear it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "devices/device.h"
#include "devices/font.h"
#include "devices/text_cursor.h"

namespace tw {
namespace {

// For each glyph row, the eight pixels as bytes: 0xFF where the row's bit is set, bit 7 being the
// leftmost pixel (the lowest address).
constexpr std::array<uint64_t, 256> MakeRowMasks() {
  std::array<uint64_t, 256> masks{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned b = 0; b < 8; ++b) {
      if (bits & (0x80u >> b)) masks[bits] |= uint64_t{0xFF} << (8 * b);
    }
  }
  return masks;
}
constexpr std::array<uint64_t, 256> kRowMasks = MakeRowMasks();
static_assert(std::endian::native == std::endian::little, "row masks are laid out little-endian");

// Paints one text cell: the glyph in the text colour, the rest of the cell in colour 0, one
// eight-byte store a row. The cursor always stands inside the grid, so the cell lies wholly on
// the screen.
void DrawCell(Device& dev, int row, int col, unsigned char character) {
  const int h = dev.edition.cellHeight;
  const uint8_t* glyph = GlyphRows(h, character);
  const uint64_t ink = ScreenColour(dev, dev.textColour) * uint64_t{0x0101010101010101};
  uint8_t* p =
      dev.pixels.data() +
      static_cast<size_t>(h) * static_cast<size_t>(row - 1) * static_cast<size_t>(dev.width) +
      8 * static_cast<size_t>(col - 1);
  for (int r = 0; r < h; ++r, p += dev.width) {
    const uint64_t pixels = kRowMasks[glyph[r]] & ink;
    std::memcpy(p, &pixels, sizeof pixels);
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
