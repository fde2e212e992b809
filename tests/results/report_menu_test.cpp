// The report menu: its lines for the week's options, the option field, the key line, F7 and Esc.
#include "results/report_menu.h"

#include <gtest/gtest.h>

#include "tvc_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

class ReportMenuTest : public TvcFixture {
 protected:
  ProgramStarted RunMenu(const KeyScript& keys) {
    Keys(keys);
    return RunUntilHandOver([&] { RunReportMenu(context); });
  }
};

TEST_F(ReportMenuTest, NoOptionsGiveEightLinesAndOneDigitChooses) {
  SetWeekOptions(data.weekResults, {});
  const ProgramStarted started = RunMenu(Typed("5") + ESC);
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(started.programPath, "/suite/");
  // One digit chooses without Enter: line 5 is the monetary recap once the options are left out.
  EXPECT_EQ(printed, std::vector<ReportId>{ReportId::REPORT_MONETARY});

  EXPECT_TRUE(ShowsAt(1, 1, " POOL 1 "));
  EXPECT_TRUE(ShowsAt(1, 32, "PRINT POOL RESULTS"));
  EXPECT_TRUE(ShowsAt(1, 72, "WEEK 5 "));
  EXPECT_TRUE(ShowsAt(3, 13, "REPORT"));
  EXPECT_TRUE(ShowsAt(3, 60, "RESULTS FOR WEEK 4 "));
  EXPECT_TRUE(ShowsAt(4, 13, "STREAM"));
  EXPECT_TRUE(ShowsAt(6, 14, "(X)    1 - Result Matrix (Printers EPSON & HP SII ONLY)"));
  EXPECT_TRUE(ShowsAt(7, 14, "(X)    2 - Result Matrix (Printers EPSON & HP SII & OTHERS)"));
  EXPECT_TRUE(ShowsAt(8, 20, " 3 - Results Recap"));
  EXPECT_TRUE(ShowsAt(9, 20, " 4 - Regular Game Results"));
  EXPECT_TRUE(ShowsAt(10, 20, " 5 - Monetary Distribution Recap"));
  EXPECT_TRUE(ShowsAt(11, 20, " 6 - Next Week's Input Control Document"));
  EXPECT_TRUE(ShowsAt(12, 20, " 7 - Individual Player Results"));
  EXPECT_TRUE(RowIsBlank(13));
  EXPECT_TRUE(
      ShowsAt(14, 1, std::string(19, ' ') + " 8 - Print Report Stream" + std::string(37, ' ')));
  EXPECT_TRUE(RowIsBlank(15));
  EXPECT_TRUE(ShowsAt(16, 13, "Option   "));
  EXPECT_EQ(context.menu.menuLineCount, 8);
  EXPECT_EQ(context.menu.optionRow, 16);
}

TEST_F(ReportMenuTest, AllOptionsGiveElevenLinesAndATwoDigitField) {
  SetWeekOptions(data.weekResults, {true, true, true, true});
  data.handOff.demoMode = true;  // the stream then prints without the individual options screen
  // "3" alone does not choose: the field takes two digits and Enter, so Esc leaves at once.
  RunMenu(Typed("3") + ENTER + Typed("11") + ENTER + Typed("3") + ESC);
  EXPECT_EQ(printed[0], ReportId::REPORT_RECAP);
  // Line 11 is the stream, which prints all ten reports.
  EXPECT_EQ(printed.size(), 11u);
  EXPECT_EQ(context.menu.menuLineCount, 11);
  EXPECT_TRUE(ShowsAt(10, 20, " 5 - Games Right Option Results"));
  EXPECT_TRUE(ShowsAt(11, 20, " 6 - Monday Night Option Results"));
  EXPECT_TRUE(ShowsAt(12, 20, " 7 - YTD Standings"));
  EXPECT_TRUE(ShowsAt(15, 14, "(X)   10 - Individual Player Results"));
  EXPECT_TRUE(RowIsBlank(16));
  EXPECT_TRUE(ShowsAt(17, 20, "11 - Print Report Stream"));
  EXPECT_TRUE(ShowsAt(19, 13, "Option 3 "));
}

