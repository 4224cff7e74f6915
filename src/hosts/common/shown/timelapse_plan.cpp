// The timelapse's frames over the session's work.
#include "hosts/common/shown/timelapse_plan.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

// The ticks of a stretch's first and last change.
struct Stretch {
  long first = 0;
  long last = 0;
};

// The changes in stretches of work: a change more than a pause after the one before starts a
// new one. The start counts as a change, so the first frame is the screen at the start.
std::vector<Stretch> StretchesOfWork(long startTick, long endTick,
                                     std::span<const long> changeTicks) {
  std::vector<Stretch> stretches;
  Stretch now{startTick, startTick};
  for (const long tick : changeTicks) {
    if (tick <= now.last || tick > endTick) continue;
    if (tick - now.last > kTimelapsePauseTicks) {
      stretches.push_back(now);
      now.first = tick;
    }
    now.last = tick;
  }
  stretches.push_back(now);
  return stretches;
}

void Add(std::vector<PlannedFrame>& plan, long tick, int centiseconds) {
  if (!plan.empty() && plan.back().tick >= tick) {
    plan.back().centiseconds += centiseconds;
    return;
  }
  plan.push_back({tick, centiseconds});
}

}  // namespace

std::vector<PlannedFrame> PlanTimelapse(long startTick, long endTick,
                                        std::span<const long> changeTicks, long lookTicks,
                                        int seconds) {
  endTick = std::max(endTick, startTick);
  lookTicks = std::max(lookTicks, 1L);
  const std::vector<Stretch> stretches = StretchesOfWork(startTick, endTick, changeTicks);
  long work = 0;  // in ticks: each change stands for the look before it
  for (const Stretch& s : stretches) work += s.last - s.first + lookTicks;
  // The work's length in the GIF: the length asked for, or the work's own sped up to at most
  // the default, never slower than real time (a tick is a millisecond).
  const double length =
      seconds > 0 ? 100.0 * seconds
                  : std::min(100.0 * kTimelapseDefaultSeconds, static_cast<double>(work) / 10.0);
  const double perTick = length / static_cast<double>(work);
  const long pauses = static_cast<long>(stretches.size()) - 1;
  const int pause =
      pauses == 0 ? 0
                  : std::clamp(static_cast<int>(std::max(length / 4, kTimelapsePausesCentiseconds) /
                                                static_cast<double>(pauses)) /
                                   kTimelapseFrameCentiseconds * kTimelapseFrameCentiseconds,
                               kTimelapseFrameCentiseconds, kTimelapsePauseCentiseconds);
  std::vector<PlannedFrame> plan;
  for (size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& s = stretches[i];
    const double centiseconds = static_cast<double>(s.last - s.first + lookTicks) * perTick;
    const long frames = std::max(1L, std::lround(centiseconds / kTimelapseFrameCentiseconds));
    for (long k = 1; k <= frames; ++k)
      Add(plan, s.first + (s.last - s.first) * k / frames, kTimelapseFrameCentiseconds);
    // The stretch's last frame holds the pause after it.
    if (i + 1 < stretches.size())
      plan.back().centiseconds = std::max(plan.back().centiseconds, pause);
  }
  Add(plan, endTick, kTimelapseLastFrameCentiseconds);
  return plan;
}

}  // namespace tw
