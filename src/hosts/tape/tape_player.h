// The headless host (--play FILE): runs the program with no window, feeding it the input of a
// tape tick by tick and checking the screen where the tape says so.
#pragma once

#include <string>

#include "editions/edition.h"
#include "hosts/common/program_fn.h"

namespace tw {

// Exit status 0 when every check held, 1 at the first one that failed, 2 for a tape that cannot
// be read or has a bad line.
int PlayTape(const EditionProfile& edition, const std::string& tapePath, ProgramFn program);

}  // namespace tw
