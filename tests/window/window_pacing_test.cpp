// The window's display-free pacing and presenting parts: the ticks keep their rate by the clock
// while an idle window wakes only once a batch, and a frame built a few rows at a time is the
// frame built whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "devices/device.h"
#include "hosts/common/shown/screen_placement.h"
#include "hosts/common/shown/shown_frame.h"
#include "hosts/window/frame_changes.h"
#include "hosts/window/tick_pacer.h"
#include "test_host.h"

namespace tw {
namespace {

using namespace std::chrono_literals;
using window::RowSpan;
using window::TickPacer;
using Clock = TickPacer::Clock;

// A host that does what the pacer says with a clock of its own: it waits until the step's wake
// time (or until input, which comes at the given moments), then not before the tick is due.
struct PacedHost {
  TickPacer pacer;
  Clock::time_point now;
  std::vector<Clock::time_point> inputs;  // when input comes, in order
  size_t nextInput = 0;
  int wakeUps = 0;
  std::vector<Clock::time_point> dues;

  explicit PacedHost(Clock::time_point start) : pacer(1ms, start), now(start) {}

  void Tick() {
    const TickPacer::Step step = pacer.NextTick(now);
    Clock::time_point until = step.wakeAt;
    if (step.wakeForInput && nextInput < inputs.size() && inputs[nextInput] < until) {
      until = std::max(inputs[nextInput], now);
    }
    if (until > now) {
      now = until;
      ++wakeUps;
    }
    if (now < step.due) {
      now = step.due;
      ++wakeUps;
    }
    while (nextInput < inputs.size() && inputs[nextInput] <= now) {
      pacer.InputCame(now);
      ++nextInput;
    }
    dues.push_back(step.due);
  }
  void RunUntil(Clock::time_point end) {
    while (now < end) Tick();
  }
};

TEST(TickPacer, QuietTicksGoInBatchesAndStillReadTheirOwnMoments) {
  const Clock::time_point start{};
  PacedHost host(start);
  host.RunUntil(start + 200ms);  // past the quiet time
  const int ticksBefore = static_cast<int>(host.dues.size());
  const int wakeUpsBefore = host.wakeUps;
  host.RunUntil(start + 1200ms);
  const int ticks = static_cast<int>(host.dues.size()) - ticksBefore;
  const int wakeUps = host.wakeUps - wakeUpsBefore;
  EXPECT_NEAR(ticks, 1000, 20) << "a thousand ticks a second by the clock";
  EXPECT_LE(wakeUps, 40) << "a wake-up a batch, not a tick";
  for (size_t i = 1; i < host.dues.size(); ++i) {
    ASSERT_EQ(host.dues[i] - host.dues[i - 1], 1ms) << "tick " << i;
  }
  // No tick runs before it is due, nor more than a batch after.
  EXPECT_LE(host.dues.back(), host.now);
  EXPECT_LE(host.now - host.dues.back(), host.pacer.batch);
}

TEST(TickPacer, WhileInputKeepsComingEveryTickWaitsForItsOwnMoment) {
  const Clock::time_point start{};
  PacedHost host(start);
  for (auto t = start; t < start + 1s; t += 3ms) host.inputs.push_back(t);
  host.RunUntil(start + 1s);
  EXPECT_NEAR(static_cast<int>(host.dues.size()), 1000, 2);
  EXPECT_GE(host.wakeUps, 990) << "each tick at its moment, not in batches";
}

TEST(TickPacer, InputWakesAQuietHostAtOnce) {
  const Clock::time_point start{};
  PacedHost host(start);
  host.RunUntil(start + 300ms);
  const Clock::time_point press = host.now + 3ms;
  host.inputs.push_back(press);
  const size_t before = host.dues.size();
  host.Tick();
  host.Tick();
  // The tick that saw the press ran when it came, not at the end of the batch.
  EXPECT_LE(host.now - press, 1ms);
  EXPECT_EQ(host.dues.size(), before + 2);
}

TEST(TickPacer, ARunFarBehindCountsAgainFromNow) {
  const Clock::time_point start{};
  TickPacer pacer(1ms, start);
  pacer.InputCame(start);
  const TickPacer::Step late = pacer.NextTick(start + 500ms);
  EXPECT_EQ(late.due, start + 500ms);
  EXPECT_EQ(late.wakeAt, start + 500ms);
  const TickPacer::Step slightly = pacer.NextTick(start + 530ms);
  EXPECT_EQ(slightly.due, start + 501ms) << "behind by less than the limit: the ticks catch up";
}

// ---- building only the changed rows --------------------------------------------------------

const EditionProfile* const kEditions[] = {&kEdition13, &kEdition12, &kEdition9};

TEST(FrameRows, AFrameBuiltInPiecesIsTheFrameBuiltWhole) {
  std::mt19937 random(8);
  for (const EditionProfile* edition : kEditions) {
    for (const bool square : {true, false}) {
      TestHost host;
      Device dev(*edition, host);
      for (uint8_t& p : dev.pixels) p = static_cast<uint8_t>(random() % 16);
      dev.mouse.visibility = 0;
      dev.mouse.rawX = 100;
      dev.mouse.rawY = dev.height - 9;  // the arrow runs off the bottom
      const Shown size = ShownSize(dev.edition, square, 2);
      const Colours colours = ScreenColours(dev);
      Frame whole;
      BuildFrame(dev, colours, size, whole);
      Frame pieces;
      for (int first = 0; first < size.height;) {
        const int last = std::min(size.height - 1, first + static_cast<int>(random() % 40));
        BuildFrameRows(dev, colours, size, pieces, first, last);
        first = last + 1;
      }
      EXPECT_EQ(pieces.shown, whole.shown) << "mode " << edition->mode << (square ? " square" : "");
    }
  }
}

TEST(FrameRows, TheChangedRowsAreTheOnesThatShowSomethingElse) {
  std::mt19937 random(21);
  for (int trial = 0; trial < 60; ++trial) {
    const EditionProfile& edition = *kEditions[trial % 3];
    TestHost host;
    Device dev(edition, host);
    for (uint8_t& p : dev.pixels) p = static_cast<uint8_t>(random() % 16);
    dev.mouse.visibility = trial % 4 == 0 ? -1 : 0;
    dev.mouse.rawX = static_cast<int>(random() % 600);
    dev.mouse.rawY = static_cast<int>(random() % dev.height);
    const Shown size = ShownSize(edition, trial % 2 == 0, 1 + trial % 3);
    const Colours colours = ScreenColours(dev);
    Frame before;
    BuildFrame(dev, colours, size, before);
    window::ShownScreen shown;
    window::RememberShown(dev, shown);
    EXPECT_TRUE(window::ChangedScreenRows(dev, shown).empty());

    // A few pixels change, and the pointer moves, shows or hides.
    for (int i = 0, n = static_cast<int>(random() % 4); i < n; ++i) {
      dev.pixels[random() % dev.pixels.size()] ^= 1;
    }
    if (random() % 2) dev.mouse.rawY = static_cast<int>(random() % dev.height);
    if (random() % 5 == 0) dev.mouse.visibility = dev.mouse.visibility < 0 ? 0 : -1;
    Frame after;
    BuildFrame(dev, colours, size, after);
    std::vector<bool> covered(static_cast<size_t>(size.height), false);
    for (const RowSpan& s : window::ChangedScreenRows(dev, shown)) {
      const RowSpan rows = window::ShownRows(dev.height, size.height, s);
      for (int y = rows.first; y <= rows.last; ++y) covered[static_cast<size_t>(y)] = true;
    }
    for (int y = 0; y < size.height; ++y) {
      const auto row = static_cast<long>(y) * size.width;
      const bool differs =
          !std::equal(before.shown.begin() + row, before.shown.begin() + row + size.width,
                      after.shown.begin() + row);
      ASSERT_TRUE(!differs || covered[static_cast<size_t>(y)])
          << "trial " << trial << ": shown row " << y << " changed but is not shown again";
    }
  }
}

}  // namespace
}  // namespace tw
