/*
 * Copies a text in one pass, doubling backslashes so that a typed \x1b still reads differently
 * from an escaped ESC byte.
 */
#include "hosts/common/options/escaped_text.h"

namespace tw {

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7f) {
      out += c;
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      // The high four bits pick the first digit, the low four the second: 0x1b gives '1', then
      // 'b'.
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace tw
