// A directory of the benchmark's own, made current while it runs and removed at the end. It lies
// in TINTWELL_BENCH_DIR when that is set; otherwise in memory (/dev/shm) where the machine has
// such a place, so that the file benchmarks measure the program and the file system's copying
// rather than the disk, whose writing back of earlier runs would otherwise come and go under the
// measurements; elsewhere in /tmp.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../tests/support/scratch_directory.h"

namespace tw::bench {

inline std::string ScratchBase() {
  std::error_code error;
  const char* chosen = std::getenv("TINTWELL_BENCH_DIR");
  if (chosen != nullptr && *chosen != '\0') return chosen;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
}

struct ScratchDirectory : tw::ScratchDirectory {
  ScratchDirectory() : tw::ScratchDirectory("tintwell-bench", ScratchBase()) {}
};

}  // namespace tw::bench
