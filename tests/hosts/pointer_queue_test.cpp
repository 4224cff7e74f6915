// The session's input timing for the hosts that queue the pointer's events as they come: a press
// and a release given between two ticks are seen at two ticks, what came after the release waits
// with it, moves count where they end, and a press on a "press any key" screen is a key.
#include "hosts/common/session/pointer_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/edition.h"
#include "hosts/common/session/host_session.h"
#include "test_host.h"

namespace tw {
namespace {

constexpr int kLeft = 1, kRight = 2;

// A host that maps its units straight to the driver's and notes its own events as they are taken.
struct QueueRig {
  TestHost host;
  Device dev{kEdition12, host};
  HostSession session{kEdition12};
  std::vector<std::string> taken;  // the host's own events, and the driver's buttons at each tick
  PointerTake take;

  QueueRig() {
    take.hostEvent = [this](const PointerInput& input) {
      if (input.kind == PointerInput::kHost) taken.push_back("host");
      return false;
    };
    take.toDriver = [](double x, double y, int, int& rawX, int& rawY) {
      rawX = static_cast<int>(x);
      rawY = static_cast<int>(y);
    };
  }
  int Tick() {
    SessionTakePointer(session, dev, take);
    return dev.mouse.buttons;
  }
};

TEST(PointerQueue, APressAndReleaseAtOneTickAreSeenAtTwo) {
  const struct {
    const char* what;
    int heldBefore;
    std::vector<PointerInput> events;
    std::vector<int> buttonsAtTicks;
  } cases[] = {
      {"a click",
       0,
       {{PointerInput::kDown, 5, 5, kLeft}, {PointerInput::kUp, 5, 5, kLeft}},
       {1, 0, 0}},
      {"two clicks",
       0,
       {{PointerInput::kDown, 5, 5, kLeft},
        {PointerInput::kUp, 5, 5, kLeft},
        {PointerInput::kDown, 5, 5, kLeft},
        {PointerInput::kUp, 5, 5, kLeft}},
       {1, 1, 0}},
      {"a release of a button held from before",
       kLeft | kRight,
       {{PointerInput::kUp, 5, 5, kLeft}, {PointerInput::kDown, 5, 5, kLeft}},
       {3}},
      {"another button's release goes on",
       kRight,
       {{PointerInput::kDown, 5, 5, kLeft}, {PointerInput::kUp, 5, 5, kRight}},
       {1}},
      {"two buttons pressed and released",
       0,
       {{PointerInput::kDown, 5, 5, kLeft},
        {PointerInput::kDown, 5, 5, kRight},
        {PointerInput::kUp, 5, 5, kRight},
        {PointerInput::kUp, 5, 5, kLeft}},
       {3, 0}},
      {"every button let go", 0, {{PointerInput::kDown, 5, 5, kLeft}, {PointerInput::kLetGo}}, {0}},
  };
  for (const auto& c : cases) {
    QueueRig rig;
    rig.session.pointer.buttons = c.heldBefore;
    rig.session.pointer.waiting.assign(c.events.begin(), c.events.end());
    std::vector<int> seen;
    for (size_t i = 0; i < c.buttonsAtTicks.size(); ++i) seen.push_back(rig.Tick());
    EXPECT_EQ(seen, c.buttonsAtTicks) << c.what;
    EXPECT_TRUE(rig.session.pointer.waiting.empty()) << c.what;
  }
}

// The window keeps its keys in the same queue: a key after a release that waits waits with it.
TEST(PointerQueue, TheHostsOwnEventsAfterAReleaseThatWaitsWaitWithIt) {
  QueueRig rig;
  SessionHostEvent(rig.session);
  SessionPointerDown(rig.session, 10, 20, kLeft, true);
  SessionPointerUp(rig.session, 11, 21, kLeft, true);
  SessionHostEvent(rig.session);
  rig.taken.clear();
  EXPECT_EQ(rig.Tick(), kLeft);
  EXPECT_EQ(rig.taken, std::vector<std::string>{"host"});
  EXPECT_EQ(rig.dev.mouse.rawX, 10);
  EXPECT_EQ(rig.Tick(), 0);
  EXPECT_EQ(rig.taken, (std::vector<std::string>{"host", "host"}));
  EXPECT_EQ(rig.dev.mouse.rawX, 11);
  EXPECT_EQ(rig.dev.mouse.rawY, 21);
}

// The view's pan takes its middle button whole: the driver never sees it, nor waits for it.
TEST(PointerQueue, APointerEventTheHostTakesWholeIsNotTheDrivers) {
  QueueRig rig;
  rig.take.hostEvent = [](const PointerInput& input) { return input.bit == 4; };
  SessionPointerDown(rig.session, 1, 1, 4, true);
  SessionPointerUp(rig.session, 1, 1, 4, true);
  SessionPointerDown(rig.session, 2, 2, kLeft, true);
  EXPECT_EQ(rig.Tick(), kLeft);
  EXPECT_TRUE(rig.session.pointer.waiting.empty());
}

TEST(PointerQueue, MovesCountWhereTheyEndAndAreMappedAsTheHostStoodAtThem) {
  QueueRig rig;
  SessionPointerMove(rig.session, 1, 1);
  SessionPointerMove(rig.session, 2, 2);
  SessionPointerMove(rig.session, 3, 4);
  EXPECT_EQ(rig.session.pointer.waiting.size(), 1u);
  // A move the host sees as well is one of its own events: it is kept.
  SessionPointerMove(rig.session, 5, 5, true);
  SessionPointerMove(rig.session, 6, 6, true);
  EXPECT_EQ(rig.session.pointer.waiting.size(), 3u);
  rig.session.pointer.waiting.clear();

  // Mapped at the event: the host's scale changing after it leaves the driver's position alone.
  int scale = 1;
  rig.take.toDriver = [&scale](double x, double y, int, int& rawX, int& rawY) {
    rawX = static_cast<int>(x) * scale;
    rawY = static_cast<int>(y) * scale;
  };
  SessionPointerMove(rig.session, 3, 4);
  rig.Tick();
  scale = 2;
  rig.Tick();
  EXPECT_EQ(rig.dev.mouse.rawX, 3);
  EXPECT_EQ(rig.dev.mouse.rawY, 4);
  // Mapped where it rests: a still pointer follows.
  rig.take.mapWhereItRests = true;
  rig.Tick();
  EXPECT_EQ(rig.dev.mouse.rawX, 6);
  EXPECT_EQ(rig.dev.mouse.rawY, 8);
}

TEST(PointerQueue, OnAPressAnyKeyScreenAPressIsAKeyUntilItsButtonIsLetGo) {
  QueueRig rig;
  rig.take.pressIsAKey = true;
  rig.dev.report.waitingForAnyKey = true;
  SessionPointerDown(rig.session, 5, 5, kLeft);
  EXPECT_EQ(rig.Tick(), 0);
  ASSERT_EQ(rig.dev.keys.size(), 1u);
  EXPECT_EQ(rig.dev.keys.front(), " ");
  // The screen is gone; the button still down stays the key's.
  rig.dev.report.waitingForAnyKey = false;
  SessionPointerMove(rig.session, 6, 6);
  EXPECT_EQ(rig.Tick(), 0);
  SessionPointerUp(rig.session, 6, 6, kLeft);
  SessionPointerDown(rig.session, 6, 6, kLeft);
  EXPECT_EQ(rig.Tick(), kLeft);
  EXPECT_EQ(rig.dev.keys.size(), 1u);
  // Without the rule a press is the driver's.
  QueueRig window;
  window.dev.report.waitingForAnyKey = true;
  SessionPointerDown(window.session, 5, 5, kLeft);
  EXPECT_EQ(window.Tick(), kLeft);
  EXPECT_TRUE(window.dev.keys.empty());
}

}  // namespace
}  // namespace tw
