// The mouse stub and the two procedures that reach the driver through it.
#include "devices/mouse.h"

#include <gtest/gtest.h>

#include "devices/device.h"
#include "test_host.h"

namespace tw {
namespace {

TEST(MouseStub, HoldsTheEighteenBytesInOrder) {
  MouseStub stub{};
  BuildMouseStub(stub);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(StubByte(stub, i), kMouseStubBytes[i]) << i;
  EXPECT_EQ(stub[9], 0);  // the last two bytes are not used
  EXPECT_EQ(StubByte(stub, kStubSelectorByte), kSelectDX);
}

struct MouseFixture : ::testing::Test {
  TestHost host;
  MouseStub stub{};
  void SetUp() override { BuildMouseStub(stub); }
};

TEST_F(MouseFixture, OnlyTheLowByteOfTheFunctionCounts) {
  Device dev(kEdition12, host);
  MouseCall(dev, stub, 0);
  MouseCall(dev, stub, 0x101);  // reaches the driver as 1: show
  EXPECT_TRUE(PointerShown(dev));
  EXPECT_EQ(StubByte(stub, kStubFunctionByte), 1);
  EXPECT_EQ(StubByte(stub, 2), 0);
}

TEST_F(MouseFixture, VisibilityCounterOfTheDriver) {
  Device dev(kEdition12, host);
  MouseCall(dev, stub, 1);
  EXPECT_TRUE(PointerShown(dev));  // show never goes above visible
  MouseCall(dev, stub, 1);
  MouseCall(dev, stub, 2);
  EXPECT_FALSE(PointerShown(dev));
  MouseCall(dev, stub, 2);
  MouseCall(dev, stub, 1);
  EXPECT_FALSE(PointerShown(dev));  // two hides need two shows
  MouseCall(dev, stub, 1);
  EXPECT_TRUE(PointerShown(dev));
  MouseCall(dev, stub, 0);
  EXPECT_FALSE(PointerShown(dev));  // reset leaves it hidden
}

TEST_F(MouseFixture, StatusReadsVerticalHorizontalButtonsAndKeepsTheFunctionByte) {
  Device dev(kEdition9, host);
  dev.mouse = {0, 633, 349, 3};
  MouseCall(dev, stub, 3);
  int16_t y = 0, x = 0, b = 0;
  MouseStatus(dev, stub, y, x, b);
  EXPECT_EQ(y, 349);
  EXPECT_EQ(x, 633);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(StubByte(stub, kStubSelectorByte), kSelectBX);
  EXPECT_EQ(StubByte(stub, kStubFunctionByte), 3);
}

TEST_F(MouseFixture, StatusReliesOnTheFunctionByteHoldingThree) {
  Device dev(kEdition12, host);
  dev.mouse.rawX = 100;
  MouseCall(dev, stub, 2);  // the function byte now holds 2: the reads get nothing new
  int16_t y = -7, x = -7, b = -7;
  MouseStatus(dev, stub, y, x, b);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(dev.mouse.visibility, -5);  // each of the three reads hid the pointer again
}

TEST_F(MouseFixture, Tint13HalvesTheHorizontalReadingHalvesToEven) {
  Device dev(kEdition13, host);
  MouseCall(dev, stub, 3);
  const int readings[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2},    {4, 2},
                             {5, 2}, {6, 3}, {7, 4}, {639, 320}};
  for (const auto& r : readings) {
    dev.mouse.rawX = r[0];
    int16_t y, x, b;
    MouseStatus(dev, stub, y, x, b);
    EXPECT_EQ(x, r[1]) << "reading " << r[0];
  }
}

}  // namespace
}  // namespace tw
