// A picture that this edition cannot hold whole (picture_edition.h) is asked about before it is
// opened, in SDL's message box: open it in the edition it belongs to, open it here anyway, or
// leave it. Return answers the first, Escape Cancel.
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "hosts/common/session/end_signals.h"
#include "hosts/common/shown/picture_edition.h"
#include "hosts/window/sdl_desktop.h"
#include "hosts/window/window_session.h"

namespace tw::window {
namespace {

std::vector<std::string> EditionArguments(const HostOptions& options, const std::string& path) {
  std::vector<std::string> args;
  if (options.scale > 0) args.insert(args.end(), {"--scale", std::to_string(options.scale)});
  if (options.squarePixels) args.push_back("--square-pixels");
  if (options.wholePixels) args.push_back("--whole-pixels");
  if (options.fullscreen) args.push_back("--fullscreen");
  if (options.passRate != kTicksPerSecond)
    args.insert(args.end(), {"--pass-rate", std::to_string(options.passRate)});
  args.push_back(path);  // a full path: never taken for an option
  return args;
}

// Returns only when the program cannot be started, with the reason said.
void Exec(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
}

std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

}  // namespace

EditionAnswer AskEditionFor(SDL_Window* window, const EditionProfile& edition,
                            const std::string& path, int& belongsTo) {
  PictureReach reach;
  std::string why;
  // A file that is no picture file is the program's Load's to refuse, as it does now.
  if (!ReadPictureReach(path, reach, why)) return EditionAnswer::kOpenHere;
  const std::string name = std::filesystem::path(path).filename().string();
  const EditionQuestion question = AskAboutEdition(edition, name, reach);
  if (question.text.empty()) return EditionAnswer::kOpenHere;
  belongsTo = question.belongsTo;
  const std::string there = "Open in " + std::string(RoomOf(belongsTo).name);
  std::vector<SDL_MessageBoxButtonData> buttons;
  if (belongsTo != 0)
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT,
                       static_cast<int>(EditionAnswer::kOpenThere), there.c_str()});
  const Uint32 hereFlags = belongsTo != 0 ? 0u : Uint32{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT};
  buttons.push_back({hereFlags, static_cast<int>(EditionAnswer::kOpenHere), "Open here anyway"});
  buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                     static_cast<int>(EditionAnswer::kCancel), "Cancel"});
  const std::string text = question.text + ".\n" + edition.deliverableName +
                           " shows and saves only what it holds: its colours up to " +
                           std::to_string(RoomOf(edition.mode).colours - 1) +
                           ", its picture up to " + std::to_string(RoomOf(edition.mode).lastX + 2) +
                           " x " + std::to_string(RoomOf(edition.mode).lastY + 2) + ".";
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               window,
                               edition.titleLine,
                               text.c_str(),
                               static_cast<int>(buttons.size()),
                               buttons.data(),
                               nullptr};
  std::fprintf(stderr, "%s: %s\n", edition.deliverableName, question.text.c_str());
  int answer = -1;
  if (ShowBoxUntilEndSignal(box, answer) != 0) {
    if (PeekEndSignal() != 0) return EditionAnswer::kCancel;  // the signal took the box away
    // With no box to ask in, the picture is opened here, as it always was.
    std::fprintf(stderr, "%s: cannot ask which edition to open it in: %s\n",
                 edition.deliverableName, SDL_GetError());
    return EditionAnswer::kOpenHere;
  }
  if (answer == static_cast<int>(EditionAnswer::kOpenThere) ||
      answer == static_cast<int>(EditionAnswer::kOpenHere))
    return static_cast<EditionAnswer>(answer);
  return EditionAnswer::kCancel;
}

void ShowRefusal(SDL_Window* window, const EditionProfile& edition, const std::string& why) {
  std::string text = why;
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  text += ".";
  const SDL_MessageBoxButtonData ok[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR,
                               window,
                               edition.titleLine,
                               text.c_str(),
                               SDL_arraysize(ok),
                               ok,
                               nullptr};
  int answer = -1;
  ShowBoxUntilEndSignal(box, answer);
}

void BecomeEdition(int mode, const HostOptions& options, const std::string& path) {
  Exec(EditionProgram(mode), EditionArguments(options, Absolute(path)));
}

bool StartEdition(int mode, const HostOptions& options, const std::string& path, std::string& why) {
  const std::string program = EditionProgram(mode);
  const std::vector<std::string> args = EditionArguments(options, Absolute(path));
  // Started twice removed, so that it is nobody's child to wait for once it runs on its own.
  const pid_t child = ::fork();
  if (child < 0) {
    why = std::strerror(errno);
    return false;
  }
  if (child == 0) {
    ::setsid();
    if (::fork() == 0) {
      Exec(program, args);
      std::_Exit(127);
    }
    std::_Exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

}  // namespace tw::window
