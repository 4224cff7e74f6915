/*
 * Records picture changes as row-level steps and moves the picture back and forth through them.
 * Checkpoint compares the picture with history.checkpoint, stores the old rows as a new step and
 * brings the checkpoint up to date. StepBack and StepForward both go through SwapRows, which
 * relies on picture and checkpoint being equal, so pending edits need a Checkpoint call first. The
 * index done separates steps to undo from steps to redo.
 */
#include "hosts/common/session/undo_history.h"

#include <cstring>

#include "hosts/common/shown/same_bytes.h"

namespace tw {
namespace {

uint8_t* Row(PictureView picture, size_t row) {
  return picture.first + row * picture.stride;
}

uint8_t* CheckpointRow(UndoHistory& history, size_t row) {
  return history.checkpoint.data() + row * history.width;
}

void DropRedoSteps(UndoHistory& history) {
  while (history.steps.size() > history.done) {
    history.bytes -= StepBytes(history.steps.back());
    history.steps.pop_back();
  }
}

void DropOldestBeyondLimits(UndoHistory& history) {
  while (!history.steps.empty() &&
         (history.steps.size() > history.maxSteps || history.bytes > history.maxBytes)) {
    history.bytes -= StepBytes(history.steps.front());
    history.steps.pop_front();
    // Removing the front step shifts the others down one index, so done moves with them: 201 steps
    // all done become 200 with done at 200.
    if (history.done > 0) --history.done;
  }
}

// Swaps the step's rows with the picture's, which stands at the last checkpoint; the checkpoint
// then follows the picture.
void SwapRows(UndoHistory& history, UndoStep& step, PictureView picture) {
  for (size_t i = 0; i < step.rows.size(); ++i) {
    // If kept holds A while picture and checkpoint hold B, the picture becomes A, kept takes B and
    // the checkpoint becomes A; a second swap therefore reverses the first.
    uint8_t* kept = step.pixels.data() + i * history.width;
    uint8_t* shown = Row(picture, step.rows[i]);
    uint8_t* checkpoint = CheckpointRow(history, step.rows[i]);
    // The checkpoint holds the shown row, so it can stand in for the swap's spare row.
    std::memcpy(shown, kept, history.width);
    std::memcpy(kept, checkpoint, history.width);
    std::memcpy(checkpoint, shown, history.width);
  }
}

}  // namespace

// The checkpoint starts as all zeros, so a first Checkpoint on a picture with other bytes records
// a step that undoes to zeros.
UndoHistory::UndoHistory(size_t pictureWidth, size_t pictureRows, size_t stepLimit,
                         size_t byteLimit)
    : width(pictureWidth),
      rows(pictureRows),
      maxSteps(stepLimit),
      maxBytes(byteLimit),
      checkpoint(pictureWidth * pictureRows, 0) {}

size_t StepBytes(const UndoStep& step) {
  return sizeof(UndoStep) + step.rows.capacity() * sizeof(uint16_t) + step.pixels.capacity();
}

bool Checkpoint(UndoHistory& history, PictureView picture) {
  // Row numbers are kept in 16 bits, which limits a picture to 65536 rows.
  std::vector<uint16_t> changed;
  for (size_t r = 0; r < history.rows; ++r) {
    if (!SameBytes(Row(picture, r), CheckpointRow(history, r), history.width))
      changed.push_back(static_cast<uint16_t>(r));
  }
  if (changed.empty()) return false;
  UndoStep step;
  step.pixels.resize(changed.size() * history.width);
  for (size_t i = 0; i < changed.size(); ++i) {
    uint8_t* before = CheckpointRow(history, changed[i]);
    std::memcpy(step.pixels.data() + i * history.width, before, history.width);
    std::memcpy(before, Row(picture, changed[i]), history.width);
  }
  // StepBytes counts capacity, so slack from push_back growth would count against maxBytes.
  changed.shrink_to_fit();
  step.rows = std::move(changed);

  DropRedoSteps(history);
  history.bytes += StepBytes(step);
  history.steps.push_back(std::move(step));
  history.done = history.steps.size();
  // A step that alone exceeds maxBytes is dropped here too, leaving nothing to undo although the
  // result is still true.
  DropOldestBeyondLimits(history);
  return true;
}

bool StepBack(UndoHistory& history, PictureView picture) {
  if (history.done == 0) return false;
  // With done at 3, undoing swaps steps[2] and leaves done at 2; StepForward then swaps steps[2]
  // again before raising done to 3.
  --history.done;
  SwapRows(history, history.steps[history.done], picture);
  return true;
}

bool StepForward(UndoHistory& history, PictureView picture) {
  if (history.done == history.steps.size()) return false;
  SwapRows(history, history.steps[history.done], picture);
  ++history.done;
  return true;
}

}  // namespace tw
