// Screenshot names and the search for the first free one.
#include "hosts/common/screenshot_names.h"

#include <cstdio>

namespace tw {

std::string ScreenshotName(const EditionProfile& edition, int number) {
  // Room for 63 characters and the terminator; snprintf cuts a longer name short rather than
  // writing past the end.
  char name[64];
  std::snprintf(name, sizeof name, "%s-%04d.png", edition.deliverableName, number);
  return name;
}

// Returns 0 for a name that does not count. With the prefix TINT12, "TINT12-0012.png" gives 12,
// but "TINT12-012.png" gives 0, as 12 is written back as "0012".
int ScreenshotNumber(const EditionProfile& edition, std::string_view name) {
  const std::string_view prefix = edition.deliverableName;
  constexpr std::string_view kDash = "-", kExtension = ".png";
  if (!name.starts_with(prefix) || !name.substr(prefix.size()).starts_with(kDash) ||
      !name.ends_with(kExtension)) {
    return 0;
  }
  const size_t first = prefix.size() + kDash.size();
  if (name.size() < first + kExtension.size()) return 0;
  const std::string_view digits = name.substr(first, name.size() - first - kExtension.size());
  // At most five digits keeps the sum below within 99999, so it cannot overflow.
  if (digits.empty() || digits.size() > 5) return 0;
  int number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  // Only the name the number is saved under counts: its digits as ScreenshotName writes them.
  if (number < 1 || ScreenshotName(edition, number) != name) return 0;
  return number;
}

ShotOutcome SaveUnderFreeName(
    const EditionProfile& edition, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames) {
  const int start = firstNumber < 1 || firstNumber > kLastScreenshotNumber ? 1 : firstNumber;
  std::vector<bool> listed;  // by number: held by a name in the folder, once it has been read
  for (int i = 0; i < kLastScreenshotNumber; ++i) {
    // Wraps past the last number to 1, so each number comes up once whatever the start.
    const int n = (start - 1 + i) % kLastScreenshotNumber + 1;
    if (!listed.empty() && listed[static_cast<size_t>(n)]) continue;
    ShotOutcome outcome;
    outcome.number = n;
    outcome.name = ScreenshotName(edition, n);
    const ShotAttempt attempt = trySave(outcome.name, outcome.error);
    if (attempt != ShotAttempt::NameTaken) {
      outcome.saved = attempt == ShotAttempt::Saved;
      if (!outcome.saved && outcome.error.empty()) outcome.error = "it cannot be written";
      return outcome;
    }
    // The folder is read only once a name proves taken, and only once, since assign leaves the
    // list non-empty. A name that appears later is still caught by trySave.
    if (listed.empty() && folderNames) {
      listed.assign(kLastScreenshotNumber + 1, false);
      for (const std::string& name : folderNames()) {
        // Names that are not screenshots give 0 and mark slot 0, which the search never looks at.
        listed[static_cast<size_t>(ScreenshotNumber(edition, name))] = true;
      }
    }
  }
  ShotOutcome none;
  none.error = "no free name";
  return none;
}

}  // namespace tw
