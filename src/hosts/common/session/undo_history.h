// The undo history: the picture's changes as steps, each kept as the rows it changed. A step holds
// those rows as they stand on its other side: before it while it is done, after it once it has
// been undone. Undoing or redoing a step swaps its rows with the picture's, so a step costs its
// changed rows once, whichever way it was last taken.
//
// The history keeps the picture as it was at the last checkpoint; a checkpoint that finds the
// picture different records one step, and drops the steps that were undone. The oldest steps go
// first when there are more than maxSteps or their rows take more than maxBytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tw {

inline constexpr size_t kUndoSteps = 200;
inline constexpr size_t kUndoBytes = size_t{64} * 1024 * 1024;

// A picture of the history's size (its width and rows) in someone else's memory: the rows from
// `first` on, each `stride` bytes after the one above.
struct PictureView {
  uint8_t* first;
  size_t stride;
};

struct UndoStep {
  std::vector<uint16_t> rows;   // the rows it changed, top to bottom
  std::vector<uint8_t> pixels;  // those rows as they stand on the step's other side
};

struct UndoHistory {
  UndoHistory(size_t pictureWidth, size_t pictureRows, size_t stepLimit = kUndoSteps,
              size_t byteLimit = kUndoBytes);

  size_t width;
  size_t rows;
  size_t maxSteps;
  size_t maxBytes;
  std::vector<uint8_t> checkpoint;  // the picture at the last checkpoint, row after row
  std::deque<UndoStep> steps;       // oldest first
  size_t done = 0;                  // steps[0..done) are done; the rest can be redone
  size_t bytes = 0;                 // what the steps take, counted as StepBytes does
};

// What one step takes in memory: its rows and their numbers, and the step itself.
size_t StepBytes(const UndoStep& step);

// A checkpoint: when the picture differs from the last one, records the change as a step and
// returns true. The picture is only read.
bool Checkpoint(UndoHistory& history, PictureView picture);
// Undoes the last step done (false when there is none); the picture must stand at the last
// checkpoint, and is written.
bool StepBack(UndoHistory& history, PictureView picture);
// Redoes the first step undone (false when there is none); the same.
bool StepForward(UndoHistory& history, PictureView picture);

}  // namespace tw
