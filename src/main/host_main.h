// The host side of a deliverable: reads the host options and runs the program on the tape player
// or in the window.
#pragma once

#include "editions/edition.h"
#include "hosts/common/options/program_fn.h"

namespace tw {

int HostMain(const EditionProfile& edition, int argc, char** argv, ProgramFn program);

}  // namespace tw
