// The headless host (--play FILE): runs the program with no window, feeding it the input of a
// tape tick by tick and checking the screen where the tape says so.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/options/program_fn.h"
#include "hosts/tape/tape_parser.h"

namespace tw {

struct Device;
struct HostSession;

// Exit status 0 when every check held, 1 at the first one that failed, 2 for a tape that cannot
// be read (a missing file, a folder, a FIFO, anything but a regular file) or has a bad line.
int PlayTape(const EditionProfile& edition, const std::string& tapePath, ProgramFn program);

// Reads and checks the whole tape; false, with the message on standard error, when it cannot be
// read or has a bad line (status 2).
bool ReadTape(const EditionProfile& edition, const std::string& tapePath,
              std::vector<TapeLine>& lines);

// What looks on at a run: at the start of every tick (counted from 1), before its lines, and once
// the run has ended, at the last tick, whatever ended it.
struct TickWatch {
  std::function<void(const Device& dev, long tick)> atTick;
  std::function<void(const Device& dev, long tick)> atEnd;
};

// Plays the lines of a tape already read; `name` is the tape's name in messages. With a
// `tickLimit` above 0 the run ends after that many ticks, as if the tape were used up there.
int PlayTapeLines(const EditionProfile& edition, const std::string& name,
                  const std::vector<TapeLine>& lines, ProgramFn program, long tickLimit = 0,
                  const TickWatch* watch = nullptr);

// Carries out one input line (mouse, key, type, undo, redo, clock) on the device, with the host
// session's checkpoints before the input; other lines do nothing.
void FeedTapeLine(HostSession& session, Device& dev, const TapeLine& line);

}  // namespace tw
