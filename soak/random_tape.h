// Random tapes for the soak: an endless stream of tape lines from a fixed seed, one action at a
// time (the lines of the action, then a wait). The actions are those of a user in a hurry: the
// mouse anywhere on the screen, on the picture and off it, with every button mask; clicks on
// the title menu and drags; every key the tape format names, and the host's undo and redo;
// picture names typed at the prompts; long waits through the program's timed messages; and
// jumps of the clock.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editions/edition.h"

namespace tw::soak {

class RandomTape {
 public:
  RandomTape(const EditionProfile& edition, uint64_t seed);

  // The lines of the next action; the last one is always a wait.
  std::vector<std::string> NextAction();

 private:
  int Below(int n);                // 0..n-1
  int Between(int low, int high);  // low..high
  std::string Point();             // "X Y" anywhere on the screen, the edges often
  std::string AnyKeyName();
  void Mouse(std::vector<std::string>& lines);
  void MenuClick(std::vector<std::string>& lines);
  void Drag(std::vector<std::string>& lines);
  void TypedName(std::vector<std::string>& lines);
  void Clock(std::vector<std::string>& lines);

  const EditionProfile& edition_;
  std::mt19937_64 random_;
};

}  // namespace tw::soak
