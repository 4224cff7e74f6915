// The keyboard side of the device: key reads, line input, the timed pause, and the file listing
// that waits on the same screen.
#include <algorithm>
#include <vector>

#include "devices/device.h"
#include "devices/files.h"
#include "devices/text_cursor.h"

namespace tw {
namespace {

constexpr size_t kLongestLine = 255;

bool Printable(const std::string& key) {
  return key.size() == 1 && key[0] >= 32 && key[0] <= 126;
}

// Marks the device as reading a line for as long as ReadLine runs, however it is left (a function
// key's handler may leave it by a transfer); a line read inside another one's handler leaves the
// outer one marked.
struct ReadingLine {
  Device& dev;
  bool outer;
  explicit ReadingLine(Device& d) : dev(d), outer(d.report.readingLine) {
    dev.report.readingLine = true;
  }
  ~ReadingLine() { dev.report.readingLine = outer; }
  ReadingLine(const ReadingLine&) = delete;
  ReadingLine& operator=(const ReadingLine&) = delete;
};

}  // namespace

std::string TakeKey(Device& dev) {
  dev.host.Tick(dev);
  if (dev.keys.empty()) return {};
  std::string key = std::move(dev.keys.front());
  dev.keys.pop_front();
  return key;
}

std::string ReadKey(Device& dev) {
  StepBoundary(dev);
  return TakeKey(dev);
}

std::string ReadLine(Device& dev, std::string_view prompt, bool questionMark) {
  const ReadingLine reading(dev);
  std::string shown(prompt);
  if (questionMark) shown += "? ";
  PrintText(dev, shown, false);
  std::string line;
  struct Cell {
    int row, col;
  };
  std::vector<Cell> echoed;  // where each character of the line was echoed
  // Each look at the keyboard takes every key that is waiting by then.
  for (;;) {
    StepBoundary(dev);
    dev.host.Tick(dev);
    while (!dev.keys.empty()) {
      std::string key = std::move(dev.keys.front());
      dev.keys.pop_front();
      if (key == "\r") {
        NewTextRow(dev);
        return line;
      }
      if (key == "\b") {
        if (line.empty()) continue;
        line.pop_back();
        Cell cell = echoed.back();
        echoed.pop_back();
        dev.cursorRow = cell.row;
        dev.cursorCol = cell.col;
        PrintCharacter(dev, ' ');
        dev.cursorRow = cell.row;
        dev.cursorCol = cell.col;
        continue;
      }
      if (!Printable(key) || line.size() >= kLongestLine) continue;
      StepBoundary(dev);
      if (dev.cursorCol > dev.edition.textColumns) NewTextRow(dev);
      echoed.push_back({dev.cursorRow, dev.cursorCol});
      PrintCharacter(dev, static_cast<unsigned char>(key[0]));
      line += key;
    }
  }
}

void Pause(Device& dev, double seconds) {
  const double start = Clock(dev);
  for (;;) {
    StepBoundary(dev);
    if (!TakeKey(dev).empty()) return;
    double elapsed = Clock(dev) - start;
    if (elapsed < 0) elapsed += 86400.0;  // past midnight
    if (elapsed >= seconds) return;
  }
}

void ListFiles(Device& dev, std::string_view pattern) {
  StepBoundary(dev);
  std::vector<std::string> names = MatchingFiles(pattern);
  if (names.empty()) {
    RaiseError(dev, kFileNotFound);
    return;
  }
  // Names in columns across the grid, as many columns as the longest name allows.
  size_t longest = 0;
  for (const std::string& n : names) longest = std::max(longest, n.size());
  const int columns = dev.edition.textColumns;
  const int width = std::min(columns, std::max(16, static_cast<int>(longest) + 2));
  const int perRow = std::max(1, columns / width);
  int inRow = 0;
  for (const std::string& n : names) {
    std::string cell = n;
    if (static_cast<int>(cell.size()) < width) cell.resize(static_cast<size_t>(width), ' ');
    PrintText(dev, cell, false);
    if (++inRow == perRow) {
      NewTextRow(dev);
      inRow = 0;
    }
  }
  if (inRow != 0) NewTextRow(dev);
}

}  // namespace tw
