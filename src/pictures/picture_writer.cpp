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

}  // namespace

std::string PictureFileName(const Editor& ed) {
  return ed.pictureName + ".SSF";
}

size_t FormatRecord(int x, int y, int colour, char* out) {
  char* end = AppendField(colour, AppendField(y, AppendField(x, out)));
  *end++ = '\r';
  *end++ = '\n';
  return static_cast<size_t>(end - out);
}

bool WritePictureFile(Editor& ed, Device& dev) {
  // An open file is closed, and an unfinished one removed, by its handle if a handler that
  // does not return leaves in the middle: the old picture file then stays as it was.
  OutputFileHandle file = CreateOutputFile(dev, PictureFileName(ed));
  // The inside of the picture frame: the frame, the status bar and column 0 are not stored.
  const int lastX = dev.width - 2;
  const int lastY = dev.height - 2;
  for (ed.pointX = 1; ed.pointX <= lastX; ++ed.pointX) {
    for (ed.pointY = 19; ed.pointY <= lastY; ++ed.pointY) {
      const int colour = GetPixel(dev, ed.pointX, ed.pointY);
      if (colour > 0) {
        // Formatted straight into the file's buffer: no copy of the record is made.
        char* out = ReserveText(dev, file.get(), kMaxRecordBytes);
        if (out != nullptr) CommitText(file.get(), FormatRecord(ed.pointX, ed.pointY, colour, out));
      }
    }
  }
  return CloseOutputFile(dev, std::move(file));
}

}  // namespace tw
