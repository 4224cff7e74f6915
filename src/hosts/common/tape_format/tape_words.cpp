/*
 * Parses unsigned decimal numbers strictly: a sign, a blank or a stray character rejects the whole
 * word.
 */
#include "hosts/common/tape_format/tape_words.h"

namespace tw {

std::optional<int> ParseTapeCount(std::string_view word) {
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
  // overflow.
  if (word.empty() || word.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<double> ParseTapeSeconds(std::string_view word) {
  const size_t point = word.find('.');
  std::string_view whole = word.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : word.substr(point + 1);
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  // The whole part is required, so .5 is refused; 1.25 gives 1 + 0.2 + 0.05.
  std::optional<int> w = ParseTapeCount(whole);
  if (!w) return std::nullopt;
  double value = *w;
  double scale = 0.1;
  for (char c : fraction) {
    if (c < '0' || c > '9') return std::nullopt;
    value += (c - '0') * scale;
    scale /= 10;
  }
  return value;
}

}  // namespace tw
