// The PC colour attributes mapped onto curses colours and pairs.
#include "platform/terminal_colours.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/screen_grid.h"

namespace talvora {
namespace {

// Curses colour numbers.
constexpr int BLACK = 0, RED = 1, GREEN = 2, YELLOW = 3, BLUE = 4, MAGENTA = 5, CYAN = 6, WHITE = 7;

TEST(TerminalColours, PcColoursBecomeTheCursesColoursOfTheSameName) {
  // PC: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey.
  const int expected[8] = {BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, YELLOW, WHITE};
  for (int pcColour = 0; pcColour < 8; ++pcColour) {
    EXPECT_EQ(CursesColourOfPc(pcColour), expected[pcColour]) << pcColour;
    EXPECT_EQ(CursesColourOfPc(pcColour + 8), expected[pcColour] + 8) << pcColour + 8;
  }
}

TEST(TerminalColours, SupportFollowsColoursAndPairs) {
  EXPECT_EQ(ColourSupportOf(true, 256, 65536), ColourSupport::SIXTEEN_COLOURS);
  EXPECT_EQ(ColourSupportOf(true, 16, 256), ColourSupport::SIXTEEN_COLOURS);
  EXPECT_EQ(ColourSupportOf(true, 8, 64), ColourSupport::EIGHT_COLOURS);
  // 16 colours but too few pairs for every foreground on every background.
  EXPECT_EQ(ColourSupportOf(true, 16, 64), ColourSupport::EIGHT_COLOURS);
  EXPECT_EQ(ColourSupportOf(true, 8, 8), ColourSupport::MONOCHROME);
  EXPECT_EQ(ColourSupportOf(false, 0, 0), ColourSupport::MONOCHROME);
}

// Every attribute reaches a pair that shows its colours, and no two colour combinations share one.
void ExpectEveryAttributeShowsItsColours(ColourSupport support, int usablePairs) {
  std::map<int, ColourPair> defined;
  for (const ColourPair& pair : ColourPairsToDefine(support)) {
    EXPECT_GT(pair.number, 0);
    EXPECT_LT(pair.number, usablePairs);
    EXPECT_TRUE(defined.emplace(pair.number, pair).second) << "pair defined twice: " << pair.number;
  }
  // Curses keeps pair 0 as white on black.
  defined.emplace(0, ColourPair{0, WHITE, BLACK});
  bool sixteen = support == ColourSupport::SIXTEEN_COLOURS;
  for (int attribute = 0; attribute < 256; ++attribute) {
    auto value = static_cast<std::uint8_t>(attribute);
    CellStyle style = StyleOfAttribute(value, support);
    int foreground = ForegroundOf(value);
    ASSERT_TRUE(defined.count(style.pair)) << "attribute " << attribute;
    const ColourPair& pair = defined.at(style.pair);
    EXPECT_EQ(pair.foreground, CursesColourOfPc(sixteen ? foreground : foreground & 7))
        << attribute;
    EXPECT_EQ(pair.background, CursesColourOfPc(BackgroundOf(value))) << attribute;
    EXPECT_EQ(style.bold, !sixteen && foreground >= 8) << attribute;
    EXPECT_EQ(style.blinking, IsBlinking(value)) << attribute;
    EXPECT_FALSE(style.reverse) << attribute;
  }
}

TEST(TerminalColours, SixteenColourTerminalShowsBrightColoursAsColours) {
  ExpectEveryAttributeShowsItsColours(ColourSupport::SIXTEEN_COLOURS, 256);
  EXPECT_EQ(ColourPairsToDefine(ColourSupport::SIXTEEN_COLOURS).size(), 128u);
}

TEST(TerminalColours, EightColourTerminalFitsIn64PairsWithBoldForBright) {
  ExpectEveryAttributeShowsItsColours(ColourSupport::EIGHT_COLOURS, 64);
  EXPECT_EQ(ColourPairsToDefine(ColourSupport::EIGHT_COLOURS).size(), 63u);
  EXPECT_EQ(StyleOfAttribute(MakeAttribute(7, 0), ColourSupport::EIGHT_COLOURS).pair, 0);
}

TEST(TerminalColours, MonochromeTerminalShowsLightBackgroundsReversed) {
  const ColourSupport mono = ColourSupport::MONOCHROME;
  EXPECT_TRUE(ColourPairsToDefine(mono).empty());
  EXPECT_EQ(StyleOfAttribute(MakeAttribute(7, 0), mono), CellStyle{});
  // The highlight of grey on black, and of yellow on blue.
  EXPECT_TRUE(StyleOfAttribute(MakeAttribute(0, 7), mono).reverse);
  EXPECT_TRUE(StyleOfAttribute(MakeAttribute(1, 6), mono).reverse);
  CellStyle brightOnBlue = StyleOfAttribute(MakeAttribute(14, 1, true), mono);
  EXPECT_FALSE(brightOnBlue.reverse);
  EXPECT_TRUE(brightOnBlue.bold);
  EXPECT_TRUE(brightOnBlue.blinking);
}

}  // namespace
}  // namespace talvora
