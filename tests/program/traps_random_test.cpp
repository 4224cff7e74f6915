// Function-key traps, the random generator and the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devices/device.h"
#include "test_host.h"

namespace tw {
namespace {

// Drives a device by hand: a test arms a trap or sets a field, then draws or asks for a value and
// checks the result. A press alone runs nothing; a waiting handler is called by the next operation
// on the device, so the trap tests follow PressFunctionKey with SetTextColour or ClearScreen.
// Handlers append to one shared list, which shows how often and in what order they ran. The host
// is declared ahead of the device because the device is built from it.
struct TrapFixture : ::testing::Test {
  TestHost host;
  Device dev{kEdition12, host};
  std::vector<int> ran;
};

TEST_F(TrapFixture, APressRunsAtTheNextOperation) {
  TrapFunctionKey(dev, 2, [this] { ran.push_back(2); });
  PressFunctionKey(dev, 2);
  EXPECT_TRUE(ran.empty());
  SetTextColour(dev, 3);
  EXPECT_EQ(ran, std::vector<int>{2});
  SetTextColour(dev, 3);
  EXPECT_EQ(ran.size(), 1u);  // once a press
}

TEST_F(TrapFixture, APressDuringTheHandlerRunsAfterItReturns) {
  TrapFunctionKey(dev, 10, [this] {
    ran.push_back(10);
    // Without this guard the second run would press the key again. Had the trap fired inside
    // FillBox, a 10 would stand before the -1.
    if (ran.size() == 1) {
      PressFunctionKey(dev, 10);
      FillBox(dev, 0, 0, 1, 1, 1);  // a step inside the handler: its own trap is held
      ran.push_back(-1);
    }
  });
  PressFunctionKey(dev, 10);
  ClearScreen(dev);
  EXPECT_EQ(ran, (std::vector<int>{10, -1, 10}));
}

TEST_F(TrapFixture, AHandlerThatDoesNotReturnLeavesItsTrapHeldUntilArmedAgain) {
  struct Left {};
  auto handler = [this] {
    ran.push_back(7);
    throw Left{};
  };
  TrapFunctionKey(dev, 7, handler);
  PressFunctionKey(dev, 7);
  EXPECT_THROW(ClearScreen(dev), Left);
  PressFunctionKey(dev, 7);
  ClearScreen(dev);  // held: the second press waits
  EXPECT_EQ(ran.size(), 1u);
  TrapFunctionKey(dev, 7, handler);
  EXPECT_THROW(ClearScreen(dev), Left);  // arming again lets the waiting press run
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(TrapFixture, NoTrapRunsWhileAnErrorIsHandled) {
  TrapFunctionKey(dev, 1, [this] { ran.push_back(1); });
  dev.errorBeingHandled = true;
  PressFunctionKey(dev, 1);
  ClearScreen(dev);
  EXPECT_TRUE(ran.empty());
  // The press was kept, not dropped, so the next operation runs it.
  dev.errorBeingHandled = false;
  ClearScreen(dev);
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TrapFixture, UnarmedFunctionKeysReachReadKeyAsExtendedKeys) {
  // F11 and F12 do not follow on from F10's 68, hence a table.
  const int scan[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
  for (int key = 1; key <= 12; ++key) {
    PressFunctionKey(dev, key);
    EXPECT_EQ(ReadKey(dev), ExtendedKey(scan[key - 1])) << "F" << key;
  }
}

TEST(RandomGenerator, FirstValuesFromTheStartState) {
  TestHost host;
  Device dev(kEdition13, host);
  EXPECT_FLOAT_EQ(Random(dev), 0.7055475f);
  EXPECT_FLOAT_EQ(Random(dev), 0.5334240f);
  EXPECT_FLOAT_EQ(Random(dev), 0.5795186f);
  // The third value is this state over 2^24: 9722709 / 16777216 = 0.5795186.
  EXPECT_EQ(dev.randomState, 9722709u);
}

TEST(RandomGenerator, SeedReplacesBitsEightToTwentyThree) {
  TestHost host;
  Device dev(kEdition13, host);
  dev.randomState = 0xABCDEF;
  SeedRandom(dev, 1.0);  // 3FF00000 00000000: the high words xor to 3FF0
  EXPECT_EQ(dev.randomState, 0x3FF0EFu);
  // The same state gives the same sequence.
  Device other(kEdition13, host);
  other.randomState = dev.randomState;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random(dev), Random(other));
}

TEST(ClockTest, MovesInTimerTickSteps) {
  TestHost host;
  Device dev(kEdition13, host);
  const double tick = 65536.0 / 1193182.0;
  dev.clockSeconds = 0.05;
  EXPECT_DOUBLE_EQ(Clock(dev), 0.0);
  // A tick is about 0.0549 s, so 0.05 rounds down to none and 0.06 to one.
  dev.clockSeconds = 0.06;
  EXPECT_DOUBLE_EQ(Clock(dev), tick);
  dev.clockSeconds = 3600.0;
  EXPECT_NEAR(Clock(dev), 3600.0, tick);
  EXPECT_LE(Clock(dev), 3600.0);
}

}  // namespace
}  // namespace tw
