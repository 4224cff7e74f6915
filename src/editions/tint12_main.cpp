// TINT12: the program built with the 12 edition profile.
#include "devices/host_main.h"
#include "editions/edition.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  return tw::HostMain(tw::kEdition12, argc, argv, tw::RunProgram);
}
