// While a picture file is open, a transfer asked for by a function-key handler (F7 goes to
// numpad mode) is held back and takes effect once the command is done with the file: the file
// is then never left open, half written or half drawn.
#pragma once

#include <optional>

#include "shell/entry.h"

namespace tw {

using HeldTransfer = std::optional<Transfer>;

// Runs one device step. A handler runs at the step boundary, before the step does anything, so
// when it asks for a transfer the step is run again; the first transfer asked for is kept.
// A handler that does not return stays held until its trap is armed again, so the same handler
// cannot ask twice; past one try per trap the transfer is let through.
template <class Step>
auto Holding(HeldTransfer& held, Step&& step) -> decltype(step()) {
  for (int tries = 0;; ++tries) {
    try {
      return step();
    } catch (const Transfer& transfer) {
      if (tries > 12) throw;
      if (!held) held = transfer;
    }
  }
}

// Carries out a held transfer, if there is one.
inline void Release(const HeldTransfer& held) {
  if (held) throw *held;
}

}  // namespace tw
