// ListFiles: the matching names of the current directory in columns across the text grid, from
// the cursor on, scrolling the screen up as the rows reach its bottom.
#include <algorithm>
#include <string>
#include <vector>

#include "devices/device.h"
#include "devices/files.h"
#include "devices/text_cursor.h"

namespace tw {
namespace {

// The names a cell each, `width` characters wide with blanks after the name, `perRow` cells a
// row.
std::vector<std::string> Rows(const std::vector<std::string>& names, int width, int perRow) {
  std::vector<std::string> rows;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i % static_cast<size_t>(perRow) == 0) rows.emplace_back();
    std::string& row = rows.back();
    row += names[i];
    if (static_cast<int>(names[i].size()) < width) {
      row.append(static_cast<size_t>(width) - names[i].size(), ' ');
    }
  }
  return rows;
}

// Rows that each start at column 1 and fit in one text row, each followed by a new row. Printed
// one after another, all but the last few would scroll off the screen before the listing ends,
// and nothing looks at the screen in between; so the screen is scrolled once, by as many rows
// as it would have been in all, and only the rows that stay on it are printed, where they end
// up. The pixels come out the same.
void PrintRowsFromColumnOne(Device& dev, const std::vector<std::string>& rows, size_t first) {
  const long total = static_cast<long>(rows.size() - first);
  const long screenRows = dev.edition.textRows;
  const long start = dev.cursorRow;  // the row the first of them would be printed on
  const long scrolled = std::max(0L, start + total - screenRows);
  ScrollTextRows(dev, static_cast<int>(std::min(scrolled, screenRows)));
  for (long j = 0; j < total; ++j) {
    const long row = start + j - scrolled;  // where row j ends up
    if (row < 1) continue;
    dev.cursorRow = static_cast<int>(row);
    dev.cursorCol = 1;
    PrintText(dev, rows[first + static_cast<size_t>(j)], false);
  }
  dev.cursorRow = static_cast<int>(std::min(start + total, screenRows));
  dev.cursorCol = 1;
}

}  // namespace

void ListFiles(Device& dev, std::string_view pattern) {
  StepBoundary(dev);
  const std::vector<std::string> names = MatchingFiles(pattern);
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
  const std::vector<std::string> rows = Rows(names, width, perRow);
  // The first row goes cell by cell from wherever the cursor stands, wrapping as PrintText
  // wraps. After it every row starts at column 1 and fits in one text row, unless a name is
  // longer than a row.
  size_t row = 0;
  if (dev.cursorCol > 1 || longest > static_cast<size_t>(columns)) {
    const size_t cellByCell = longest > static_cast<size_t>(columns) ? names.size() : 1;
    for (; row < cellByCell && row < rows.size(); ++row) {
      for (size_t i = row * static_cast<size_t>(perRow);
           i < names.size() && i < (row + 1) * static_cast<size_t>(perRow); ++i) {
        std::string cell = names[i];
        if (static_cast<int>(cell.size()) < width) cell.resize(static_cast<size_t>(width), ' ');
        PrintText(dev, cell, false);
      }
      NewTextRow(dev);
    }
  }
  if (row < rows.size()) PrintRowsFromColumnOne(dev, rows, row);
}

}  // namespace tw
