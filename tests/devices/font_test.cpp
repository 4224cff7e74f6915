// The three text fonts: well-formed pictures, distinct glyphs and letters that line up.
#include "devices/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace tw {
namespace {

// Rows are counted from 0 at the top of the glyph.
struct FontCase {
  const char* name;
  // One string per row, glyph after glyph from character 32 on, so row r of character c is at (c -
  // 32) * height + r. Row 0 of 'A' in the 8x16 font is at 33 * 16 = 528. The 96th picture, index
  // 95, is the placeholder.
  const char* const* source;
  int height;
  int capTop;    // first row of capitals, digits and ascenders
  int xTop;      // first row of small letters without ascenders
  int baseline;  // last row of every letter that has no descender
};

// In the 8x8 font the baseline is row 6, which leaves only row 7 for descenders.
const FontCase kFonts[] = {
    {"8x8", kFont8x8, 8, 0, 2, 6},
    {"8x14", kFont8x14, 14, 1, 4, 9},
    {"8x16", kFont8x16, 16, 2, 5, 11},
};

// Copies the rows into a vector, so that glyphs compare by content and not by address.
std::vector<uint8_t> Glyph(const FontCase& font, unsigned char c) {
  const uint8_t* rows = GlyphRows(font.height, c);
  return std::vector<uint8_t>(rows, rows + font.height);
}

// Gives -1 for a glyph without ink, which the tests use to recognise a blank one.
int FirstInkRow(const std::vector<uint8_t>& g) {
  for (size_t r = 0; r < g.size(); ++r)
    if (g[r] != 0) return static_cast<int>(r);
  return -1;
}

int LastInkRow(const std::vector<uint8_t>& g) {
  // The test comes before the decrement, so the unsigned index visits size - 1 down to 0 and the
  // loop ends without using a wrapped value.
  for (size_t r = g.size(); r-- > 0;)
    if (g[r] != 0) return static_cast<int>(r);
  return -1;
}

std::string Name(char c) {
  return std::string("'") + c + "'";
}

TEST(Font, SourceRowsAreEightInkOrPaperCharacters) {
  for (const FontCase& font : kFonts) {
    // 95 printable characters and the placeholder: 768 rows for the 8x8 font.
    for (int i = 0; i < 96 * font.height; ++i) {
      const char* row = font.source[i];
      // Must come before strlen. An array with too few initialisers is filled up with null
      // pointers.
      ASSERT_NE(row, nullptr) << font.name << " row " << i << " is missing";
      ASSERT_EQ(std::strlen(row), 8u) << font.name << " row " << i << ": " << row;
      for (int b = 0; b < 8; ++b)
        ASSERT_TRUE(row[b] == '#' || row[b] == '.') << font.name << " row " << i << ": " << row;
    }
  }
}

TEST(Font, DecodedRowsMatchThePicturesLeftmostPixelFirst) {
  for (const FontCase& font : kFonts) {
    for (int c = 32; c <= 126; ++c) {
      const uint8_t* rows = GlyphRows(font.height, static_cast<unsigned char>(c));
      for (int r = 0; r < font.height; ++r) {
        const char* picture = font.source[(c - 32) * font.height + r];
        for (int b = 0; b < 8; ++b) {
          // The leftmost pixel is the highest bit: b = 0 tests 0x80 and b = 7 tests 0x01.
          ASSERT_EQ((rows[r] & (0x80 >> b)) != 0, picture[b] == '#')
              << font.name << " " << Name(static_cast<char>(c)) << " row " << r << " pixel " << b;
        }
      }
    }
  }
}

TEST(Font, SpaceIsBlankAndEveryOtherPrintableHasInk) {
  for (const FontCase& font : kFonts) {
    EXPECT_EQ(FirstInkRow(Glyph(font, ' ')), -1) << font.name;
    for (int c = 33; c <= 126; ++c) {
      EXPECT_NE(FirstInkRow(Glyph(font, static_cast<unsigned char>(c))), -1)
          << font.name << " " << Name(static_cast<char>(c));
    }
  }
}

TEST(Font, NoTwoCharactersShareAGlyphAndThePlaceholderIsUnlikeAll) {
  for (const FontCase& font : kFonts) {
    // Byte 0 has no picture of its own and so yields the placeholder.
    const std::vector<uint8_t> placeholder = Glyph(font, 0);
    EXPECT_NE(FirstInkRow(placeholder), -1) << font.name;
    for (int a = 32; a <= 126; ++a) {
      const std::vector<uint8_t> ga = Glyph(font, static_cast<unsigned char>(a));
      EXPECT_NE(ga, placeholder) << font.name << " " << Name(static_cast<char>(a));
      // Starting at a + 1 compares each pair once, 4465 pairs for a font.
      for (int b = a + 1; b <= 126; ++b) {
        EXPECT_NE(ga, Glyph(font, static_cast<unsigned char>(b)))
            << font.name << " " << Name(static_cast<char>(a)) << " and "
            << Name(static_cast<char>(b));
      }
    }
  }
}

TEST(Font, BytesOutsideThePrintableRangeShowThePlaceholder) {
  for (const FontCase& font : kFonts) {
    std::vector<uint8_t> drawn;
    for (int r = 0; r < font.height; ++r) {
      // The picture after that of character 126, whose index is 94. The bits are packed here from
      // the source, so the expected rows do not come from GlyphRows itself.
      const char* picture = font.source[95 * font.height + r];
      uint8_t bits = 0;
      for (int b = 0; b < 8; ++b)
        if (picture[b] == '#') bits |= static_cast<uint8_t>(0x80 >> b);
      drawn.push_back(bits);
    }
    // 31 and 127 are the neighbours of the printable range, where a bound that is off by one would
    // show.
    for (int c : {0, 1, 10, 31, 127, 128, 200, 255})
      EXPECT_EQ(Glyph(font, static_cast<unsigned char>(c)), drawn) << font.name << " byte " << c;
  }
}

// Letters and digits stand on one baseline, share their heights and keep the rightmost column
// free, so that neighbouring characters never touch.
TEST(Font, LettersAndDigitsLineUp) {
  struct Group {
    const char* what;
    std::string characters;
    bool fromCapTop;  // else from the small-letter height
    bool descends;    // reaches below the baseline
    // Entries that give only four values keep this true. It is false for i and j, whose dots make
    // their top row differ from that of the other small letters.
    bool checkTop = true;
  };
  // Q and t are in no group, so this test asks nothing of their rows.
  const Group groups[] = {
      {"capitals", "ABCDEFGHIJKLMNOPRSTUVWXYZ", true, false},
      {"digits", "0123456789", true, false},
      {"ascenders", "bdfhkl", true, false},
      {"small letters", "acemnorsuvwxz", false, false},
      {"descenders", "gpqy", false, true},
      {"dotted letters", "i", false, false, false},
      {"dotted descenders", "j", false, true, false},
  };
  for (const FontCase& font : kFonts) {
    for (const Group& group : groups) {
      for (char c : group.characters) {
        const std::vector<uint8_t> g = Glyph(font, static_cast<unsigned char>(c));
        const std::string where = std::string(font.name) + " " + group.what + " " + Name(c);
        if (group.checkTop) {
          EXPECT_EQ(FirstInkRow(g), group.fromCapTop ? font.capTop : font.xTop) << where;
        }
        if (group.descends) {
          // Any depth below the baseline will do, since the descenders need not end on one common
          // row.
          EXPECT_GT(LastInkRow(g), font.baseline) << where;
        } else {
          EXPECT_EQ(LastInkRow(g), font.baseline) << where;
        }
        // Bit 0 is the rightmost pixel, the column that has to stay free.
        for (int r = 0; r < font.height; ++r) EXPECT_EQ(g[r] & 1, 0) << where << " row " << r;
      }
    }
  }
}

// With both edge rows blank, characters in lines stacked without a gap do not touch. The loop ends
// at 126, so the placeholder is not held to this.
TEST(Font, TheTallFontsLeaveTheirTopAndBottomRowsBlank) {
  for (const FontCase& font : kFonts) {
    if (font.height == 8) continue;  // the 8-row font uses every row
    for (int c = 32; c <= 126; ++c) {
      const std::vector<uint8_t> g = Glyph(font, static_cast<unsigned char>(c));
      EXPECT_EQ(g.front(), 0) << font.name << " " << Name(static_cast<char>(c));
      EXPECT_EQ(g.back(), 0) << font.name << " " << Name(static_cast<char>(c));
    }
  }
}

}  // namespace
}  // namespace tw
