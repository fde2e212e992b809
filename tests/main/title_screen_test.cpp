// The title screen: the block letters in their two groups, the notice, the frames and the pause.
#include "main/title_screen.h"

#include <gtest/gtest.h>

#include "tvr_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

constexpr std::uint8_t BLOCK = 178;

// The first and last columns of a row that hold a block, or 0 and 0 when none does.
std::pair<int, int> BlockSpan(const Console& console, int row) {
  int first = 0;
  int last = 0;
  for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
    if (console.CharacterAt(row, column) != BLOCK) continue;
    if (first == 0) first = column;
    last = column;
  }
  return {first, last};
}

TEST(TitleScreen, DrawsTheNameInTwoGroupsWithTheNoticeAndFramesThenPausesHalfASecond) {
  HeadlessTvr tvr;
  TitleScreen(tvr.console);

  int firstGroupLeft = SCREEN_COLUMNS;
  int firstGroupRight = 0;
  for (int row = 3; row <= 7; ++row) {
    const auto [first, last] = BlockSpan(tvr.console, row);
    ASSERT_NE(first, 0) << "row " << row;
    firstGroupLeft = std::min(firstGroupLeft, first);
    firstGroupRight = std::max(firstGroupRight, last);
  }
  EXPECT_EQ(firstGroupLeft, 16);
  EXPECT_EQ(BlockSpan(tvr.console, 8).first, 0) << "row 8 stays empty";
  int secondGroupLeft = SCREEN_COLUMNS;
  for (int row = 9; row <= 13; ++row) {
    const auto [first, last] = BlockSpan(tvr.console, row);
    ASSERT_NE(first, 0) << "row " << row;
    secondGroupLeft = std::min(secondGroupLeft, first);
    EXPECT_LE(last, firstGroupRight);
  }
  EXPECT_EQ(secondGroupLeft, 28);
  for (int row : {2, 14, 15, 20}) EXPECT_EQ(BlockSpan(tvr.console, row).first, 0) << "row " << row;

  EXPECT_EQ(tvr.TextAt(22, 13, 55), "This program should be used for amusement purposes only");
  // The frame around the notice, and the one around the whole screen.
  EXPECT_EQ(tvr.console.CharacterAt(21, 11), 201);
  EXPECT_EQ(tvr.console.CharacterAt(23, 69), 188);
  EXPECT_EQ(tvr.console.CharacterAt(22, 11), 186);
  EXPECT_EQ(tvr.console.CharacterAt(1, 1), 201);
  EXPECT_EQ(tvr.console.CharacterAt(25, 80), 188);
  EXPECT_EQ(tvr.clock.paused, std::chrono::milliseconds(500));
  EXPECT_GT(tvr.terminal.presentCount(), 0) << "the title is on the terminal during the pause";
}

}  // namespace
}  // namespace talvora
