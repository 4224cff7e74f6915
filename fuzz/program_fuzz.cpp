// Fuzz target: the whole program playing any text as a tape, in each edition, in a folder of its
// own. Waits are capped and so is the length of a run, so that every input ends soon; the
// program must come through every one of them without a fault. The tape's checks are left out:
// with the waits cut short they would stop most runs at their first check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_scratch.h"
#include "hosts/tape/tape_parser.h"
#include "hosts/tape/tape_player.h"
#include "shell/program.h"

namespace {

constexpr int kLongestWait = 200;   // ticks
constexpr long kLongestRun = 3000;  // ticks for each edition

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const tw::EditionProfile* edition : {&tw::kEdition13, &tw::kEdition12, &tw::kEdition9}) {
    const tw::Tape tape = tw::ParseTape(text, *edition);
    if (tape.error) continue;
    std::vector<tw::TapeLine> lines;
    for (const tw::TapeLine& line : tape.lines) {
      if (!tw::NeedsRunningProgram(line.command) && line.command != tw::TapeCommand::Shot) continue;
      lines.push_back(line);
      if (line.command == tw::TapeCommand::Wait) {
        lines.back().ticks = std::min(line.ticks, kLongestWait);
      }
    }
    tw::fuzz::TheScratch().Empty();
    tw::PlayTapeLines(*edition, "fuzz.tape", lines, tw::RunProgram, kLongestRun);
  }
  return 0;
}