TEST_F(ReportMenuTest, TheTieBreakerOptionNamesItsLineAndMarksFollowTheStream) {
  SetWeekOptions(data.weekResults, {false, true, false, false});
  reportStream() = "X0XXX0XX";
  RunMenu(ESC);
  EXPECT_TRUE(ShowsAt(6, 14, "(X)"));
  EXPECT_TRUE(ShowsAt(7, 14, "( )"));
  EXPECT_TRUE(ShowsAt(10, 14, "( )    5 - Tie Breaker Option Results"));
  // A stream text too short to reach report 10 still marks it.
  EXPECT_TRUE(ShowsAt(13, 14, "(X)    8 - Individual Player Results"));
  EXPECT_TRUE(ShowsAt(15, 20, " 9 - Print Report Stream"));
}

TEST_F(ReportMenuTest, NumbersOutsideTheLinesAndAnEmptyFieldAreIgnored) {
  SetWeekOptions(data.weekResults, {});
  RunMenu(Typed("9") + Typed("0") + ENTER + ESC);
  EXPECT_TRUE(printed.empty());
}

struct KeyLineCase {
  std::string name;
  std::int32_t printerType;
  std::int32_t paperSize;
  std::string printOptions;
};

class ReportMenuKeyLineTest : public ReportMenuTest,
                              public ::testing::WithParamInterface<KeyLineCase> {};

TEST_P(ReportMenuKeyLineTest, TheKeyLineNamesThePaperOfTheLaserJetOnly) {
  const KeyLineCase& test = GetParam();
  data.pool.PoolParameters[parameter::printerType] = test.printerType;
  data.pool.PoolParameters[parameter::paperSize] = test.paperSize;
  EXPECT_THROW(RunReportMenu(context), KeyScriptExhausted);
  EXPECT_EQ(Row(25), " " + test.printOptions + std::string(33 - 1 - test.printOptions.size(), ' ') +
                         "F9=Change REPORT STREAM" + std::string(14, ' ') + "ESC=EXIT" + "  ");
}

INSTANTIATE_TEST_SUITE_P(
    ReportMenu, ReportMenuKeyLineTest,
    ::testing::Values(KeyLineCase{"Epson", 1, 2, "F7=Set Print Options"},
                      KeyLineCase{"LaserJetLetter", 2, 1, "F7=Set Print Options(LETTER)"},
                      KeyLineCase{"LaserJetLegal", 2, 2, "F7=Set Print Options(LEGAL)"},
                      KeyLineCase{"Other", 3, 2, "F7=Set Print Options"}),
    CaseName<KeyLineCase>);

TEST_F(ReportMenuTest, F7SetsThePrintOptionsAndDrawsTheMenuAgain) {
  data.pool.PoolParameters[parameter::printerType] = 2;
  // Legal paper, then headings on the first page only; F10 leaves on the paper field.
  RunMenu(F7 + Typed("2") + Typed("2") + F10 + ESC);
  EXPECT_EQ(data.pool.PoolParameters[parameter::paperSize], 2);
  EXPECT_EQ(data.pool.PoolParameters[parameter::headingMethod], 2);
  EXPECT_EQ(context.reportState.linesPerPage, 281);
  EXPECT_TRUE(ShowsAt(1, 32, "PRINT POOL RESULTS"));
  EXPECT_TRUE(ShowsAt(6, 14, "(X)    1 - Result Matrix"));
  EXPECT_TRUE(ShowsAt(25, 2, "F7=Set Print Options(LEGAL)"));
}

TEST_F(ReportMenuTest, EscHandsTheSharedDataBackToTvr) {
  reportStream() = "X0XXXXXXXX";
  const ProgramStarted started = RunMenu(F9 + SPACE + F10 + ESC);
  const SharedData received = HandedOver(started);
  EXPECT_EQ(received.pool.PoolTexts[poolText::reportStreamFlags], "00XXXXXXXX");
  EXPECT_TRUE(received.handOff.resultsLoaded);
  EXPECT_EQ(received.handOff.returnMenu, 1);
  EXPECT_EQ(received.weekResults, data.weekResults);
}

TEST_F(ReportMenuTest, ATvrThatCannotBeStartedLeavesTheMenuOnTheScreen) {
  programs.missing = {"TVR"};
  // The error handler's message waits for a key.
  Keys(ESC + Typed("x"));
  // The error handler's message and the menu drawn again use the keys that follow.
  EXPECT_THROW(RunReportMenu(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(1, 32, "PRINT POOL RESULTS"));
  EXPECT_TRUE(ShowsAt(6, 14, "(X)"));
}

}  // namespace
}  // namespace talvora
