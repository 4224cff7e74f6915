// The timelapse's frames over the session's ticks.
#include "hosts/common/shown/timelapse_plan.h"

#include <algorithm>

namespace tw {

TimelapsePlan PlanTimelapse(long startTick, long endTick, int seconds) {
  TimelapsePlan plan;
  plan.startTick = startTick;
  plan.endTick = std::max(endTick, startTick);
  const long span = plan.endTick - plan.startTick;
  if (seconds > 0) {
    plan.frames = long{seconds} * kTimelapseFramesPerSecond;
  } else {
    // Each frame covers at least a frame's time of the session: never slower than real time.
    plan.frames = std::min(long{kTimelapseDefaultSeconds} * kTimelapseFramesPerSecond,
                           span / kTicksPerTimelapseFrameAtRealTime);
  }
  return plan;
}

long SampleTick(const TimelapsePlan& plan, long index) {
  const long span = plan.endTick - plan.startTick;
  return plan.startTick + span * index / std::max(plan.frames, 1L);
}

}  // namespace tw
