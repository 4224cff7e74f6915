// Screenshot names and the search for the first free one.
#include "hosts/common/shown/screenshot_names.h"

#include <cstdio>

namespace tw {

// The number is padded to at least four digits and never cut to four: 7 gives "-0007.png", 12345
// gives "-12345.png". ScreenshotNumber compares against this exact form, so a change here changes
// which files count as taken.
std::string ScreenshotName(const EditionProfile& edition, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%04d.png", edition.deliverableName, number);
  return name;
}

int ScreenshotNumber(const EditionProfile& edition, std::string_view name) {
  const std::string_view prefix = edition.deliverableName;
  constexpr std::string_view kDash = "-", kExtension = ".png";
  if (!name.starts_with(prefix) || !name.substr(prefix.size()).starts_with(kDash) ||
      !name.ends_with(kExtension)) {
    return 0;
  }
  const size_t first = prefix.size() + kDash.size();
  // The lengths are unsigned, so this check keeps the subtraction on the next line from wrapping
  // round.
  if (name.size() < first + kExtension.size()) return 0;
  const std::string_view digits = name.substr(first, name.size() - first - kExtension.size());
  // Five digits reach kLastScreenshotNumber, so the result stays a valid index into the search's
  // `listed`.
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

namespace {

// The search, for files named by `nameOf`, whose numbers `numberOf` reads back (0 for none).
ShotOutcome SaveUnderFreeNumber(
    const std::function<std::string(int)>& nameOf,
    const std::function<int(std::string_view)>& numberOf, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames) {
  // A first number outside the range starts the search at 1 instead of failing it.
  const int start = firstNumber < 1 || firstNumber > kLastScreenshotNumber ? 1 : firstNumber;
  std::vector<bool> listed;  // by number: held by a name in the folder, once it has been read
  for (int i = 0; i < kLastScreenshotNumber; ++i) {
    // Goes round through every number once: from 99999, i = 0 gives 99998 % 99999 + 1 = 99999 and
    // i = 1 gives 99999 % 99999 + 1 = 1.
    const int n = (start - 1 + i) % kLastScreenshotNumber + 1;
    if (!listed.empty() && listed[static_cast<size_t>(n)]) continue;
    ShotOutcome outcome;
    outcome.number = n;
    outcome.name = nameOf(n);
    const ShotAttempt attempt = trySave(outcome.name, outcome.error);
    // Only a taken name moves the search on; a failed try ends it, with the number and name it
    // failed at.
    if (attempt != ShotAttempt::NameTaken) {
      outcome.saved = attempt == ShotAttempt::Saved;
      if (!outcome.saved && outcome.error.empty()) outcome.error = "it cannot be written";
      return outcome;
    }
    // An empty `listed` means the folder has not been read, so this runs at most once. A name that
    // appears afterwards is still caught by its own try.
    if (listed.empty() && folderNames) {
      listed.assign(kLastScreenshotNumber + 1, false);
      for (const std::string& name : folderNames()) {
        // Names that hold no number all mark slot 0, which the search never looks at because its
        // numbers start at 1.
        listed[static_cast<size_t>(numberOf(name))] = true;
      }
    }
  }
  ShotOutcome none;
  none.error = "no free name";
  return none;
}

// The number whose name `nameOf` gives is exactly `name`: the digits after its last dash.
int NumberOfName(const std::function<std::string(int)>& nameOf, std::string_view name) {
  // The last dash is the one that counts, since another stands before "timelapse".
  const size_t dash = name.rfind('-');
  if (dash == std::string_view::npos) return 0;
  int number = 0;
  // Stops after five digits, so the number cannot overflow. With "-123456.gif" it reads 12345,
  // whose rebuilt name differs, and the result is 0.
  for (size_t i = dash + 1; i < name.size() && i <= dash + 5 && name[i] >= '0' && name[i] <= '9';
       ++i) {
    number = number * 10 + (name[i] - '0');
  }
  return number >= 1 && nameOf(number) == name ? number : 0;
}

}  // namespace

std::string TimelapseName(const EditionProfile& edition, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-timelapse-%04d.gif", edition.deliverableName, number);
  return name;
}

ShotOutcome SaveUnderFreeName(
    const EditionProfile& edition, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames) {
  return SaveUnderFreeNumber([&](int n) { return ScreenshotName(edition, n); },
                             [&](std::string_view name) { return ScreenshotNumber(edition, name); },
                             firstNumber, trySave, folderNames);
}

ShotOutcome SaveTimelapseUnderFreeName(
    const EditionProfile& edition, int firstNumber,
    const std::function<ShotAttempt(const std::string& name, std::string& error)>& trySave,
    const std::function<std::vector<std::string>()>& folderNames) {
  const auto nameOf = [&](int n) { return TimelapseName(edition, n); };
  return SaveUnderFreeNumber(
      nameOf, [&](std::string_view name) { return NumberOfName(nameOf, name); }, firstNumber,
      trySave, folderNames);
}

}  // namespace tw
