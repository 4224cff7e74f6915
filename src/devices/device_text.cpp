// Text on the screen: the cursor, PrintText's wrapping and scrolling, numbers, and the screen
// operations that clear it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "devices/device.h"
#include "devices/fast_paths.h"
#include "devices/font.h"
#include "devices/text_cursor.h"

#if defined(TINTWELL_SSE2)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

#if defined(TINTWELL_SSE2)
// One glyph's rows into its cell at p, two rows a register: each row's byte is spread over eight
// bytes, which are compared with their own bit of the row. The font holds sixteen bytes from any
// glyph's start (font.h), so one load takes all its rows.
template <size_t h>
inline void PaintGlyph(const uint8_t* glyph, uint8_t* p, size_t width, __m128i ink) {
  const __m128i bits = _mm_set1_epi64x(0x0102040810204080);  // bit 7 to the lowest address
  const __m128i rows = _mm_loadu_si128(reinterpret_cast<const __m128i*>(glyph));
  const __m128i twice[2] = {_mm_unpacklo_epi8(rows, rows), _mm_unpackhi_epi8(rows, rows)};
  for (size_t quad = 0; quad < 4; ++quad) {
    const __m128i& t = twice[quad / 2];
    const __m128i fourTimes = quad % 2 == 0 ? _mm_unpacklo_epi16(t, t) : _mm_unpackhi_epi16(t, t);
    for (size_t pair = 0; pair < 2; ++pair) {
      const size_t r = 4 * quad + 2 * pair;  // every cell height is even
      if (r >= h) return;                    // known when compiled
      const __m128i spread = pair == 0 ? _mm_unpacklo_epi32(fourTimes, fourTimes)
                                       : _mm_unpackhi_epi32(fourTimes, fourTimes);
      const __m128i pixels = _mm_and_si128(_mm_cmpeq_epi8(_mm_and_si128(spread, bits), bits), ink);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p + r * width), pixels);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(p + (r + 1) * width),
                       _mm_unpackhi_epi64(pixels, pixels));
    }
  }
}
#else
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

template <size_t h>
inline void PaintGlyph(const uint8_t* glyph, uint8_t* p, size_t width, uint64_t ink) {
  for (size_t r = 0; r < h; ++r, p += width) {
    const uint64_t pixels = kRowMasks[glyph[r]] & ink;
    std::memcpy(p, &pixels, sizeof pixels);
  }
}
#endif

// Paints a run of text cells on one row, from column col on: each glyph in the text colour, the
// rest of its cell in colour 0, one eight-byte store a glyph row. The run lies wholly on the
// row, so every cell lies wholly on the screen.
void DrawCells(Device& dev, int row, int col, const unsigned char* characters, size_t count) {
  const size_t h = static_cast<size_t>(dev.edition.cellHeight);
  const size_t width = static_cast<size_t>(dev.width);  // read once: the stores may alias it
#if defined(TINTWELL_SSE2)
  const __m128i ink = _mm_set1_epi8(static_cast<char>(ScreenColour(dev, dev.textColour)));
#else
  const uint64_t ink = ScreenColour(dev, dev.textColour) * uint64_t{0x0101010101010101};
#endif
  const uint8_t* const font = FontRows(static_cast<int>(h));
  uint8_t* const first = dev.pixels.data() + h * static_cast<size_t>(row - 1) * width +
                         8 * static_cast<size_t>(col - 1);
  // The cells' rows are rarely still in the cache: ask for all of them before the first store.
  for (size_t r = 0; r < h; ++r) {
    __builtin_prefetch(first + r * width, 1);
    __builtin_prefetch(first + r * width + 8 * count - 1, 1);
  }
  // Each cell height has its own copy of the loop, with the glyph's rows unrolled.
  const auto paint = [&]<size_t kHeight>() {
    for (size_t i = 0; i < count; ++i) {
      const uint8_t* glyph = font + static_cast<size_t>(GlyphIndex(characters[i])) * kHeight;
      PaintGlyph<kHeight>(glyph, first + 8 * i, width, ink);
    }
  };
  if (h == 16) {
    paint.operator()<16>();
  } else if (h == 14) {
    paint.operator()<14>();
  } else {
    paint.operator()<8>();
  }
}

}  // namespace

void ScrollTextRows(Device& dev, int rows) {
  const auto shift =
      static_cast<size_t>(std::clamp(rows, 0, static_cast<int>(dev.edition.textRows)));
  const size_t rowBytes = static_cast<size_t>(dev.width) * dev.edition.cellHeight;
  const size_t total = rowBytes * dev.edition.textRows;
  const size_t moved = total - shift * rowBytes;
  std::memmove(dev.pixels.data(), dev.pixels.data() + shift * rowBytes, moved);
  std::fill(dev.pixels.begin() + static_cast<long>(moved),
            dev.pixels.begin() + static_cast<long>(total), 0);
}

void NewTextRow(Device& dev) {
  dev.cursorCol = 1;
  if (dev.cursorRow < dev.edition.textRows) {
    ++dev.cursorRow;
  } else {
    ScrollTextRows(dev, 1);
  }
}

void PrintCharacter(Device& dev, unsigned char character) {
  if (dev.cursorCol > dev.edition.textColumns) NewTextRow(dev);
  DrawCells(dev, dev.cursorRow, dev.cursorCol, &character, 1);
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
  if (dev.report.editing && !dev.clearedWhileEditing) {
    dev.screenAtClear.assign(dev.pixels.begin(), dev.pixels.end());
    dev.clearedWhileEditing = true;
  }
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
  // Character by character this wraps past the last column; a row's share is painted at once.
  const auto* next = reinterpret_cast<const unsigned char*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    if (dev.cursorCol > dev.edition.textColumns) NewTextRow(dev);
    const size_t room = static_cast<size_t>(dev.edition.textColumns - dev.cursorCol + 1);
    const size_t run = std::min(left, room);
    DrawCells(dev, dev.cursorRow, dev.cursorCol, next, run);
    dev.cursorCol += static_cast<int>(run);
    next += run;
    left -= run;
  }
  if (endLine) NewTextRow(dev);
}

size_t FormatNumberInto(int number, char* out) {
  unsigned long magnitude = number < 0 ? static_cast<unsigned long>(-static_cast<long>(number))
                                       : static_cast<unsigned long>(number);
  char digits[12];
  size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  size_t n = 0;
  out[n++] = number < 0 ? '-' : ' ';
  while (count > 0) out[n++] = digits[--count];
  out[n++] = ' ';
  return n;
}

std::string FormatNumber(int number) {
  char text[kNumberTextBytes];
  return std::string(text, FormatNumberInto(number, text));
}

void PrintNumber(Device& dev, int number, bool endLine) {
  char text[kNumberTextBytes];
  PrintText(dev, std::string_view(text, FormatNumberInto(number, text)), endLine);
}

}  // namespace tw
