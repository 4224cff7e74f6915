// When a timelapse looks at the session: a steady rate of frames over the session's ticks, the
// whole session in the length asked for, or by default sped up to at most 20 seconds and never
// slower than real time; then the screen at the end, held for 3 seconds.
#pragma once

namespace tw {

inline constexpr int kTimelapseFramesPerSecond = 20;
inline constexpr int kTimelapseFrameCentiseconds = 100 / kTimelapseFramesPerSecond;
inline constexpr int kTimelapseLastFrameCentiseconds = 300;
inline constexpr int kTimelapseDefaultSeconds = 20;
inline constexpr int kTimelapseLongestSeconds = 3600;
// One frame at real time: a host that keeps the session for a timelapse later looks this often.
inline constexpr long kTicksPerTimelapseFrameAtRealTime = 1000 / kTimelapseFramesPerSecond;

// What the timelapse shows and how long it takes.
struct TimelapseOptions {
  int seconds = 0;       // the session's length in the timelapse; 0 for the default
  bool pointer = false;  // the pointer drawn over the screen, as the window draws it
  bool shown = false;    // the 4:3 shape the window shows, rows repeated whole
};

// The frames at a steady rate from startTick to endTick (before the last one, at endTick).
struct TimelapsePlan {
  long startTick = 0;
  long endTick = 0;
  long frames = 0;
};

TimelapsePlan PlanTimelapse(long startTick, long endTick, int seconds);

// The tick that frame `index` (0 to frames - 1) shows: the frames split the session evenly.
long SampleTick(const TimelapsePlan& plan, long index);

}  // namespace tw
