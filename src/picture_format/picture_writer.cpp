// Writing the picture file: one record per pixel above colour 0 inside the picture frame,
// column by column.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "devices/fast_paths.h"
#include "picture_format/column_block.h"
#include "picture_format/picture_file.h"
#include "picture_format/picture_records.h"

#if defined(TINTWELL_SSE2)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

// The numbers 0..999, which are all that a picture holds, ready formatted and padded to eight
// bytes, so that each is put down with one store.
struct FormattedNumber {
  char text[8];
  uint8_t length;
};
constexpr auto kSmallNumbers = [] {
  std::array<FormattedNumber, 1000> table{};
  for (int n = 0; n < 1000; ++n) {
    FormattedNumber& f = table[static_cast<size_t>(n)];
    const int digits = n < 10 ? 1 : n < 100 ? 2 : 3;
    f.text[0] = ' ';
    for (int i = digits, rest = n; i >= 1; --i, rest /= 10) {
      f.text[i] = static_cast<char>('0' + rest % 10);
    }
    f.text[digits + 1] = ' ';
    f.length = static_cast<uint8_t>(digits + 2);
  }
  return table;
}();

inline char* AppendField(int n, char* out) {
  if (static_cast<unsigned>(n) >= 1000) return out + FormatNumberInto(n, out);
  const FormattedNumber& f = kSmallNumbers[static_cast<size_t>(n)];
  std::memcpy(out, f.text, sizeof f.text);  // the record has room for the whole eight
  return out + f.length;
}

inline char* AppendRecord(int x, int y, int colour, char* out) {
  char* end = AppendField(colour, AppendField(y, AppendField(x, out)));
  // A record's line end, not a C string: no terminator follows it.
  std::memcpy(end, "\r\n", 2);  // NOLINT(bugprone-not-null-terminated-result)
  return end + 2;
}

// The colours 0..255 as the last field of a record, with the line end: " 255 \r\n" at most.
constexpr auto kColourFields = [] {
  std::array<FormattedNumber, 256> table{};
  for (size_t n = 0; n < table.size(); ++n) {
    table[n] = kSmallNumbers[n];
    table[n].text[table[n].length] = '\r';
    table[n].text[table[n].length + 1] = '\n';
    table[n].length = static_cast<uint8_t>(table[n].length + 2);
  }
  return table;
}();

// With 16 colours, the whole of a record after its x, " Y  C \r\n", comes from one table of
// every row and colour: each entry is 16 bytes, the text (11 bytes at most) with its length in
// the last byte, so that a record is two stores and one add.
constexpr int kTailRows = 480;
constexpr int kTailColours = 16;
struct RecordTail {
  alignas(16) char text[16];
};
constexpr auto kRecordTails = [] {
  std::array<RecordTail, kTailRows * kTailColours> table{};
  for (int y = 0; y < kTailRows; ++y) {
    for (int c = 0; c < kTailColours; ++c) {
      RecordTail& t = table[static_cast<size_t>(y * kTailColours + c)];
      const FormattedNumber& fy = kSmallNumbers[static_cast<size_t>(y)];
      const FormattedNumber& fc = kColourFields[static_cast<size_t>(c)];
      for (size_t i = 0; i < fy.length; ++i) t.text[i] = fy.text[i];
      for (size_t i = 0; i < fc.length; ++i) t.text[fy.length + i] = fc.text[i];
      t.text[15] = static_cast<char>(fy.length + fc.length);
    }
  }
  return table;
}();
// Sixteen bytes moved as one value, so that a tail is one store.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));

// The x field of a record: one eight-byte store and its length.
struct XField {
  uint64_t text;
  size_t length;
};
XField XFieldOf(int x) {
  XField f;
  std::memcpy(&f.text, kSmallNumbers[static_cast<size_t>(x)].text, sizeof f.text);
  f.length = kSmallNumbers[static_cast<size_t>(x)].length;
  return f;
}

