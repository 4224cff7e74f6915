// When a timelapse looks at the session: time in the GIF goes by the work done, not by the clock.
// The looks at which the screen changed make stretches of work; a stretch ends where the screen
// stays as it is for more than half a second. The work takes the length asked for in the GIF, or
// by default its own sped up to at most 20 seconds, never slower than real time; each stretch in
// which the screen does not change is cut to a short pause, the frame that holds it at most half
// a second (less when there are many). On that time line a frame every twentieth of a second
// shows the screen as it was at the tick its start falls on, so a stroke of a few seconds grows
// over many frames; frames of one tick are one. Then the screen at the end, held for 3 seconds.
#pragma once

#include <span>
#include <vector>

namespace tw {

inline constexpr int kTimelapseFramesPerSecond = 20;
inline constexpr int kTimelapseFrameCentiseconds = 100 / kTimelapseFramesPerSecond;
inline constexpr int kTimelapseLastFrameCentiseconds = 300;
inline constexpr int kTimelapseDefaultSeconds = 20;
inline constexpr int kTimelapseLongestSeconds = 3600;
// One frame at real time: a host that keeps the session for a timelapse looks this often.
inline constexpr long kTicksPerTimelapseFrameAtRealTime = 1000 / kTimelapseFramesPerSecond;
// A stretch longer than this with no change is a pause, not work.
inline constexpr long kTimelapsePauseTicks = 500;
// What the frame that holds a pause shows at the most; all the pauses together take at most a
// quarter of the work's length or 5 seconds, whichever is more (a pause is a frame at the least).
inline constexpr int kTimelapsePauseCentiseconds = 50;
inline constexpr double kTimelapsePausesCentiseconds = 500;

// What the timelapse shows and how long it takes.
struct TimelapseOptions {
  int seconds = 0;       // the work's length in the timelapse; 0 for the default
  bool pointer = false;  // the pointer drawn over the screen, as the window draws it
  bool shown = true;     // the 4:3 shape the window shows, rows repeated whole; false: raw
};

// One frame of the plan: the screen as it was at `tick`, shown for `centiseconds`.
struct PlannedFrame {
  long tick = 0;
  int centiseconds = 0;
  bool operator==(const PlannedFrame&) const = default;
};

// The frames from startTick to endTick, from the ticks at which the screen changed (in order,
// between the two; each change seen `lookTicks` after the one before at the soonest), the last
// frame the screen at endTick held for 3 seconds.
std::vector<PlannedFrame> PlanTimelapse(long startTick, long endTick,
                                        std::span<const long> changeTicks, long lookTicks,
                                        int seconds);

}  // namespace tw
