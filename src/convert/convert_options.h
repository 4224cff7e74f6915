// The converter's command line: IN OUT [--edition 13|12|9] [--dither|--no-dither] [--fit]
// [--shown],
// --help,
// --version.
#pragma once

#include <string>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/shown/colour_numbers.h"

namespace tw {

struct ConvertOptions {
  std::string in;
  std::string out;
  const EditionProfile* edition = nullptr;       // null when not given
  Dithering dithering = Dithering::kWhenNeeded;  // --no-dither: kNever
  bool shown = false;                            // --shown: a PNG 640x480 at 4:3, as shown
  bool help = false;
  bool version = false;
};

// False with the line to print (without the program's name) for a bad command line.
bool ParseConvertOptions(const std::vector<std::string>& args, ConvertOptions& options,
                         std::string& error);

std::string ConvertHelp();

// The three editions, for the messages that list them.
inline const EditionProfile* const kAllEditions[] = {&kEdition13, &kEdition12, &kEdition9};

}  // namespace tw
