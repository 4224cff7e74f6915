// A directory of the benchmark's own, made current while it runs and removed at the end. It lies
// in TINTWELL_BENCH_DIR when that is set; otherwise in memory (/dev/shm) where the machine has
// such a place, so that the file benchmarks measure the program and the file system's copying
// rather than the disk, whose writing back of earlier runs would otherwise come and go under the
// measurements; elsewhere in /tmp.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tw::bench {

struct ScratchDirectory {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::path dir;
  ScratchDirectory() {
    std::error_code error;
    const char* chosen = std::getenv("TINTWELL_BENCH_DIR");
    const char* base = chosen != nullptr && *chosen != '\0'               ? chosen
                       : std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm"
                                                                          : "/tmp";
    std::string pattern = std::string(base) + "/tintwell-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    std::filesystem::current_path(dir);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
};

}  // namespace tw::bench
