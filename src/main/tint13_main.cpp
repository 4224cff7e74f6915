// TINT13: the program built with the 13 edition profile.
#include "editions/edition.h"
#include "main/host_main.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  return tw::HostMain(tw::kEdition13, argc, argv, tw::RunProgram);
}
