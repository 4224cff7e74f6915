// What the soak checks between the ticks of the program: the resident memory, the picture files
// in the scratch folder, and what is in the folder around it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "editions/edition.h"

namespace tw::soak {

// The process's resident memory in bytes, after the allocator has handed back what it holds
// free (so that only memory in use counts).
long ResidentBytes();

// The memory whose growth fails the soak (less what the undo history holds, which has limits of
// its own). Without a sanitizer it is the resident memory. Under
// AddressSanitizer the resident memory also holds the sanitizer's own books (the call stacks of
// every allocation seen, freed blocks held back, the shadow), which grow as new paths run, so
// there it is what the program holds allocated.
long MeasuredBytes();
// What MeasuredBytes measures, for the report.
const char* MeasuredWhat();

// Every picture file (*.SSF) in the current folder, read with the program's reader in the
// edition, must hold exactly what a save of the picture it gives writes. The faults found, one a
// file.
std::vector<std::string> PicturesThatDoNotReadBack(const EditionProfile& edition);

// The names in a folder that are not among those expected there.
std::vector<std::string> UnexpectedNames(const std::filesystem::path& folder,
                                         const std::set<std::string>& expected);

// The program's own hidden temporary files in the current folder.
std::vector<std::string> TemporaryFiles();

}  // namespace tw::soak
