// The cells sent to the terminal: only those that changed since the last screen.
#include "platform/screen_changes.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

// Compares two screen grids with ChangedSpans and checks the runs of changed cells it returns. A
// run is given as row, first column and last column, counted from 1 with both ends included, and
// the runs come in order of row and then column. WholeScreen gives the runs for a full redraw and
// must agree with a comparison in which every cell differs.
TEST(ScreenChanges, SameScreenSendsNothing) {
  ScreenGrid grid;
  grid.At(3, 4).character = 'X';
  EXPECT_TRUE(ChangedSpans(grid, grid).empty());
}

TEST(ScreenChanges, CursorMovesAloneSendNoCells) {
  ScreenGrid previous;
  ScreenGrid next;
  // The cursor is part of the grid but not of any cell, so a difference in it yields no run.
  next.cursor = CursorState{10, 20, true, CursorShape::BLOCK};
  EXPECT_TRUE(ChangedSpans(previous, next).empty());
}

TEST(ScreenChanges, NeighbouringChangesFormOneSpanAndGapsSplitThem) {
  ScreenGrid previous;
  ScreenGrid next = previous;
  next.At(2, 5).character = 'A';
  next.At(2, 6).attribute = MakeAttribute(14, 1);  // colour alone counts as a change
  next.At(2, 7).character = 'C';
  next.At(2, 9).character = 'D';
  next.At(7, 1).character = 'E';
  // Column 8 is unchanged and splits row 2 into 5 to 7 and 9 alone.
  std::vector<CellSpan> expected = {{2, 5, 7}, {2, 9, 9}, {7, 1, 1}};
  EXPECT_EQ(ChangedSpans(previous, next), expected);
}

TEST(ScreenChanges, SpansReachTheEdgesOfTheScreen) {
  ScreenGrid previous;
  ScreenGrid next = previous;
  next.At(1, 1).character = 201;
  next.At(1, 80).character = 187;
  next.At(25, 79).character = 205;
  next.At(25, 80).character = 188;
  std::vector<CellSpan> expected = {{1, 1, 1}, {1, 80, 80}, {25, 79, 80}};
  EXPECT_EQ(ChangedSpans(previous, next), expected);
}

TEST(ScreenChanges, WholeScreenCoversEveryCellOnce) {
  ScreenGrid blank;
  ScreenGrid full;
  for (int row = 1; row <= SCREEN_ROWS; ++row) {
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) full.At(row, column).character = 178;
  }
  EXPECT_EQ(ChangedSpans(blank, full), WholeScreen());
  // One run for each row: a run does not go on from column 80 into the next row.
  EXPECT_EQ(WholeScreen().size(), 25u);
}

}  // namespace
}  // namespace talvora
