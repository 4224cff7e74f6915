// The numbers of the tape format, read the same way by the tape parser and by the recorder
// checking what the player will read back.
#pragma once

#include <optional>
#include <string_view>

namespace tw {

// A whole decimal number without a sign, of at most nine digits.
std::optional<int> ParseTapeCount(std::string_view word);
// Decimal seconds: digits, optionally a point and more digits.
std::optional<double> ParseTapeSeconds(std::string_view word);

}  // namespace tw
