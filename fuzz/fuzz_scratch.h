// The folder a fuzz target works in: made on first use and made current, emptied before each
// input so that every input runs alike, and removed when the process ends. It lies in the folder
// that TINTWELL_FUZZ_SCRATCH names (fuzz/run_fuzzers.sh gives one, and removes it with whatever
// killed processes left in it), else in /dev/shm when that is there, where the flushes of a
// durable save cost nothing, else in the system's temporary folder.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tw::fuzz {

class Scratch {
 public:
  Scratch() {
    std::error_code error;
    const char* given = std::getenv("TINTWELL_FUZZ_SCRATCH");
    const std::filesystem::path shm = "/dev/shm";
    std::filesystem::path base =
        ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path(error);
    if (given != nullptr && *given != '\0') base = given;
    std::string pattern = (base / "tintwell-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("tintwell fuzz: no scratch folder");
      std::abort();
    }
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  ~Scratch() {
    std::error_code error;
    std::filesystem::current_path(dir_.parent_path(), error);
    std::filesystem::remove_all(dir_, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // Removes everything the last input left, and makes the folder current again.
  void Empty() {
    std::filesystem::current_path(dir_);
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      std::filesystem::remove_all(entry.path());
    }
  }

 private:
  std::filesystem::path dir_;
};

// The one scratch folder of the process.
inline Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

// Fails the input: a message, then an abort, which the fuzzer and the replay both report.
[[noreturn]] inline void Fault(const char* what) {
  std::fprintf(stderr, "tintwell fuzz: %s\n", what);
  std::abort();
}

}  // namespace tw::fuzz
