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

// The name part of a picture's recovery files: NAME-recovered, "untitled" standing for no name,
// with every '/' made '_' and a '-' at the start made '_', so that it names a file of the current
// folder that no tool takes for an option. A name too long for a file name once "-recovered",
// a number and ".SSF" are added (Load takes names of up to 251 characters) keeps its first 231.
std::string RecoveryStem(const std::string& pictureName);

// The name for a recovery file of the picture: RecoveryStem, or that with -2, -3 ... the first
// that no entry of the current folder has (a file, a folder, a FIFO, anything), in any letter
// case, with ".SSF". The folder is read once.
std::string RecoveryName(const std::string& pictureName);

// Makes an empty file under the first such name, created only as a new file, so that no other
// run takes it meanwhile; a name taken by then is passed over. Returns the name without ".SSF",
// or nothing, with the system's reason in `why`, when the folder takes no new file.
std::string ReserveRecoveryName(const std::string& pictureName, std::string& why);

}  // namespace tw
