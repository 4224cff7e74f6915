// Playing a tape into a timelapse (--play FILE --timelapse OUT.gif): the tape is played as
// always, with no window, and the screen is kept as the window keeps it (a look every 50 ticks);
// once the tape has played, the GIF is planned from the work (timelapse_plan.h), written and put
// at OUT.gif.
#pragma once

#include <string>

#include "editions/edition.h"
#include "hosts/common/options/program_fn.h"
#include "hosts/common/shown/timelapse_plan.h"

namespace tw {

// The tape's own exit status (PlayTape), or 2 when it held but the timelapse cannot be written;
// a timelapse that cannot be created where it goes stops the run before the tape plays.
int PlayTapeToTimelapse(const EditionProfile& edition, const std::string& tapePath,
                        ProgramFn program, const std::string& gifPath,
                        const TimelapseOptions& options);

}  // namespace tw
