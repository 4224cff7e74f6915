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
  const PictureArea area = PictureFileArea(dev.edition);
  const int lastX = area.x2;
  const int lastY = area.y2;
  const size_t columnBytes = static_cast<size_t>(lastY - area.y1 + 1) * kMaxRecordBytes;
  // pointX and pointY follow the scan; the loops count in locals of their own, so that the next
  // pixel does not wait for the last store to the editor variables.
  for (int x = area.x1; x <= lastX; ++x) {
    ed.pointX = static_cast<int16_t>(x);
    // Room for the whole column in the file's buffer; its records are formatted straight into
    // it, with no copy made.
    char* const column = ReserveText(dev, file.get(), columnBytes);
    char* out = column;
    for (int y = area.y1; y <= lastY; ++y) {
      ed.pointY = static_cast<int16_t>(y);
      const int colour = GetPixel(dev, x, y);
      if (colour > 0 && column != nullptr) out = AppendRecord(x, y, colour, out);
    }
    if (column != nullptr) CommitText(file.get(), static_cast<size_t>(out - column));
  }
  ed.pointX = static_cast<int16_t>(lastX + 1);  // where the scan's loops end
  ed.pointY = static_cast<int16_t>(lastY + 1);
  const bool saved = CloseOutputFile(dev, std::move(file));
  if (saved) ReportPictureFiled(dev);
  return saved;
}

}  // namespace tw
