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

// A part of the GIF's time from `from` (in centiseconds): a stretch of work, or a pause, which
// shows the screen at the tick its stretch ended.
struct Part {
  double from = 0, length = 0;
  long firstTick = 0, lastTick = 0;
};

// The stretches and the pauses between them on the GIF's time line.
std::vector<Part> TimeLine(const std::vector<Stretch>& stretches, long lookTicks, int seconds) {
  long work = 0;  // in ticks: each change stands for the look before it
  for (const Stretch& s : stretches) work += s.last - s.first + lookTicks;
  // The work's length in the GIF: the length asked for, or the work's own sped up to at most
  // the default, never slower than real time (a tick is a millisecond).
  const double length =
      seconds > 0 ? 100.0 * seconds
                  : std::min(100.0 * kTimelapseDefaultSeconds, static_cast<double>(work) / 10.0);
  const double perTick = length / static_cast<double>(work);
  const double pauses = static_cast<double>(stretches.size() - 1);
  // The frame that holds a pause may start up to a frame before it.
  const double pause =
      std::min(static_cast<double>(kTimelapsePauseCentiseconds - kTimelapseFrameCentiseconds),
               std::max(length / 4, kTimelapsePausesCentiseconds) / std::max(pauses, 1.0));
  std::vector<Part> parts;
  double at = 0;
  for (size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& s = stretches[i];
    if (i > 0) {
      parts.push_back({at, pause, stretches[i - 1].last, stretches[i - 1].last});
      at += pause;
    }
    const double span = static_cast<double>(s.last - s.first + lookTicks) * perTick;
    parts.push_back({at, span, s.first, s.last});
    at += span;
  }
  return parts;
}

}  // namespace

std::vector<PlannedFrame> PlanTimelapse(long startTick, long endTick,
                                        std::span<const long> changeTicks, long lookTicks,
                                        int seconds) {
  endTick = std::max(endTick, startTick);
  lookTicks = std::max(lookTicks, 1L);
  const std::vector<Part> parts =
      TimeLine(StretchesOfWork(startTick, endTick, changeTicks), lookTicks, seconds);
  // A frame every twentieth of a second of the GIF, each the screen at the tick its start falls
  // on; frames of the same tick are one.
  std::vector<PlannedFrame> plan;
  const double end = parts.back().from + parts.back().length;
  size_t part = 0;
  for (long frame = 0;; ++frame) {
    const double at = static_cast<double>(frame * kTimelapseFrameCentiseconds);
    if (at >= end) break;
    while (part + 1 < parts.size() && parts[part + 1].from <= at) ++part;
    const Part& p = parts[part];
    const double share = std::clamp((at - p.from) / p.length, 0.0, 1.0);
    const long tick =
        p.firstTick + std::lround(static_cast<double>(p.lastTick - p.firstTick) * share);
    Add(plan, tick, kTimelapseFrameCentiseconds);
  }
  Add(plan, endTick, kTimelapseLastFrameCentiseconds);
  return plan;
}

}  // namespace tw
