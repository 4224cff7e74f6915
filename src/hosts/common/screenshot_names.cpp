// Screenshot names and the search for the first free one.
#include "hosts/common/screenshot_names.h"

#include <cstdio>

namespace tw {
namespace {

constexpr int kLastNumber = 99999;

}  // namespace

std::string ScreenshotName(const EditionProfile& edition, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-%04d.png", edition.deliverableName, number);
  return name;
}

std::string TimelapseName(const EditionProfile& edition, int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s-timelapse-%04d.gif", edition.deliverableName, number);
  return name;
}

ShotOutcome SaveUnderFreeName(const EditionProfile& edition, int firstNumber,
                              const std::function<ShotAttempt(const std::string&)>& trySave) {
  return SaveUnderFreeName(
      firstNumber, [&](int number) { return ScreenshotName(edition, number); }, trySave);
}

ShotOutcome SaveUnderFreeName(int firstNumber, const std::function<std::string(int)>& nameOf,
                              const std::function<ShotAttempt(const std::string&)>& trySave) {
  ShotOutcome outcome;
  for (int n = firstNumber < 1 ? 1 : firstNumber; n <= kLastNumber; ++n) {
    outcome.number = n;
    outcome.name = nameOf(n);
    const ShotAttempt attempt = trySave(outcome.name);
    if (attempt == ShotAttempt::NameTaken) continue;
    outcome.saved = attempt == ShotAttempt::Saved;
    return outcome;
  }
  return outcome;
}

}  // namespace tw
