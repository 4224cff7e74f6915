// An edition as GoogleTest prints a test's parameter: by its name, not its address
// ("where GetParam() = TINT12").
#pragma once

#include <ostream>

#include "editions/edition.h"

namespace tw {

inline void PrintTo(const EditionProfile* edition, std::ostream* out) {
  *out << (edition ? edition->deliverableName : "no edition");
}

}  // namespace tw
