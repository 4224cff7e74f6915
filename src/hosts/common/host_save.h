// The host's own saves, which the program does not ask for: the window's close guard, and the
// recovery file written when a signal ends the run. Both use the program's own writer, so the
// file is written as safely as every save is (the old file stays as it was unless the whole new
// one was written).
#pragma once

#include <string>

#include "devices/device.h"

namespace tw {

// Writes the picture on the screen to pictureName + ".SSF", with editor variables of its own, so
// the program's stay as they are. No function-key handler runs and the program's error handler
// is not called on the way. Returns whether the file was written.
bool SavePictureForHost(Device& dev, const std::string& pictureName);

// The name for a recovery file of the picture: NAME-recovered, or NAME-recovered-2, -3 ... the
// first whose picture file does not exist yet, in any letter case.
std::string RecoveryName(const std::string& pictureName);

}  // namespace tw
