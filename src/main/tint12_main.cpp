// TINT12: the program built with the 12 edition profile.
#include "editions/edition.h"
#include "main/host_main.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  return tw::HostMain(tw::kEdition12, argc, argv, tw::RunProgram);
}