// The record of a pixel in three stores, x, y and colour. Every field is read into locals before
// the stores: those go through char pointers, which may alias anything, so the tables would
// otherwise be read again after them.
inline char* AppendFields(XField xf, int y, uint8_t colour, char* out) {
  const FormattedNumber& fy = kSmallNumbers[static_cast<size_t>(y)];
  const FormattedNumber& fc = kColourFields[colour];
  uint64_t yText;
  uint64_t cText;
  std::memcpy(&yText, fy.text, sizeof yText);
  std::memcpy(&cText, fc.text, sizeof cText);
  const size_t yLength = fy.length;
  const size_t cLength = fc.length;
  std::memcpy(out, &xf.text, sizeof xf.text);
  std::memcpy(out + xf.length, &yText, sizeof yText);
  std::memcpy(out + xf.length + yLength, &cText, sizeof cText);
  return out + xf.length + yLength + cLength;
}

// Calls record(i, colour) for each pixel i of the column's `rows` that is above colour 0, in
// order. At a pixel of colour 0, eight are looked at at once: the column is followed by eight
// zeros (ColumnBlock).
template <class Record>
inline void ForEachPixelAboveZero(const uint8_t* pixels, int rows, Record record) {
  const uint8_t* const end = pixels + rows;
  for (const uint8_t* p = pixels; p < end; ++p) {
    const uint8_t colour = *p;
    if (colour == 0) {
      uint64_t eight;
      std::memcpy(&eight, p, sizeof eight);
      if (eight == 0) p += 7;
      continue;
    }
    record(static_cast<size_t>(p - pixels), colour);
  }
}

// The records of one column, whose pixels from row `first` on lie side by side in `pixels`,
// formatted into out; returns the end. Every number of the scan is below 1000 and every colour
// below 256, so each field is one store from a table, and the records' lengths are summed off to
// the side of the stores.
char* AppendColumnInFields(const uint8_t* pixels, int x, int first, int rows, char* out) {
  const XField xf = XFieldOf(x);
  ForEachPixelAboveZero(pixels, rows, [&](size_t i, uint8_t colour) {
    out = AppendFields(xf, first + static_cast<int>(i), colour, out);
  });
  return out;
}

#if defined(TINTWELL_SSE2)

// With every row of the scan and every colour of the column in the tail table, a record is one
// sixteen-byte store: its tail moved up past the x's kXLength bytes, with the x put in below it.
// The x and the longest tail, five bytes and eleven, fill the sixteen exactly.
template <int kXLength>
inline char* AppendTailRecord(__m128i x, const RecordTail& tail, char* out) {
  const __m128i text = _mm_load_si128(reinterpret_cast<const __m128i*>(tail.text));
  const size_t length = static_cast<uint8_t>(tail.text[15]);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_or_si128(x, _mm_slli_si128(text, kXLength)));
  return out + kXLength + length;
}

// The column sixteen pixels at a time: sixteen records in a row where none is of colour 0, and
// otherwise one record for each bit of the mask of the others. The column is followed by zeros
// up to the end of its last sixteen (ColumnBlock), and a zero makes no record.
template <int kXLength>
char* AppendTailColumn(const uint8_t* pixels, __m128i x, const RecordTail* tails, int rows,
                       char* out) {
  for (size_t i = 0; i < static_cast<size_t>(rows); i += 16) {
    const uint8_t* const p = pixels + i;
    const RecordTail* const row = tails + i * kTailColours;
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i zeros = _mm_cmpeq_epi8(sixteen, _mm_setzero_si128());
    unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(zeros)) & 0xFFFFu;
    if (others == 0xFFFFu) {
#pragma GCC unroll 16
      for (size_t k = 0; k < 16; ++k) {
        out = AppendTailRecord<kXLength>(x, row[k * kTailColours + p[k]], out);
      }
      continue;
    }
    for (; others != 0; others &= others - 1) {
      const auto k = static_cast<size_t>(__builtin_ctz(others));
      out = AppendTailRecord<kXLength>(x, row[k * kTailColours + p[k]], out);
    }
  }
  return out;
}

