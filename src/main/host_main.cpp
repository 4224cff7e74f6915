// With no options the program runs in its window; --play runs it on a tape with no window.
#include "main/host_main.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "hosts/common/options/host_options.h"
#include "hosts/common/options/key_help.h"
#include "hosts/tape/tape_player.h"
#include "hosts/tape/tape_timelapse.h"
#include "hosts/window/window_host.h"

namespace tw {

namespace {

// Where the guide is for this program: beside its installed prefix, or in the source tree it was
// built from.
std::string Guide(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = argv0 ? argv0 : "";
  return GuidePlace(self.string(), TINTWELL_SOURCE_GUIDE);
}

}  // namespace

int HostMain(const EditionProfile& edition, int argc, char** argv, ProgramFn program) {
  // A write past a file-size limit (ulimit -f, a service's LimitFSIZE=) then fails with EFBIG and
  // is said as any failed write is, in place of ending the run with the picture in it.
  std::signal(SIGXFSZ, SIG_IGN);
  const ParsedOptions parsed =
      ParseHostOptions(edition, argc, argv, Guide(argc > 0 ? argv[0] : nullptr));
  if (parsed.endNow) {
    std::fputs(parsed.text.c_str(), parsed.status == 0 ? stdout : stderr);
    return parsed.status;
  }
  const HostOptions& options = parsed.options;
  if (!options.timelapsePath.empty()) {
    return PlayTapeToTimelapse(edition, options.playPath, program, options.timelapsePath,
                               TimelapseOptionsOf(options));
  }
  if (!parsed.options.playPath.empty()) return PlayTape(edition, parsed.options.playPath, program);
  return RunWindow(edition, parsed.options, program);
}

}  // namespace tw
