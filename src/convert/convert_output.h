// The converter's output: what its name says to write, whether it may be replaced, and putting
// the written file in its place.
#pragma once

#include <string>

namespace tw {

enum class OutputKind { kPng, kPictureFile, kUnnamed };

// kPng for a name ending in .png, kPictureFile for .ssf (any letter case), kUnnamed otherwise.
OutputKind OutputKindOf(const std::string& path);

// Why the output may not be written, or nothing when it may: only a missing name or a regular
// file (not a link) that may be written is replaced, and never the input itself.
std::string OutputRefusal(const std::string& in, const std::string& out);

// Removes the temporary files that converters and saves killed half-way left in the output's
// folder, as the program does in its own.
void RemoveStaleFilesBeside(const std::string& out);

// Puts the written temporary file in the output's place, checked once more just before; false
// with the reason (the temporary file is then removed).
bool PutInPlace(const std::string& temp, const std::string& in, const std::string& out,
                std::string& error);

}  // namespace tw
