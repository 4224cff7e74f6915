// Writing the picture file: one record per pixel above colour 0 inside the picture frame,
// column by column.
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pictures/picture_records.h"
#include "pictures/pictures.h"

namespace tw {
namespace {

// Appends n as PrintNumber prints it: a minus sign or a blank, the digits, one blank.
char* AppendNumber(int n, char* out) {
  unsigned magnitude =
      n < 0 ? static_cast<unsigned>(-static_cast<long>(n)) : static_cast<unsigned>(n);
  *out++ = n < 0 ? '-' : ' ';
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (count > 0) *out++ = digits[--count];
  *out++ = ' ';
  return out;
}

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
  if (static_cast<unsigned>(n) >= 1000) return AppendNumber(n, out);
  const FormattedNumber& f = kSmallNumbers[static_cast<size_t>(n)];
  std::memcpy(out, f.text, sizeof f.text);  // the record has room for the whole eight
  return out + f.length;
}

inline char* AppendRecord(int x, int y, int colour, char* out) {
  char* end = AppendField(colour, AppendField(y, AppendField(x, out)));
  std::memcpy(end, "\r\n", 2);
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

// The records of one column of the scan, from row `first` to row `last`, formatted into out;
// returns the end. Every number of the scan is below 1000 and every colour below 256, so each
// field is one eight-byte store from a table, and the records' lengths are summed off to the
// side of the stores. The column's pixels are read straight from the screen, one row apart.
char* AppendColumn(const Device& dev, int x, int first, int last, char* out) {
  // Every field is read into locals before the record's stores: the stores go through char
  // pointers, which may alias anything, so the tables would otherwise be read again after them.
  uint64_t xText;
  std::memcpy(&xText, kSmallNumbers[static_cast<size_t>(x)].text, sizeof xText);
  const size_t xLength = kSmallNumbers[static_cast<size_t>(x)].length;
  const size_t width = static_cast<size_t>(dev.width);
  const uint8_t* p =
      dev.pixels.data() + static_cast<size_t>(first) * width + static_cast<size_t>(x);
  for (int y = first; y <= last; ++y, p += width) {
    const uint8_t colour = *p;
    if (colour == 0) continue;
    const FormattedNumber& fy = kSmallNumbers[static_cast<size_t>(y)];
    const FormattedNumber& fc = kColourFields[colour];
    uint64_t yText;
    uint64_t cText;
    std::memcpy(&yText, fy.text, sizeof yText);
    std::memcpy(&cText, fc.text, sizeof cText);
    const size_t yLength = fy.length;
    const size_t cLength = fc.length;
    __builtin_prefetch(out + 1024, 1);  // the file's buffer is larger than the cache: ask ahead
    std::memcpy(out, &xText, sizeof xText);
    std::memcpy(out + xLength, &yText, sizeof yText);
    std::memcpy(out + xLength + yLength, &cText, sizeof cText);
    out += xLength + yLength + cLength;
  }
  return out;
}

}  // namespace

std::string PictureFileName(const Editor& ed) {
  return ed.pictureName + ".SSF";
}

PictureArea PictureFileArea(const EditionProfile& edition) {
  return {1, 19, edition.width - 2, edition.height - 2};
}

size_t FormatRecord(int x, int y, int colour, char* out) {
  return static_cast<size_t>(AppendRecord(x, y, colour, out) - out);
}

bool WritePictureFile(Editor& ed, Device& dev) {
  // An open file is closed, and an unfinished one removed, by its handle if a handler that
  // does not return leaves in the middle: the old picture file then stays as it was.
  OutputFileHandle file = CreateOutputFile(dev, PictureFileName(ed));
  // The inside of the picture frame: the frame, the status bar and column 0 are not stored.
  const PictureArea area = PictureFileArea(dev.edition);
  const int lastX = area.x2;
  const int lastY = area.y2;
  // Room for a whole column, with the eight bytes that the last field's store may reach past
  // the record.
  const size_t columnBytes = static_cast<size_t>(lastY - area.y1 + 1) * kMaxRecordBytes + 8;
  // A column is one step: reserving its room is a step boundary, and nothing in the column looks
  // at the keyboard, so no trap can become due before the next one. pointX and pointY stand at
  // the column's first pixel there, as the scan reaches it.
  for (int x = area.x1; x <= lastX; ++x) {
    ed.pointX = static_cast<int16_t>(x);
    ed.pointY = static_cast<int16_t>(area.y1);
    // The column's records are formatted straight into the file's buffer, with no copy made.
    char* const column = ReserveText(dev, file.get(), columnBytes);
    if (column == nullptr) continue;
    char* const end = AppendColumn(dev, x, area.y1, lastY, column);
    CommitText(file.get(), static_cast<size_t>(end - column));
  }
  ed.pointX = static_cast<int16_t>(lastX + 1);  // where the scan's loops end
  ed.pointY = static_cast<int16_t>(lastY + 1);
  const bool saved = CloseOutputFile(dev, std::move(file));
  if (saved) ReportPictureFiled(dev);
  return saved;
}

}  // namespace tw
