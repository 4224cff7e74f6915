// A picture file to PNG: the file is drawn by the program's own reader on a cleared screen of
// the edition, as a load draws it, and the screen is written as an indexed PNG.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/convert_output.h"
#include "convert/convert_screen.h"
#include "convert/convert_steps.h"
#include "devices/files.h"
#include "hosts/png/png_shot.h"
#include "hosts/png/png_shown.h"
#include "picture_format/picture_file.h"

namespace tw {
namespace {

// Draws every record of the file; false with the reason when the file cannot be read or holds
// anything but a picture file's numbers.
bool DrawPictureFile(ConvertScreen& screen, const std::string& path, std::string& error) {
  const std::string name = NameOf(path);
  bool drawn = false;
  std::string folderError;
  const bool entered = InFolder(
      FolderOf(path),
      [&] {
        InputFileHandle file = OpenInputFile(screen.dev, name);
        if (!file) {
          error = "cannot read " + path + ": it cannot be opened";
          return;
        }
        const bool whole = ReadPictureFile(screen.dev, file.get(), screen.Point());
        CloseInputFile(screen.dev, std::move(file));
        if (!screen.errors.empty()) {
          error = "cannot read " + path + ": a read failed";
        } else if (!whole) {
          error = path +
                  ": not a picture file (it holds something other than whole numbers, three "
                  "to a pixel)";
        } else {
          drawn = true;
        }
      },
      folderError);
  if (!entered) error = "cannot read " + path + ": " + folderError;
  return entered && drawn;
}

// Writes the screen as a PNG through the descriptor (as shown, 4:3, when told), flushed to the
// disk, and closes it.
bool WriteAndClose(const Device& dev, bool shown, int fd, std::string& why) {
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    why = std::strerror(errno);
    ::close(fd);
    return false;
  }
  bool ok = shown ? WriteShownScreenPng(dev, file, why, ShownShotFactor(dev))
                  : WriteScreenPng(dev, file, why);
  if (ok && (std::fflush(file) != 0 || ::fsync(fd) != 0)) {
    ok = false;
    why = std::strerror(errno);
  }
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    why = std::strerror(errno);
  }
  return ok;
}

}  // namespace

bool PictureFileToPng(const ConvertOptions& options, std::string& error) {
  if (!options.edition) {
    error = "a picture file does not say its edition: give --edition 13, 12 or 9";
    return false;
  }
  ConvertScreen screen(*options.edition);
  if (!DrawPictureFile(screen, options.in, error)) return false;
  // Written beside the output under a name of its own, made only as a new file in the output's
  // folder, and then put in place: a write that fails half-way leaves the old file as it was.
  OutputFolder folder;
  if (!OpenOutputFolder(options.out, folder, error)) return false;
  std::string temp, why;
  const int fd = CreateTemporaryIn(folder, ".png", temp, why);
  if (fd < 0) {
    error = "cannot write " + options.out + ": " + why;
    return false;
  }
  if (!WriteAndClose(screen.dev, options.shown, fd, why)) {
    ::unlinkat(folder.fd, temp.c_str(), 0);
    error = "cannot write " + options.out + ": " + why;
    return false;
  }
  return PutInPlaceIn(folder, temp, options.in, options.out, error);
}

}  // namespace tw
