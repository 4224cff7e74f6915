// Writing a timelapse with giflib's encoder, through a write function of our own so that the
// reason of a failed write (a full disk, a file too large) is kept.
#include "hosts/gif/gif_timelapse.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

GifFileType* Gif(TimelapseGif& file) {
  return static_cast<GifFileType*>(file.gif);
}

int WriteBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  TimelapseGif& file = *static_cast<TimelapseGif*>(gif->UserData);
  int done = 0;
  while (done < length) {
    const ssize_t wrote = ::write(file.fd, bytes + done, static_cast<size_t>(length - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (file.writeError == 0) file.writeError = wrote < 0 ? errno : ENOSPC;
      return done;
    }
    done += static_cast<int>(wrote);
  }
  return done;
}

// Notes the first failure; true while none has happened.
bool Holds(TimelapseGif& file, int result) {
  if (result == GIF_OK || !file.error.empty()) return file.error.empty();
  file.error = file.writeError != 0 ? std::strerror(file.writeError)
                                    : GifErrorString(Gif(file) ? Gif(file)->Error : 0);
  return false;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

// The colour table holds a power of two of colours: the palette, then black to fill it.
ColorMapObject* ColourTable(std::span<const Rgb> palette) {
  const int count = TimelapseTableColours(palette.size());
  std::vector<GifColorType> colours(static_cast<size_t>(count), GifColorType{0, 0, 0});
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = GifColorType{palette[i][0], palette[i][1], palette[i][2]};
  return GifMakeMapObject(count, colours.data());
}

// Ends the encoder and the file; false with the reason when anything failed.
bool CloseFile(TimelapseGif& file) {
  if (file.gif) {
    int code = 0;
    const int closed = EGifCloseFile(Gif(file), &code);
    file.gif = nullptr;
    if (closed != GIF_OK && file.error.empty())
      file.error = file.writeError != 0 ? std::strerror(file.writeError) : GifErrorString(code);
  }
  if (file.fd >= 0) {
    if (::close(file.fd) != 0 && file.error.empty()) file.error = std::strerror(errno);
    file.fd = -1;
  }
  return file.error.empty();
}

void RemovePartial(TimelapseGif& file) {
  if (!file.partial.empty()) ::unlink(file.partial.c_str());
  file.partial.clear();
}

}  // namespace

TimelapseGif::~TimelapseGif() {
  CloseFile(*this);
  RemovePartial(*this);
}

namespace {

// Why what stands at `path` is not replaced (a link, a folder, a device, a file that may not be
// written), or nothing when it may be or nothing is there. Root may write anything, so a file
// that no one may write counts as read-only too, as in the program's own saves.
std::string Refusal(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "";
  if (S_ISLNK(st.st_mode)) return "it is a symbolic link, which is not replaced";
  if (!S_ISREG(st.st_mode)) return "it is not a regular file";
  if (::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0) return "it is read-only";
  return "";
}

// The process's umask, read where setting it to look would not touch it: Ctrl+F6 writes on a
// thread of its own while the program may be creating files. 022 where it cannot be read.
mode_t ProcessUmask() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  unsigned mask = 022;
  if (status) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
    }
    std::fclose(status);
  }
  return static_cast<mode_t>(mask);
}

}  // namespace

bool OpenTimelapseGif(TimelapseGif& file, const std::string& target, ImageSize size,
                      std::span<const Rgb> palette, std::string& error) {
  if (std::string why = Refusal(target); !why.empty()) {
    error = std::move(why);
    return false;
  }
  const size_t slash = target.rfind('/');
  std::string name = FolderOf(target) + "." +
                     (slash == std::string::npos ? target : target.substr(slash + 1)) +
                     ".partial-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::fchmod(fd, 0644 & ~ProcessUmask());
  file.fd = fd;
  file.partial = name;
  int code = 0;
  GifFileType* gif = EGifOpen(&file, WriteBytes, &code);
  if (!gif) {
    error = GifErrorString(code);
    CloseFile(file);
    RemovePartial(file);
    return false;
  }
  file.gif = gif;
  EGifSetGifVersion(gif, true);
  ColorMapObject* table = ColourTable(palette);
  int bits = 1;
  while ((1 << bits) < table->ColorCount) ++bits;
  const int described = EGifPutScreenDesc(gif, size.width, size.height, bits, 0, table);
  GifFreeMapObject(table);
  // The Netscape extension: loop for ever.
  static const unsigned char kLoopForever[3] = {1, 0, 0};
  if (Holds(file, described) &&
      Holds(file, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE)) &&
      Holds(file, EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0")) &&
      Holds(file, EGifPutExtensionBlock(gif, 3, kLoopForever)) &&
      Holds(file, EGifPutExtensionTrailer(gif))) {
    return true;
  }
  error = file.error;
  CloseFile(file);
  RemovePartial(file);
  return false;
}

