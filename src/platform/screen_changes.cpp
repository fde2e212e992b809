// The comparison of two grids into runs of changed cells.
#include "platform/screen_changes.h"

namespace talvora {

// Turns two grids into runs of differing cells, none crossing a row; equal grids give an empty
// list.
std::vector<CellSpan> ChangedSpans(const ScreenGrid& previous, const ScreenGrid& next) {
  std::vector<CellSpan> spans;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    int column = 1;
    while (column <= SCREEN_COLUMNS) {
      if (previous.At(row, column) == next.At(row, column)) {
        ++column;
        continue;
      }
      int first = column;
      while (column <= SCREEN_COLUMNS && !(previous.At(row, column) == next.At(row, column)))
        ++column;
      // The inner loop stops one past the run: if columns 5 to 7 differ, column is 8 here and the
      // span is 5 to 7.
      spans.push_back({row, first, column - 1});
    }
  }
  return spans;
}

std::vector<CellSpan> WholeScreen() {
  std::vector<CellSpan> spans;
  for (int row = 1; row <= SCREEN_ROWS; ++row) spans.push_back({row, 1, SCREEN_COLUMNS});
  return spans;
}

}  // namespace talvora
