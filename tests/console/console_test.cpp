// The console grid: colours, clipping at the screen's edge and scrolling.
#include "console/console.h"

#include <gtest/gtest.h>

#include "platform/headless_terminal.h"

namespace talvora {
namespace {

// Checks the console grid through its row text and attributes: printing in the current colours
// with a cut at the right edge, the swapped highlight pair, and a scroll that leaves rows outside
// its window alone. Each test gets its own console, built from the terminal and clock declared
// before it.
struct ConsoleFixture : ::testing::Test {
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
};

TEST_F(ConsoleFixture, PrintsInTheCurrentColoursAndCutsOffAtColumn80) {
  console.SetColours(14 + 16, 1);
  console.Print(25, 78, "ABCDE");
  EXPECT_EQ(console.RowText(25).substr(77), "ABC");
  EXPECT_EQ(console.AttributeAt(25, 78), MakeAttribute(14, 1, true));
  EXPECT_EQ(console.RowText(24), std::string(80, ' '));
}

TEST_F(ConsoleFixture, HighlightIsTheNormalPairSwapped) {
  console.colours() = ScreenColours{15, 1};
  console.UseHighlightColours();
  // 15 & 7 is 7: as a background the bright white loses its brightness bit.
  EXPECT_EQ(console.currentAttribute(), MakeAttribute(1, 15 & 7));
  console.UseNormalColours();
  EXPECT_EQ(console.currentAttribute(), MakeAttribute(15, 1));
}

TEST_F(ConsoleFixture, ScrollUpMovesOnlyTheWindow) {
  console.Print(1, 1, "HEADER");
  console.Print(3, 1, "ONE");
  console.Print(4, 1, "TWO");
  console.ScrollUp(2, 4);
  EXPECT_EQ(console.RowText(1).substr(0, 6), "HEADER");
  EXPECT_EQ(console.RowText(2).substr(0, 3), "ONE");
  EXPECT_EQ(console.RowText(3).substr(0, 3), "TWO");
  EXPECT_EQ(console.RowText(4), std::string(80, ' '));
}

}  // namespace
}  // namespace talvora
