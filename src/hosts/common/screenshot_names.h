// Screenshot names: TINT12-0001.png, TINT12-0002.png and so on in the current directory. A
// screenshot never replaces a file, so the first number whose name is free is taken; the host
// says what "free" means by trying to create the file (the window with the file system, the web
// page with its own store).
#pragma once

#include <functional>
#include <string>

#include "editions/edition.h"

namespace tw {

// "TINT12-0001.png" for number 1; numbers above 9999 get more digits.
std::string ScreenshotName(const EditionProfile& edition, int number);

// "TINT12-timelapse-0001.gif" for number 1, as ScreenshotName numbers them.
std::string TimelapseName(const EditionProfile& edition, int number);

// What one try to create a screenshot under a name came to.
enum class ShotAttempt { Saved, NameTaken, Failed };

struct ShotOutcome {
  bool saved = false;
  int number = 0;    // the number saved under (or the one that failed)
  std::string name;  // its name
};

// Tries the names from `firstNumber` on until one is saved, a try fails for another reason than a
// taken name, or the numbers run out (at 99999).
ShotOutcome SaveUnderFreeName(const EditionProfile& edition, int firstNumber,
                              const std::function<ShotAttempt(const std::string&)>& trySave);
// The same with the names that `nameOf` gives for each number.
ShotOutcome SaveUnderFreeName(int firstNumber, const std::function<std::string(int)>& nameOf,
                              const std::function<ShotAttempt(const std::string&)>& trySave);

}  // namespace tw
