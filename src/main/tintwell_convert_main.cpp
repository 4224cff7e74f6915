// tintwell-convert: pictures between Tintwell's picture files and PNG.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "convert/convert.h"

int main(int argc, char** argv) {
  // A write past a file-size limit fails with EFBIG, said and cleaned up as any failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tw::ConvertRun run = tw::RunConvert(args);
  std::fputs(run.out.c_str(), stdout);
  std::fputs(run.err.c_str(), stderr);
  return run.status;
}
