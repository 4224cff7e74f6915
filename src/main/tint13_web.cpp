// TINT13 in the browser: the program built with the 13 edition profile, on the web page host.
#include "editions/edition.h"
#include "hosts/web/page_host.h"
#include "shell/program.h"

int main() {
  return tw::web::RunWebPage(tw::kEdition13, tw::RunProgram);
}
