// TINT12 in the browser: the program built with the 12 edition profile, on the web page host.
#include "editions/edition.h"
#include "hosts/web/page_host.h"
#include "shell/program.h"

int main() {
  return tw::web::RunWebPage(tw::kEdition12, tw::RunProgram);
}
