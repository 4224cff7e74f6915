// tintwell-convert: pictures between the program's picture files (SSF) and PNG. An SSF file is
// drawn as an edition shows it after a load and written as an indexed PNG of that edition's
// screen; a PNG is mapped to the edition's colours and written as the edition's save writes the
// picture. Both ways go through the program's own reader and writer on a screen of their own.
#pragma once

#include <string>
#include <vector>

namespace tw {

// What a run of the converter gives: the exit status and what it prints on standard output and
// standard error. Status 0 when the picture was written, 2 for a bad command line, an input that
// cannot be read or does not fit, and an output that cannot be written.
struct ConvertRun {
  int status = 0;
  std::string out;
  std::string err;
};

// `args` are the command line's words after the program's name.
ConvertRun RunConvert(const std::vector<std::string>& args);

}  // namespace tw
