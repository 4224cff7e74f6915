// Recording a session as a tape (--record FILE): the window host hands the recorder the input of
// every tick after it has given it to the device, and the recorder writes the tape lines that make
// `--play FILE` deliver the same input at the same ticks, with the same clock readings.
//
// A tape line is carried out at a tick before the program looks at the keyboard, and `wait N`
// lets that tick and N-1 more pass, so a tick's input goes out as a `wait` over the ticks since
// the last input and then the input's lines. The file is flushed after every tick that wrote
// something, so a run that dies leaves the tape up to its last input.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/tape_format/host_command.h"
#include "hosts/common/tape_format/tape_keys.h"

namespace tw {

struct Device;

struct TapeRecorder {
  TapeRecorder() = default;
  TapeRecorder(const TapeRecorder&) = delete;
  TapeRecorder& operator=(const TapeRecorder&) = delete;
  ~TapeRecorder();

  // Creates (or replaces) the tape and writes its header; false with the reason when the file
  // cannot be created.
  bool Open(const std::string& path, const EditionProfile& edition, std::string& error);

  // A host command given at this tick (Undo, Redo), written with the tick's other input; commands
  // with no tape word are left out.
  void RecordCommand(HostCommand command);

  // One tick: the device as the program will see it at this tick, and the keys pressed at this
  // tick in order.
  void RecordTick(const Device& dev, const std::vector<TapeKey>& keys);

  // The run has ended, by the window closing at the next tick or by the program ending by
  // itself: a last wait makes the replay end at that same tick. Closes the tape.
  void Finish();

  std::FILE* file = nullptr;
  const EditionProfile* edition = nullptr;
  long ticks = 0;          // ticks recorded so far
  long linesAtTick = 1;    // the tick the next lines are carried out at, without a wait
  double playerClock = 0;  // the clock the player will hold at the last tick recorded
  int mouseX = 0, mouseY = 0, mouseButtons = 0;  // the player's mouse as last written
  bool mouseWritten = false;
  std::vector<HostCommand> tickCommands;  // given at the tick being recorded
};

}  // namespace tw
