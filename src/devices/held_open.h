// Whether a file is open in a process that still runs: for the partial files whose names say no
// process (a timelapse's ".OUT.gif.partial-XXXXXX"), before one is taken for left behind.
#pragma once

#include <sys/stat.h>

namespace tw {

// True when a running process holds the file open, or when that cannot be told for sure (no
// /proc, or a process of the file's owner whose open files may not be looked at).
bool HeldOpenByAProcess(const struct stat& file);

}  // namespace tw
