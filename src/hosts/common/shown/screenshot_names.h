// Screenshot names: TINT12-0001.png, TINT12-0002.png and so on in the current directory. A
// screenshot never replaces a file, so the first number whose name is free is taken; the host
// says what "free" means by trying to create the file (the window with the file system, the web
// page with its own store).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editions/edition.h"

namespace tw {

// The numbers run from 1 to this.
inline constexpr int kLastScreenshotNumber = 99999;

// "TINT12-0001.png" for number 1; numbers above 9999 get more digits.
std::string ScreenshotName(const EditionProfile& edition, int number);

// The number whose ScreenshotName is exactly `name`, or 0 when no number's is ("TINT12-01.png",
// "TINT12-00012.png" and "tint12-0001.png" are none).
int ScreenshotNumber(const EditionProfile& edition, std::string_view name);

// "TINT12-timelapse-0001.gif" for number 1, numbered as ScreenshotName numbers them.
std::string TimelapseName(const EditionProfile& edition, int number);

// What one try to create a screenshot under a name came to.
enum class ShotAttempt { Saved, NameTaken, Failed };

struct ShotOutcome {
  bool saved = false;
  int number = 0;     // the number saved under (or the one that failed); 0 when none was free
  std::string name;   // its name
  std::string error;  // why it was not saved: the try's reason, or "no free name"
};

// Tries the names from `firstNumber` on, going round to 1 after the last, until one is saved, a
// try fails for another reason than a taken name (it says why in its second argument), or every
// number has been tried. At the first taken name the names in the folder are asked for once
// (when `folderNames` is given), and the numbers they hold are passed over without a try: one
// pass over the folder, then a try for each name it left free until one is saved.
ShotOutcome SaveUnderFreeName(
    const EditionProfile& edition, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames = nullptr);

// The same for the timelapses, TINT12-timelapse-0001.gif and on.
ShotOutcome SaveTimelapseUnderFreeName(
    const EditionProfile& edition, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames = nullptr);

}  // namespace tw
