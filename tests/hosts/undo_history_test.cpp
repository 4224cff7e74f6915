// The undo history on pictures of its own: steps kept as the rows they changed, undo and redo
// swapping them back and forth, the redo drop, and the two limits, on the number of steps and on
// their memory.
#include "hosts/common/session/undo_history.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tw {
namespace {

// A picture of w x h bytes with a margin of two bytes after each row, as the screen's picture
// lies inside the frame.
struct Picture {
  size_t width, rows, stride;
  std::vector<uint8_t> bytes;
  Picture(size_t w, size_t h) : width(w), rows(h), stride(w + 2), bytes(stride * h, 0) {}
  PictureView View() { return {bytes.data(), stride}; }
  uint8_t& At(size_t x, size_t y) { return bytes[y * stride + x]; }
  std::vector<uint8_t> Rows() const {
    std::vector<uint8_t> out;
    for (size_t y = 0; y < rows; ++y)
      out.insert(out.end(), bytes.begin() + y * stride, bytes.begin() + y * stride + width);
    return out;
  }
};

TEST(UndoHistory, ACheckpointKeepsOnlyTheRowsThatChanged) {
  Picture picture(640, 460);
  UndoHistory history(640, 460);
  EXPECT_FALSE(Checkpoint(history, picture.View()));  // nothing changed yet
  picture.At(10, 5) = 1;
  picture.At(11, 5) = 1;
  picture.At(639, 200) = 3;
  ASSERT_TRUE(Checkpoint(history, picture.View()));
  ASSERT_EQ(history.steps.size(), 1u);
  EXPECT_EQ(history.steps[0].rows, (std::vector<uint16_t>{5, 200}));
  EXPECT_EQ(history.steps[0].pixels.size(), 2u * 640);
  EXPECT_LT(history.bytes, 3u * 640);  // two rows and a little, not a screen
  EXPECT_EQ(history.checkpoint, picture.Rows());
  EXPECT_FALSE(Checkpoint(history, picture.View()));  // at rest again
  // The margin beside the rows is not part of the picture.
  picture.bytes[5 * picture.stride + 640] = 9;
  EXPECT_FALSE(Checkpoint(history, picture.View()));
}

TEST(UndoHistory, UndoAndRedoWalkTheStepsBothWays) {
  Picture picture(8, 4);
  UndoHistory history(8, 4);
  std::vector<std::vector<uint8_t>> states{picture.Rows()};
  for (uint8_t colour = 1; colour <= 3; ++colour) {
    picture.At(colour, colour) = colour;
    picture.At(0, 0) = colour;  // every step also changes row 0
    ASSERT_TRUE(Checkpoint(history, picture.View()));
    states.push_back(picture.Rows());
  }
  for (int state = 2; state >= 0; --state) {
    ASSERT_TRUE(StepBack(history, picture.View()));
    EXPECT_EQ(picture.Rows(), states[static_cast<size_t>(state)]) << state;
    EXPECT_EQ(history.checkpoint, picture.Rows());
  }
  EXPECT_FALSE(StepBack(history, picture.View()));
  EXPECT_EQ(picture.Rows(), states[0]);
  for (size_t state = 1; state <= 3; ++state) {
    ASSERT_TRUE(StepForward(history, picture.View()));
    EXPECT_EQ(picture.Rows(), states[state]) << state;
  }
  EXPECT_FALSE(StepForward(history, picture.View()));
  EXPECT_EQ(history.steps.size(), 3u);
}

TEST(UndoHistory, ANewChangeAfterAnUndoDropsTheStepsThatCouldBeRedone) {
  Picture picture(8, 4);
  UndoHistory history(8, 4);
  picture.At(1, 1) = 1;
  Checkpoint(history, picture.View());
  picture.At(2, 2) = 2;
  Checkpoint(history, picture.View());
  const size_t bothSteps = history.bytes;
  StepBack(history, picture.View());
  StepBack(history, picture.View());
  picture.At(3, 3) = 3;
  ASSERT_TRUE(Checkpoint(history, picture.View()));
  EXPECT_EQ(history.steps.size(), 1u);
  EXPECT_EQ(history.done, 1u);
  EXPECT_LT(history.bytes, bothSteps);
  EXPECT_FALSE(StepForward(history, picture.View()));
  EXPECT_EQ(picture.At(1, 1), 0);
  EXPECT_EQ(picture.At(2, 2), 0);
  EXPECT_EQ(picture.At(3, 3), 3);
}

TEST(UndoHistory, BeyondTwoHundredStepsTheOldestGoFirst) {
  Picture picture(64, 4);
  UndoHistory history(64, 4);
  EXPECT_EQ(history.maxSteps, 200u);
  for (int n = 1; n <= 250; ++n) {
    picture.At(static_cast<size_t>(n % 64), static_cast<size_t>(n % 4)) = static_cast<uint8_t>(n);
    ASSERT_TRUE(Checkpoint(history, picture.View()));
  }
  EXPECT_EQ(history.steps.size(), 200u);
  EXPECT_EQ(history.done, 200u);
  // 200 undos reach the picture as it stood after the 50th change, and no further.
  Picture after50(64, 4);
  for (int n = 1; n <= 50; ++n)
    after50.At(static_cast<size_t>(n % 64), static_cast<size_t>(n % 4)) = static_cast<uint8_t>(n);
  int undone = 0;
  while (StepBack(history, picture.View())) ++undone;
  EXPECT_EQ(undone, 200);
  EXPECT_EQ(picture.Rows(), after50.Rows());
}

TEST(UndoHistory, TheStepsTakeAtMostSixtyFourMegabytes) {
  // Whole-picture steps of 4 MB each: sixteen would be more than 64 MB, so fifteen are kept.
  const size_t width = 4096, rows = 1024;
  Picture picture(width, rows);
  UndoHistory history(width, rows);
  EXPECT_EQ(history.maxBytes, size_t{64} << 20);
  for (int n = 1; n <= 20; ++n) {
    for (size_t y = 0; y < rows; ++y) picture.At(0, y) = static_cast<uint8_t>(n);
    ASSERT_TRUE(Checkpoint(history, picture.View()));
    EXPECT_LE(history.bytes, history.maxBytes);
  }
  EXPECT_EQ(history.steps.size(), 15u);
  size_t counted = 0;
  for (const UndoStep& step : history.steps) counted += StepBytes(step);
  EXPECT_EQ(history.bytes, counted);
  int undone = 0;
  while (StepBack(history, picture.View())) ++undone;
  EXPECT_EQ(undone, 15);
  EXPECT_EQ(picture.At(0, 0), 5);  // the state after the fifth change
}

}  // namespace
}  // namespace tw
