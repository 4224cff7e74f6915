// tintwell_soak: the soak of one edition (soak_run.h). Exit status 0 when it held, 1 when a check
// failed, 2 for bad options; a crash, a sanitizer report or a hang end it otherwise.
//   tintwell_soak --edition 13|12|9 [--ticks N] [--seed N] [--workdir DIR]
// Without --workdir the soak works in a fresh folder under /dev/shm (or the temporary folder),
// removed when the soak held and kept, for a look, when it failed.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "soak/soak_run.h"

namespace {

namespace fs = std::filesystem;

int Usage(const char* self) {
  std::fprintf(stderr, "usage: %s --edition 13|12|9 [--ticks N] [--seed N] [--workdir DIR]\n",
               self);
  return 2;
}

fs::path FreshFolder() {
  const fs::path base =
      ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "tintwell-soak-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("tintwell_soak: no folder to work in");
    std::exit(2);
  }
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  tw::soak::SoakOptions options;
  bool ownFolder = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--edition") {
      const std::string e = value;
      options.edition = e == "13"   ? &tw::kEdition13
                        : e == "12" ? &tw::kEdition12
                        : e == "9"  ? &tw::kEdition9
                                    : nullptr;
    } else if (option == "--ticks") {
      options.ticks = std::atol(value);
    } else if (option == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (option == "--workdir") {
      options.workdir = fs::absolute(value);
      ownFolder = false;
    } else {
      return Usage(argv[0]);
    }
  }
  if (argc % 2 == 0 || options.edition == nullptr || options.ticks < 10) return Usage(argv[0]);
  if (ownFolder) {
    options.workdir = FreshFolder();
  } else {
    fs::remove_all(options.workdir);
    fs::create_directories(options.workdir);
  }

  std::printf("soak of %s: %ld ticks from seed %llu in %s\n", options.edition->deliverableName,
              options.ticks, static_cast<unsigned long long>(options.seed),
              options.workdir.c_str());
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const tw::soak::SoakResult result = tw::soak::RunSoak(options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "soak of %s: %ld ticks in %.1f s, %d runs of the program, %d picture files; %s less the "
      "undo history %.2f MiB at most in the first tenth, %.2f MiB in the last\n",
      options.edition->deliverableName, result.ticks, seconds, result.runs, result.pictures,
      result.measured.c_str(), static_cast<double>(result.measuredFirst) / (1 << 20),
      static_cast<double>(result.measuredLast) / (1 << 20));
  if (!result.faults.empty()) {
    std::printf(
        "FAILED, %zu faults; the folder is kept: %s\n"
        "The last run plays again with: cp -r %s/run-start COPY && cd COPY && tint%d --play "
        "%s/run.tape\n",
        result.faults.size(), options.workdir.c_str(), options.workdir.c_str(),
        options.edition->mode, options.workdir.c_str());
    return 1;
  }
  if (ownFolder) fs::remove_all(options.workdir);
  return 0;
}
