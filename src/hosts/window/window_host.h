// The SDL2 window host: the screen in a window scaled by a whole factor, with the keyboard, the
// mouse and the clock fed into the device at every tick.
#pragma once

#include "editions/edition.h"
#include "hosts/common/options/host_options.h"
#include "hosts/common/options/program_fn.h"

namespace tw {

// Returns the exit status: 0 when the program or the window ended it, 1 when no window could be
// opened, 2 when the tape to record cannot be created.
int RunWindow(const EditionProfile& edition, const HostOptions& options, ProgramFn program);

}  // namespace tw
