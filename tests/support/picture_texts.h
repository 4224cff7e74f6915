// Picture file texts for the tests of the reading: random files with every kind of number,
// separator and stray byte the reader has rules for, and files in the writer's own form with a
// few faults put in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace tw {

// Random file contents: mostly the writer's records, with every kind of number, separator and
// stray byte the reader has rules for mixed in at some rate.
inline std::string RandomPictureText(std::mt19937& random, size_t records) {
  // One token in `oddity` is an odd one; none at all in some files.
  const auto oddity = static_cast<uint32_t>(random() % 4 == 0 ? 0 : 1 + random() % 200);
  const auto odd = [&] { return oddity != 0 && random() % oddity == 0; };
  std::string text;
  for (size_t r = 0; r < records; ++r) {
    for (int field = 0; field < 3; ++field) {
      if (odd()) {
        static const char* const kStrange[] = {
            "-",      "+",      "-12",   "+7",        "32767",        "32768",
            "-32768", "-32769", "99999", "123456789", "000000000042", "00",
            "x",      "\t",     ".",     ",",         ", ",           "1.5",
            "",       "\x00",   "\xff",  "007",       "65535"};
        text += std::string(kStrange[random() % std::size(kStrange)]);
      } else {
        text += std::to_string(random() % (random() % 3 == 0 ? 1000 : 700));
      }
      if (odd()) {
        static const char* const kGaps[] = {",",   " ,", "  ,  ", "\r", "\n",     "\r\n\r\n",
                                            "   ", ",,", "\n,",   "",   " \r\n ,"};
        text += kGaps[random() % std::size(kGaps)];
      } else {
        text += field == 2 ? " \r\n " : "  ";
      }
    }
  }
  return text;
}

// Records as the writer writes them, " X  Y  C \r\n", each number of one to three digits (so
// shorter and longer records than a picture gives, and every shape of them), then `faults`
// random changes: a byte replaced by one the reader has a rule for or by any byte, a byte left
// out, a byte put in, or the text cut off.
inline std::string WritersFormText(std::mt19937& random, size_t records, size_t faults) {
  std::string text;
  for (size_t r = 0; r < records; ++r) {
    for (int field = 0; field < 3; ++field) {
      static const uint32_t kLimits[] = {10, 100, 1000};
      text += ' ' + std::to_string(random() % kLimits[random() % 3]) + ' ';
    }
    text += "\r\n";
  }
  for (size_t f = 0; f < faults && !text.empty(); ++f) {
    const size_t at = random() % text.size();
    static const char kBytes[] = {' ', '\r', '\n', ',', '-', '+', '0', '7', 'x', '\t', '\0'};
    const char byte = random() % 4 == 0 ? static_cast<char>(random() % 256)
                                        : kBytes[random() % std::size(kBytes)];
    switch (random() % 4) {
      case 0:
        text[at] = byte;
        break;
      case 1:
        text.erase(at, 1);
        break;
      case 2:
        text.insert(at, 1, byte);
        break;
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

}  // namespace tw
