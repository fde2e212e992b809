// The individual results options: the players, the message, and when the screen is asked.
#include "results/individual_options_screen.h"

#include <gtest/gtest.h>

#include "results/report_menu.h"
#include "tvc_test_support.h"

namespace talvora {
namespace {

using namespace test_support;
using enum ReportId;

class IndividualOptionsTest : public TvcFixture {
 protected:
  IndividualOptionsTest() { SetWeekOptions(data.weekResults, {}); }

  // Line 7 is the individual results and line 8 the stream once the options are left out.
  void ChooseFromMenu(const KeyScript& keys) {
    // The added ESC is meant for the menu after the report. Tests that want to look at an open
    // screen set the keys themselves and let them run out.
    Keys(keys + ESC);
    RunUntilHandOver([&] { RunReportMenu(context); });
  }
};

TEST_F(IndividualOptionsTest, TheRangeAndTheMessageAreTakenBeforeTheReport) {
  // The line number 7 needs no ENTER. ENTER goes from the begin to the end and on to the message
  // answer, which takes a small y as well; F10 then opens the message lines.
  ChooseFromMenu(Typed("7") + Typed("5") + ENTER + Typed("20") + ENTER + Typed("y") + F10 +
                 Typed("FIRST LINE") + DOWN + Typed("SECOND") + F10);
  EXPECT_EQ(printed, std::vector<ReportId>{REPORT_INDIVIDUAL});
  EXPECT_EQ(context.individualFirstPlayer, 5);
  EXPECT_EQ(context.individualLastPlayer, 20);
  EXPECT_EQ(context.individualMessage,
            (std::array<std::string, 4>{"FIRST LINE", "SECOND", "", ""}));
  // The screen leaves the menu's lower rows blank and shows the option chosen.
  for (int row = 18; row <= 24; ++row) EXPECT_TRUE(RowIsBlank(row));
  // Index 12 is column 13. The option number is right-justified in two characters, hence two
  // blanks before the 7.
  EXPECT_EQ(optionRowWhilePrinting.substr(12, 10), "Option  7 ");
}

TEST_F(IndividualOptionsTest, TheRangeScreenShowsTheDefaults) {
  Keys(Typed("7"));
  // The script ends with the menu choice, so the screen stops at its first question with the
  // exception and stays as it was drawn, defaults included.
  EXPECT_THROW(RunReportMenu(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(20, 17, "ENTER PLAYER #'S TO PRINT FOR INDIVIDUAL RESULTS"));
  EXPECT_TRUE(ShowsAt(
      22, 1, "\xBA  BEGIN PLAYER # 1  (DEFAULTS)      N ENTER MESSAGE FOR INDIVIDUAL RESULTS"));
  EXPECT_TRUE(ShowsAt(23, 1, "\xBA  END PLAYER #   99 (PRINT ALL)   (Y/N)"));
  // Column 38 of row 22 holds the N of the message answer, and column 20 of row 23 the second
  // digit of the 99.
  EXPECT_EQ(console.AttributeAt(22, 38), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(23, 20), HIGHLIGHT);
  EXPECT_EQ(console.CharacterAt(19, 1), 201);
  EXPECT_EQ(console.CharacterAt(24, 80), 188);
  EXPECT_TRUE(ShowsAt(25, 1, " F10=CONTINUE "));
  EXPECT_TRUE(RowIsBlank(18));
}

TEST_F(IndividualOptionsTest, RefusedPlayerNumbersAreAskedAgain) {
  // Begin 0 is refused; an end below the begin is refused; the message answer N asks nothing.
  ChooseFromMenu(Typed("7") + Typed("0") + F10 + Typed("30") + ENTER + Typed("03") + ENTER +
                 Typed("45") + F10);
  EXPECT_EQ(context.individualFirstPlayer, 30);
  EXPECT_EQ(context.individualLastPlayer, 45);
  EXPECT_EQ(printed, std::vector<ReportId>{REPORT_INDIVIDUAL});
}

TEST_F(IndividualOptionsTest, RaisingTheBeginPastTheEndAsksForTheEndBeforeLeaving) {
  // The fields are passed once with an end of 10, then the begin becomes 50. F10 finds the end
  // below it and goes to that field instead of leaving, so 60 and a second F10 are needed.
  ChooseFromMenu(Typed("7") + ENTER + Typed("10") + ENTER + ENTER + Typed("50") + F10 +
                 Typed("60") + F10);
  EXPECT_EQ(context.individualFirstPlayer, 50);
  EXPECT_EQ(context.individualLastPlayer, 60);
}

TEST_F(IndividualOptionsTest, UpFromTheBeginGoesToTheMessageAnswerAndTheRingGoesOn) {
  // The first UP reaches the message answer and ENTER goes on from there to the begin. After the
  // 8, two UPs pass the answer and stop on the end, where F10 leaves with the Y still in force.
  ChooseFromMenu(Typed("7") + UP + Typed("Y") + ENTER + Typed("8") + UP + UP + F10 +
                 Typed("HELLO") + UP + Typed("LAST") + F10);
  EXPECT_EQ(context.individualFirstPlayer, 8);
  // Up from line 1 of the message goes to line 4.
  EXPECT_EQ(context.individualMessage, (std::array<std::string, 4>{"HELLO", "", "", "LAST"}));
}

TEST_F(IndividualOptionsTest, TheMessageIsKeptButTheRangeStartsAsAllPlayersEachTime) {
  context.individualMessage = {"KEEP", "", "", ""};
  context.individualFirstPlayer = 40;
  context.individualLastPlayer = 50;
  // The last F10 leaves the range with its defaults and opens the message, where the keys run out.
  // The context then holds the new range, and the screen shows the message lines in their own
  // frame.
  Keys(Typed("7") + UP + Typed("Y") + F10);
  EXPECT_THROW(RunReportMenu(context), KeyScriptExhausted);
  EXPECT_EQ(context.individualFirstPlayer, 1);
  EXPECT_EQ(context.individualLastPlayer, 99);
  EXPECT_TRUE(ShowsAt(19, 31, " ENTER MESSAGE "));
  EXPECT_TRUE(ShowsAt(20, 8, "1. KEEP "));
  EXPECT_TRUE(ShowsAt(23, 8, "4. "));
  EXPECT_EQ(console.CharacterAt(18, 4), 201);
  EXPECT_EQ(console.CharacterAt(24, 74), 188);
}

TEST_F(IndividualOptionsTest, TheStreamAsksOnlyWhenItPrintsTheIndividualResults) {
  // The tenth character stands for the individual results. The nine before it give six reports,
  // since the three options are left out of this week.
  reportStream() = "XXXXXXXXX0";
  ChooseFromMenu(Typed("8"));
  EXPECT_EQ(printed.size(), 6u);
  reportStream() = "XXXXXXXXXX";
  // The list is emptied so that the second run is counted by itself: the same six reports and the
  // individual results.
  printed.clear();
  ChooseFromMenu(Typed("8") + Typed("2") + F10);
  EXPECT_EQ(context.individualFirstPlayer, 2);
  EXPECT_EQ(printed.size(), 7u);
}

TEST_F(IndividualOptionsTest, AnOptionRowUnderTheScreenIsWrittenAgain) {
  SetWeekOptions(data.weekResults, {true, true, true});
  // Eleven lines put the option row on row 19, inside the screen's frame.
  ChooseFromMenu(Typed("10") + ENTER + F10);
  EXPECT_EQ(printed, std::vector<ReportId>{REPORT_INDIVIDUAL});
  // The row is compared over its full 80 columns, 12 + 9 + 59, so that remains of the frame at
  // either end would be found.
  EXPECT_EQ(optionRowWhilePrinting, std::string(12, ' ') + "Option 10" + std::string(59, ' '));
}

TEST_F(IndividualOptionsTest, TheDemonstrationPrintsEveryPlayerWithoutAsking) {
  data.handOff.demoMode = true;
  // There are no keys for the range screen, just the menu choice and the closing ESC. The range is
  // still set to 1 and 99; the report itself narrows it in demonstration mode.
  ChooseFromMenu(Typed("7"));
  EXPECT_EQ(printed, std::vector<ReportId>{REPORT_INDIVIDUAL});
  EXPECT_EQ(context.individualFirstPlayer, 1);
  EXPECT_EQ(context.individualLastPlayer, 99);
}

}  // namespace
}  // namespace talvora
