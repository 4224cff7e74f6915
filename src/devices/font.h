// The text fonts: 8 x 8, 8 x 14 and 8 x 16 cells for the characters 32..126, drawn as blocks of
// '#' and '.' in font_8x8.cpp, font_8x14.cpp and font_8x16.cpp. Any other character shows the
// placeholder glyph.
#pragma once

#include <cstdint>

namespace tw {

// The rows of a glyph, top row first; bit 7 of a row is the leftmost pixel. cellHeight is 8, 14
// or 16; the result holds cellHeight rows.
const uint8_t* GlyphRows(int cellHeight, unsigned char character);

// All 96 glyphs of a font one after the other, each cellHeight rows: the characters 32..126,
// then the placeholder, and after them blank rows, so that sixteen bytes may be read from any
// glyph's start. GlyphRows(h, c) is FontRows(h) + GlyphIndex(c) * h.
const uint8_t* FontRows(int cellHeight);
inline int GlyphIndex(unsigned char character) {
  return (character >= 32 && character <= 126) ? character - 32 : 95;
}

// The source data: for each of the 95 characters 32..126 in order, cellHeight strings of eight
// '#' or '.' characters, then the placeholder glyph's cellHeight strings.
extern const char* const kFont8x8[96 * 8];
extern const char* const kFont8x14[96 * 14];
extern const char* const kFont8x16[96 * 16];

}  // namespace tw
