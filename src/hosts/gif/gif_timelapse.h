// Timelapses as animated GIF files, through giflib: the edition's palette as the file's colour
// table, each frame only the rectangle that changed, left in place for the next, its unchanged
// pixels transparent, and the whole looping. The file is written beside where it goes under a name
// of its own and put in place only once it is whole, so a failure (a folder that cannot be written,
// a full disk) leaves no part of it and replaces nothing.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "hosts/common/shown/colour_numbers.h"
#include "hosts/common/shown/screen_history.h"
#include "hosts/common/shown/screenshot_names.h"
#include "hosts/common/shown/timelapse_frames.h"

namespace tw {

struct TimelapseGif {
  TimelapseGif() = default;
  TimelapseGif(const TimelapseGif&) = delete;
  TimelapseGif& operator=(const TimelapseGif&) = delete;
  ~TimelapseGif();  // a file not put in place is removed

  void* gif = nullptr;  // giflib's GifFileType while the file is open
  int fd = -1;
  std::string partial;  // the file being written
  int writeError = 0;   // errno of the first write that failed
  std::string error;    // why the file cannot be made, once something failed
};

// Starts the file beside `target` (its folder) with the image's size and the palette; false with
// the reason when it cannot be created there.
bool OpenTimelapseGif(TimelapseGif& file, const std::string& target, ImageSize size,
                      std::span<const Rgb> palette, std::string& error);
// Writes one frame; after a failure nothing more is written and the reason is kept.
void PutGifFrame(TimelapseGif& file, const TimelapseFrame& frame);
// Ends the file and puts it at `path`, replacing what is there (a regular file only). False with
// the reason, the partial file removed.
bool PlaceTimelapseGif(TimelapseGif& file, const std::string& path, std::string& error);

// The kept session up to `endTick` as a GIF in the edition's palette, under the first free name
// TINT12-timelapse-0001.gif, TINT12-timelapse-0002.gif, ... from `firstNumber` on, never
// replacing a file. It needs no device, so it may run beside the program. `stop`, asked before
// each frame, ends it early: nothing is then written.
ShotOutcome SaveTimelapseOfHistory(const EditionProfile& edition, std::span<const Rgb> palette,
                                   const ScreenHistory& history, long endTick,
                                   const TimelapseOptions& options, int firstNumber,
                                   std::string& error, const std::function<bool()>& stop = nullptr);

}  // namespace tw
