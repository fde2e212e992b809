// Which cells of the screen changed between two presented grids, so that only those are sent.
#pragma once

#include <vector>

#include "platform/screen_grid.h"

namespace talvora {

// Neighbouring cells of one row, columns first to last, 1-based.
struct CellSpan {
  int row = 1;
  int firstColumn = 1;
  int lastColumn = 1;
  friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// The runs of cells whose character or attribute differ, row by row from the top.
std::vector<CellSpan> ChangedSpans(const ScreenGrid& previous, const ScreenGrid& next);

// Every row in full, for a screen that has to be drawn again from nothing.
std::vector<CellSpan> WholeScreen();

}  // namespace talvora
