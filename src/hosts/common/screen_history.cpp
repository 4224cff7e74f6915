// Keeping the screen's changes: on each row that differs from the screen as last kept, the runs
// of pixels that differ.
#include "hosts/common/screen_history.h"

#include <algorithm>
#include <cstring>

#include "devices/device.h"
#include "devices/mouse.h"

namespace tw {
namespace {

// Unchanged pixels that join the changed ones on either side into one run: fewer cost less than
// a run of their own.
constexpr int kJoinedGap = 12;

size_t ChangeBytes(const ScreenChange& change) {
  return sizeof(ScreenChange) + change.runs.capacity() * sizeof(ScreenRun) +
         change.pixels.capacity();
}

// The runs where `now` differs from `before` on the rows from first to last, with their pixels
// from `now`, added to the change.
void AddChangedRuns(std::span<const uint8_t> before, std::span<const uint8_t> now, int width,
                    int first, int last, ScreenChange& change) {
  for (int y = first; y <= last; ++y) {
    const size_t at = static_cast<size_t>(y) * width;
    const uint8_t* a = &before[at];
    const uint8_t* b = &now[at];
    if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) continue;
    int x = 0;
    while (x < width) {
      while (x < width && a[x] == b[x]) ++x;
      if (x == width) break;
      const int start = x;
      int end = x;  // one past the last changed pixel of the run
      while (x < width) {
        if (a[x] != b[x]) {
          end = ++x;
        } else if (x - end >= kJoinedGap) {
          break;
        } else {
          ++x;
        }
      }
      change.runs.push_back(ScreenRun{y, start, end - start});
      change.pixels.insert(change.pixels.end(), b + start, b + end);
      x = end;
    }
  }
}

void Apply(const ScreenChange& change, int width, std::vector<uint8_t>& screen,
           PointerAt& pointer) {
  const uint8_t* from = change.pixels.data();
  for (const ScreenRun& run : change.runs) {
    std::memcpy(&screen[static_cast<size_t>(run.y) * width + run.x], from,
                static_cast<size_t>(run.length));
    from += run.length;
  }
  pointer = change.pointer;
}

// The rows two changes touch, as runs of rows from top to bottom that neither overlap nor touch.
std::vector<std::pair<int, int>> TouchedRows(const ScreenChange& a, const ScreenChange& b) {
  std::vector<int> rows;
  for (const ScreenChange* change : {&a, &b}) {
    for (const ScreenRun& run : change->runs) rows.push_back(run.y);
  }
  std::sort(rows.begin(), rows.end());
  std::vector<std::pair<int, int>> spans;
  for (int y : rows) {
    if (!spans.empty() && y <= spans.back().second + 1) {
      spans.back().second = std::max(spans.back().second, y);
    } else {
      spans.emplace_back(y, y);
    }
  }
  return spans;
}

void CopyRows(std::span<const uint8_t> from, std::span<uint8_t> to, int width, int first,
              int last) {
  const size_t begin = static_cast<size_t>(first) * width;
  const size_t end = static_cast<size_t>(last + 1) * width;
  std::copy(from.begin() + static_cast<std::ptrdiff_t>(begin),
            from.begin() + static_cast<std::ptrdiff_t>(end),
            to.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace

PointerAt PointerOf(const Device& dev) {
  return {PointerColumn(dev.edition, dev.mouse.rawX), dev.mouse.rawY, PointerShown(dev)};
}

void KeepScreen(ScreenHistory& history, const Device& dev, long tick) {
  const PointerAt pointer = PointerOf(dev);
  if (history.startTick < 0) {
    history.width = dev.width;
    history.height = dev.height;
    history.startTick = history.latestTick = tick;
    history.start = history.latest = dev.pixels;
    history.startPointer = history.latestPointer = pointer;
    return;
  }
  ScreenChange change{tick, pointer, {}, {}};
  AddChangedRuns(history.latest, dev.pixels, history.width, 0, history.height - 1, change);
  history.latestTick = tick;
  if (change.runs.empty() && pointer == history.latestPointer) return;
  change.runs.shrink_to_fit();
  change.pixels.shrink_to_fit();
  Apply(change, history.width, history.latest, history.latestPointer);
  history.changeBytes += ChangeBytes(change);
  history.changes.push_back(std::move(change));
  // Thinned while there are looks to spare, then the oldest changes go into the starting screen
  // until the rest fit the bound.
  while (history.changeBytes > history.limit && !history.changes.empty()) {
    if ((history.latestTick - history.startTick) / history.keepEvery > kLooksWorthKeeping) {
      ThinHistory(history);
      continue;
    }
    const ScreenChange& oldest = history.changes.front();
    Apply(oldest, history.width, history.start, history.startPointer);
    history.startTick = oldest.tick;
    history.changeBytes -= ChangeBytes(oldest);
    history.changes.pop_front();
  }
}

bool KeepsAt(const ScreenHistory& history, long tick) {
  return tick % history.keepEvery == 0;
}

void ThinHistory(ScreenHistory& history) {
  const int w = history.width;
  std::vector<uint8_t> before = history.start;  // the screen before the pair being merged
  std::vector<uint8_t> after = history.start;   // and after it
  PointerAt pointer = history.startPointer;
  std::deque<ScreenChange> thinned;
  size_t bytes = 0;
  for (size_t i = 0; i < history.changes.size(); i += 2) {
    ScreenChange& a = history.changes[i];
    if (i + 1 == history.changes.size()) {
      bytes += ChangeBytes(a);
      thinned.push_back(std::move(a));
      break;
    }
    ScreenChange& b = history.changes[i + 1];
    Apply(a, w, after, pointer);
    Apply(b, w, after, pointer);
    ScreenChange merged{b.tick, b.pointer, {}, {}};
    for (const auto& [first, last] : TouchedRows(a, b)) {
      AddChangedRuns(before, after, w, first, last, merged);
      CopyRows(after, before, w, first, last);
    }
    merged.runs.shrink_to_fit();
    merged.pixels.shrink_to_fit();
    bytes += ChangeBytes(merged);
    thinned.push_back(std::move(merged));
  }
  history.changes = std::move(thinned);
  history.changeBytes = bytes;
  history.keepEvery *= 2;
}

size_t HistoryBytes(const ScreenHistory& history) {
  return sizeof(ScreenHistory) + history.start.capacity() + history.latest.capacity() +
         history.changeBytes;
}

HistoryCursor StartOfHistory(const ScreenHistory& history) {
  return HistoryCursor{&history, 0, history.start, history.startPointer};
}

void AdvanceTo(HistoryCursor& cursor, long tick) {
  const ScreenHistory& history = *cursor.history;
  while (cursor.next < history.changes.size() && history.changes[cursor.next].tick <= tick) {
    Apply(history.changes[cursor.next], history.width, cursor.pixels, cursor.pointer);
    ++cursor.next;
  }
}

}  // namespace tw
