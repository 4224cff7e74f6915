// One soak of one edition: the program plays random tapes (random_tape.h) in a scratch folder,
// started again whenever it ends by itself, until the ticks are used up. It fails on a hang (no
// tick for a minute), on memory that grows from the first to the last tenth of the ticks (the
// resident memory; the heap in use under AddressSanitizer, see soak_checks.h; both less what the
// undo history holds, which must keep to its limits instead), on a file made
// outside the scratch folder, on a picture file that does not read back and on a temporary file
// left behind; a crash or a sanitizer report ends the process by itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "editions/edition.h"

namespace tw::soak {

struct SoakOptions {
  const EditionProfile* edition = nullptr;
  long ticks = 50000;
  uint64_t seed = 1;
  std::filesystem::path workdir;  // made fresh; the scratch folder is workdir/scratch
};

struct SoakResult {
  long ticks = 0;
  int runs = 0;      // times the program was started
  int pictures = 0;  // picture files in the scratch folder at the end
  // The most memory (MeasuredBytes in soak_checks.h) in the first tenth of the ticks and in the
  // last, in bytes, and what was measured.
  long measuredFirst = 0;
  long measuredLast = 0;
  std::string measured;
  std::vector<std::string> faults;
};

// What the memory may grow by from the first tenth to the last: the allocator's and the code's
// pages that a rarely used path first touches late.
inline constexpr long kGrowthAllowed = 1 << 20;

SoakResult RunSoak(const SoakOptions& options);

}  // namespace tw::soak
