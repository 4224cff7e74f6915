// The file a tape's `shot` writes: a path inside the current folder, opened so that nothing
// under it can lead the shot elsewhere or hold the player up.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

namespace tw {

// What a name stands for when it is not a regular file, for the messages: "it is a folder",
// "it is a FIFO", "it is not a regular file".
const char* NotARegularFile(mode_t mode);

// Writes the shot with `write` into the file at `path`, replacing a regular file or making a new
// one. Each folder on the path and the file itself are opened without following a symbolic
// link, and the file without waiting (a FIFO with no reader would make a plain open wait for
// ever); a link, a folder, a FIFO or a device in the file's place is refused before anything is
// written. A file that `write` could not finish is removed. False with the reason in `error`.
bool WriteShotFile(const std::string& path,
                   const std::function<bool(std::FILE* file, std::string& error)>& write,
                   std::string& error);

}  // namespace tw
