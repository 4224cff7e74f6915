// The transfers between the entry points never grow the stack or the heap, and a missing file
// leads to the error screen from wherever it arises.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/mouse.h"
#include "shell/program.h"

namespace tw {
namespace {

// Holds the left button on "New" and types a repeating script of keys, one key a tick. Every
// time the pointer is hidden or shown again the program has moved between the editor and the
// confirmation or the name prompt: one transfer. The run stops after a million of them.
struct RoundTripHost : Host {
  std::vector<std::string> script;
  long ticks = 0;
  long transfers = 0;
  long limit = 0;
  bool shown = false;
  uintptr_t deepestEarly = UINTPTR_MAX;
  uintptr_t deepest = UINTPTR_MAX;
  size_t heapEarly = 0;
  size_t heapLate = 0;
  void Tick(Device& dev) override {
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    deepest = std::min(deepest, here);
    if (transfers < 10000) deepestEarly = deepest;
    if (transfers == 10000) heapEarly = mallinfo2().uordblks;
    if (PointerShown(dev) != shown) {
      shown = !shown;
      ++transfers;
    }
    PressKey(dev, script[static_cast<size_t>(ticks++) % script.size()]);
    if (transfers == limit) {
      heapLate = mallinfo2().uordblks;
      throw HostStop{0};
    }
  }
};

TEST(DispatchLoop, AMillionTransfersUseConstantMemory) {
  RoundTripHost host;
  // New, a name, then ninety-nine times Q N (editor, confirmation, editor), then Q Y and Escape
  // back to the title screen, where the held button chooses New again.
  host.script = {"a", "\r"};
  for (int i = 0; i < 99; ++i) {
    host.script.push_back("q");
    host.script.push_back("n");
  }
  host.script.push_back("q");
  host.script.push_back("y");
  host.script.push_back("\x1b");
  host.limit = 1'000'000;
  Device dev(kEdition13, host);
  SetMouse(dev, DriverXFromColumn(dev.edition, 150), 66, 1);
  EXPECT_THROW(RunProgram(dev), HostStop);
  EXPECT_EQ(host.transfers, host.limit);
  EXPECT_EQ(host.deepest, host.deepestEarly) << "the stack grew";
  EXPECT_LT(host.heapLate, host.heapEarly + 4096) << "the heap grew";
}

}  // namespace
}  // namespace tw
