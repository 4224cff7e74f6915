// tintwell_drop_host EDITION [OPTIONS...]: the window of an edition as tintNN runs it, which also
// reads lines "drop PATH" on standard input and gives the window each PATH as a file dropped on
// it (an SDL_DROPFILE event, as SDL makes one for a drop from a file manager), for the drop's
// real-window test (files_test.sh). Lines sent before the window is open are lost.
#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include "editions/edition.h"
#include "main/host_main.h"
#include "shell/program.h"

namespace {

void GiveDrops() {
  std::string line;
  constexpr std::string_view kDrop = "drop ";
  while (std::getline(std::cin, line)) {
    if (line.rfind(kDrop, 0) != 0) continue;
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup(line.c_str() + kDrop.size());  // the window frees it
    if (SDL_PushEvent(&event) != 1) std::fprintf(stderr, "drop_host: %s\n", SDL_GetError());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string edition = argc > 1 ? argv[1] : "";
  const tw::EditionProfile* profile = edition == "13"   ? &tw::kEdition13
                                      : edition == "12" ? &tw::kEdition12
                                      : edition == "9"  ? &tw::kEdition9
                                                        : nullptr;
  if (!profile) {
    std::fprintf(stderr, "usage: tintwell_drop_host 13|12|9 [OPTIONS...]\n");
    return 2;
  }
  std::thread(GiveDrops).detach();
  argv[1] = argv[0];
  return tw::HostMain(*profile, argc - 1, argv + 1, tw::RunProgram);
}