void PutGifFrame(TimelapseGif& file, const TimelapseFrame& frame) {
  if (!file.gif || !file.error.empty()) return;
  GifFileType* gif = Gif(file);
  GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.centiseconds,
                               frame.transparent >= 0 ? frame.transparent : NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (!Holds(file,
             EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension)) ||
      !Holds(file, EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false,
                                    nullptr))) {
    return;
  }
  // The whole rectangle in one call, so that its code runs on from row to row.
  std::vector<GifPixelType> pixels(frame.pixels.begin(), frame.pixels.end());
  Holds(file, EGifPutLine(gif, pixels.data(), frame.width * frame.height));
}

namespace {

// Puts the partial file at `path` in one step: a new name, or in exchange for a regular file
// there, which then goes; what stands there that may not be replaced (a link put there since it
// was looked at, a folder) is exchanged back and stays. Where the file system cannot exchange,
// a plain rename after the look.
// `exchanged` says that the old file is now under the partial name.
bool PutInPlace(const std::string& partial, const std::string& path, std::string& error,
                bool& exchanged) {
  const char* from = partial.c_str();
  exchanged = false;
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST &&
      ::renameat2(AT_FDCWD, from, AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
    // What stood at `path` is now under the partial name.
    if (std::string why = Refusal(partial); !why.empty()) {
      ::renameat2(AT_FDCWD, from, AT_FDCWD, path.c_str(), RENAME_EXCHANGE);
      error = std::move(why);
      return false;
    }
    exchanged = true;
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS && errno != EEXIST) {
    error = std::strerror(errno);
    return false;
  }
  if (std::string why = Refusal(path); !why.empty()) {
    error = std::move(why);
    return false;
  }
  if (::rename(from, path.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace

bool PlaceTimelapseGif(TimelapseGif& file, const std::string& path, std::string& error) {
  bool ok = CloseFile(file);
  if (!ok) {
    error = file.error;
  } else if (std::string why = Refusal(path); !why.empty()) {
    error = std::move(why);
    ok = false;
  } else if (bool exchanged = false; !PutInPlace(file.partial, path, error, exchanged)) {
    ok = false;
  } else if (!exchanged) {
    file.partial.clear();
  }
  RemovePartial(file);  // the partial file, or the old one it was exchanged for
  return ok;
}

ShotOutcome SaveTimelapseOfHistory(const EditionProfile& edition, std::span<const Rgb> palette,
                                   const ScreenHistory& history, long endTick,
                                   const TimelapseOptions& options, int firstNumber,
                                   std::string& error, const std::function<bool()>& stop) {
  const auto nameOf = [&](int number) { return TimelapseName(edition, number); };
  TimelapseGif file;
  if (!OpenTimelapseGif(file, nameOf(firstNumber), TimelapseImageSize(edition, options.shown),
                        palette, error)) {
    return ShotOutcome{false, firstNumber, nameOf(firstNumber), error};
  }
  FrameSequence sequence(edition, std::vector<Rgb>(palette.begin(), palette.end()), options,
                         [&](const TimelapseFrame& frame) { PutGifFrame(file, frame); });
  if (!TimelapseOfHistory(sequence, history, endTick, stop)) {
    error = "stopped before it was whole";
    return ShotOutcome{false, firstNumber, nameOf(firstNumber), error};
  }
  if (!CloseFile(file)) {
    error = file.error;
    return ShotOutcome{false, firstNumber, nameOf(firstNumber), error};
  }
  // Put in place under the first free name: the rename (or, where the file system cannot rename
  // without replacing, the link) fails when the name is taken, in one step.
  ShotOutcome outcome = SaveTimelapseUnderFreeName(
      edition, firstNumber, [&](const std::string& name, std::string& why) {
        int placed =
            ::renameat2(AT_FDCWD, file.partial.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        if (placed == 0) {
          file.partial.clear();
          return ShotAttempt::Saved;
        }
        if (errno == EINVAL || errno == ENOSYS) placed = ::link(file.partial.c_str(), name.c_str());
        if (placed == 0) return ShotAttempt::Saved;
        if (errno == EEXIST) return ShotAttempt::NameTaken;
        why = std::strerror(errno);
        return ShotAttempt::Failed;
      });
  if (!outcome.saved) error = outcome.error;
  return outcome;
}

}  // namespace tw
