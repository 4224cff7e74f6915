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

// The output's folder, opened once: the converter's temporary PNG is created and renamed in it.
struct OutputFolder {
  int fd = -1;
  OutputFolder() = default;
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;
};
bool OpenOutputFolder(const std::string& out, OutputFolder& folder, std::string& error);

// Creates ".tintwell-convert-<pid>-<n><ending>" in the folder, the first n free, only as a new
// file: never through a link or over anything that stands under the name. The descriptor, with
// `name` set, or -1 with the reason.
int CreateTemporaryIn(const OutputFolder& folder, const std::string& ending, std::string& name,
                      std::string& error);

// Renames the temporary file of the folder to the output's name, checked once more just before
// (OutputRefusal): the last step. Where no file stood under the name, a link planted since is
// not replaced either. False with the reason (the temporary file is then removed).
bool PutInPlaceIn(const OutputFolder& folder, const std::string& temp, const std::string& in,
                  const std::string& out, std::string& error);

// Puts the written temporary file in the output's place, checked once more just before; false
// with the reason (the temporary file is then removed).
bool PutInPlace(const std::string& temp, const std::string& in, const std::string& out,
                std::string& error);

}  // namespace tw
