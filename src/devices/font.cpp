// Turns the '#' and '.' drawings of the fonts into glyph rows once, on first use.
#include "devices/font.h"

#include <cstddef>
#include <vector>

namespace tw {
namespace {

struct DecodedFont {
  int height;
  std::vector<uint8_t> rows;  // 96 glyphs of `height` rows: 95 characters, then the placeholder
};

// Blank rows after the last glyph, so that sixteen bytes may be read from any glyph's start.
constexpr std::size_t kTailRows = 16;

DecodedFont Decode(const char* const* source, int height) {
  const std::size_t glyphRows = 96 * static_cast<std::size_t>(height);
  DecodedFont font{height, std::vector<uint8_t>(glyphRows + kTailRows, 0)};
  for (std::size_t i = 0; i < glyphRows; ++i) {
    uint8_t bits = 0;
    for (int b = 0; b < 8 && source[i][b] != '\0'; ++b) {
      if (source[i][b] == '#') bits |= static_cast<uint8_t>(0x80 >> b);
    }
    font.rows[i] = bits;
  }
  return font;
}

}  // namespace

const uint8_t* FontRows(int cellHeight) {
  static const DecodedFont f8 = Decode(kFont8x8, 8);
  static const DecodedFont f14 = Decode(kFont8x14, 14);
  static const DecodedFont f16 = Decode(kFont8x16, 16);
  const DecodedFont& font = cellHeight == 8 ? f8 : cellHeight == 14 ? f14 : f16;
  return font.rows.data();
}

const uint8_t* GlyphRows(int cellHeight, unsigned char character) {
  return FontRows(cellHeight) +
         static_cast<std::size_t>(GlyphIndex(character)) * static_cast<std::size_t>(cellHeight);
}

}  // namespace tw
