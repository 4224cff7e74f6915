// TINT9: the program built with the 9 edition profile.
#include "editions/edition.h"
#include "main/host_main.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  return tw::HostMain(tw::kEdition9, argc, argv, tw::RunProgram);
}
