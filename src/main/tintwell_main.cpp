// tintwell: starts each picture named in the edition it belongs to (picture_edition.h), and with
// no picture the edition last used. The options go to the edition as they are.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hosts/common/options/settings_file.h"
#include "hosts/common/shown/picture_edition.h"

namespace {

// The options that take the next word as their value.
constexpr const char* kWithValue[] = {"--scale", "--pass-rate", "--timelapse-seconds",
                                      "--play",  "--record",    "--timelapse"};

constexpr const char* kHelp =
    "Usage: tintwell [OPTION]... [PICTURE.SSF]...\n"
    "Starts each picture in the edition it belongs to: one with colours above 15 in tint13\n"
    "(320 x 200, 256 colours), one that reaches beyond 320 x 200 in tint12 (640 x 480) or tint9\n"
    "(640 x 350), one below row 350 in tint12. A picture every edition holds, or none, starts the\n"
    "edition used last (tint12 at first). The options are the editions' own (tint12 --help).\n";

bool TakesValue(const std::string& arg) {
  for (const char* option : kWithValue)
    if (arg == option) return true;
  return false;
}

int LastUsed() {
  std::string warning;
  const tw::Settings settings = tw::ReadSettings(tw::SettingsPathHere(), warning);
  if (!warning.empty()) std::fprintf(stderr, "tintwell: %s\n", warning.c_str());
  const int mode = tw::SettingNumber(settings, tw::kSettingEdition, 9, 13, 12);
  return mode == 13 || mode == 9 ? mode : 12;
}

// The edition for a named file: a picture file's own, or the last used for anything else (the
// edition then says what it makes of it).
int EditionOf(const std::string& path, int lastUsed) {
  tw::PictureReach reach;
  std::string why;
  if (!tw::ReadPictureReach(path, reach, why)) return lastUsed;
  return tw::EditionFor(reach, lastUsed);
}

[[noreturn]] void Run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  std::fprintf(stderr, "tintwell: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
  std::_Exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> options, pictures;
  bool onlyPictures = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!onlyPictures && (arg == "--help" || arg == "-h")) {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (!onlyPictures && arg == "--") {
      onlyPictures = true;
    } else if (!onlyPictures && !arg.empty() && arg[0] == '-') {
      options.push_back(arg);
      if (TakesValue(arg) && i + 1 < argc) options.push_back(argv[++i]);
    } else {
      pictures.push_back(arg);
    }
  }
  const int lastUsed = LastUsed();
  if (pictures.empty()) Run(tw::EditionProgram(lastUsed), options);
  // One program a picture, the last in place of this one and the others beside it.
  std::vector<pid_t> started;
  for (size_t i = 0; i < pictures.size(); ++i) {
    std::vector<std::string> args = options;
    args.push_back(pictures[i]);
    const std::string program = tw::EditionProgram(EditionOf(pictures[i], lastUsed));
    if (pictures.size() == 1) Run(program, args);
    const pid_t pid = ::fork();
    if (pid == 0) Run(program, args);
    if (pid < 0)
      std::fprintf(stderr, "tintwell: cannot start %s: %s\n", program.c_str(),
                   std::strerror(errno));
    else
      started.push_back(pid);
  }
  int status = started.size() == pictures.size() ? 0 : 1;
  for (const pid_t pid : started) {
    int ended = 0;
    while (::waitpid(pid, &ended, 0) < 0 && errno == EINTR) {
    }
    const int code = WIFEXITED(ended) ? WEXITSTATUS(ended) : 128 + WTERMSIG(ended);
    if (status == 0) status = code;
  }
  return status;
}