char* AppendColumnOfTails(const uint8_t* pixels, int x, int first, int rows, char* out) {
  const XField xf = XFieldOf(x);
  const RecordTail* tails = kRecordTails.data() + first * kTailColours;
  // The x's own bytes alone, in the low lanes, the rest zero for the tail.
  const uint64_t own = xf.text & ((uint64_t{1} << (8 * xf.length)) - 1);
  const __m128i xText = _mm_cvtsi64_si128(static_cast<long long>(own));
  switch (xf.length) {
    case 3:
      return AppendTailColumn<3>(pixels, xText, tails, rows, out);
    case 4:
      return AppendTailColumn<4>(pixels, xText, tails, rows, out);
    default:
      return AppendTailColumn<5>(pixels, xText, tails, rows, out);
  }
}

#else

// Where the processor has no byte shifts, a record from the tail table is two stores: the x and
// then its tail over the x's padding.
char* AppendColumnOfTails(const uint8_t* pixels, int x, int first, int rows, char* out) {
  const XField xf = XFieldOf(x);
  const RecordTail* const tails = kRecordTails.data() + first * kTailColours;
  ForEachPixelAboveZero(pixels, rows, [&](size_t i, uint8_t colour) {
    const RecordTail& tail = tails[i * kTailColours + colour];
    Bytes16 text;
    std::memcpy(&text, tail.text, sizeof text);
    const size_t length = static_cast<uint8_t>(tail.text[15]);
    std::memcpy(out, &xf.text, sizeof xf.text);
    std::memcpy(out + xf.length, &text, sizeof text);
    out += xf.length + length;
  });
  return out;
}

#endif

}  // namespace

std::string PictureFileName(const std::string& pictureName) {
  return pictureName + ".SSF";
}

size_t FormatRecord(int x, int y, int colour, char* out) {
  return static_cast<size_t>(AppendRecord(x, y, colour, out) - out);
}

bool WritePictureFile(Device& dev, const std::string& fileName, WorkingPoint point) {
  // An open file is closed, and an unfinished one removed, by its handle if a handler that
  // does not return leaves in the middle: the old picture file then stays as it was.
  OutputFileHandle file = CreateOutputFile(dev, fileName);
  // The inside of the picture frame: the frame, the status bar and column 0 are not stored.
  const PictureArea area = PictureFileArea(dev.edition);
  const int lastX = area.x2;
  const int lastY = area.y2;
  // Room for a whole column, with the sixteen bytes that the last store may reach past the
  // record.
  const int rows = lastY - area.y1 + 1;
  const size_t columnBytes = static_cast<size_t>(rows) * kMaxRecordBytes + 16;
  // The 16-colour editions take every record but its x from the tail table.
  const bool tails = dev.edition.colours <= kTailColours && lastY < kTailRows;
  ColumnBlock block(area.y1, rows);
  // A column is one step: reserving its room is a step boundary, and nothing in the column looks
  // at the keyboard, so no trap can become due before the next one. The working point stands at
  // the column's first pixel there, as the scan reaches it. The columns are read from the screen
  // a block at a time, and read again after a boundary that runs a trap, which may draw.
  for (int x = area.x1; x <= lastX; ++x) {
    point.x = static_cast<int16_t>(x);
    point.y = static_cast<int16_t>(area.y1);
    if (dev.anyTrapPending && !dev.errorBeingHandled) block.x = -1;
    // The column's records are formatted straight into the file's buffer, with no copy made.
    char* const column = ReserveText(dev, file.get(), columnBytes);
    if (column == nullptr) {
      block.x = -1;  // an error handler may have drawn
      continue;
    }
    if (!block.Holds(x)) ReadColumnBlock(dev, x, lastX, block);
    // A pixel outside the edition's colours, which the device never draws, is written all the
    // same, in fields.
    const auto append =
        tails && block.bits < kTailColours ? AppendColumnOfTails : AppendColumnInFields;
    char* const end = append(block.Column(x), x, area.y1, rows, column);
    CommitText(file.get(), static_cast<size_t>(end - column));
  }
  point.x = static_cast<int16_t>(lastX + 1);  // where the scan's loops end
  point.y = static_cast<int16_t>(lastY + 1);
  const bool saved = CloseOutputFile(dev, std::move(file));
  if (saved) ReportPictureFiled(dev);
  return saved;
}

}  // namespace tw
