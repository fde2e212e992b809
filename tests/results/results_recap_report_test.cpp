// The results recap: exact bytes of its heading and sections, the place list limits and Esc.
#include "results/results_recap_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "result_report_fixture.h"

namespace talvora::results_recap_report_test {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::Lines;

// With this fixture's default printer the report ends in one form feed, and the tests join it
// after the last text with no line end between.
const std::string FORM_FEED = "\f";
// The row covers columns 28 to 50, so the single stars the heading puts at 28 and 50 stand under
// its ends and close the box.
const std::string STARS = "***********************";
// A name fills 20 characters: last name, initials, dots up to the width and a closing ">". Printed
// from column 10 it ends at 29, which is why the figures of a line start at 30.
const std::string SMITH = "SMITH JA...........>";
const std::string DOE = "DOE J..............>";

// Sets up pool 3, week 5 and three players, with no result lines and no option switched on; each
// test adds the lists and switches it needs before it prints. Heading() has the 3 and the 5 built
// in, so a test that changes either needs its own heading.
struct RecapFixture : test_support::ResultReportFixture {
  RecapFixture() {
    data.pool.PoolParameters[parameter::poolNumber] = 3;
    data.weekResults.resultsWeek = 5;
    Player(1, "SMITH", "JOHN", "A");
    // The blank status overwrites the "A" that Player() has just set. The report then prints this
    // player's number in place of the name GONE.
    Player(2, "GONE", "GARY", " ").status = " ";
    Player(3, "DOE", "JANE", " ");
  }

  // Returns the record inside the pool, so a caller can go on to change single fields, as the
  // constructor does with the status. The names are brought to their stored widths, as in a loaded
  // pool.
  PlayerRecord& Player(int number, const std::string& last, const std::string& first,
                       const std::string& middle) {
    PlayerRecord& player = data.pool.Players[number];
    player.status = "A";
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = middle;
    return player;
  }

  // The report takes its option switches from this copy kept with the week's results, not from the
  // pool's own PoolParameters, so tests must switch options here.
  std::int32_t& Copy(int index) { return data.weekResults.parameterCopy[index]; }

  // The count goes up before the store, so the first line lands at index 1, slot 0 stays unused
  // and the count is also the index of the last line. Callers must not add more than
  // LAST_RESULT_LINE lines.
  static void Add(std::array<std::string, LAST_RESULT_LINE + 1>& list, std::int16_t& count,
                  const std::string& line) {
    list[static_cast<std::size_t>(++count)] = line;
  }
  // Field widths are points 3, right 2, difference key 3, player 2, place 2, then the amount. "
  // 4012995 1 1  $25.00" is 40 points, 12 right, key 995 (999 - 995 = 4), player 1 in place 1.
  void AddRegular(const std::string& line) {
    Add(data.weekResults.RegularResultLine, data.weekResults.regularLineCount, line);
  }
  // Here the right picks come first: right 2, points 3, key 3, player 2, place 2, amount. "
  // 9105990 3 1  $12.00" is 9 right, 105 points, a difference of 9, player 3 in place 1.
  void AddRight(const std::string& line) {
    Add(data.weekResults.RightResultLine, data.weekResults.rightLineCount, line);
  }
  // The difference key leads: key 3, points 3, right 2, player 2, place 2, amount. "998105 9 1 1
  // $8.00" is a difference of 1, 105 points and 9 right for player 1.
  void AddMondayTie(const std::string& line) {
    Add(data.weekResults.MondayTieResultLine, data.weekResults.mondayTieLineCount, line);
  }
  // Widths are points 4, right 3, player 2, wrong 3, weeks 2, place 2, then the pot of gold text,
  // which may be absent. " 812 60 1 20 9 1" is 812 points, 60 right and 20 wrong for player 1 over
  // 9 weeks, in place 1.
  void AddYtd(const std::string& line) {
    Add(data.weekResults.YtdStandingLine, data.weekResults.ytdLineCount, line);
  }

  // Prints to the report file and returns its bytes, leaving the result in outcome. A page length
  // of 200 more than the real one asks for headings on the first page only, so 260 is a 60-line
  // page.
  std::string Print(int linesPerPage = 60) {
    ResultReportRequest request = Request(ReportId::REPORT_RECAP, linesPerPage);
    outcome = PrintResultsRecap(request);
    return ReportFile("ARECAP.RPT");
  }

  // Starts as CANCELLED so that a test expecting PRINTED can pass only after a Print() call has
  // set it.
  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// The reset's blank ends its own line; then the heading, for all other printers (no strings).
std::string Heading() {
  return Lines({" ", Columns({{1, "POOL 3 "}, {28, STARS}, {71, "WEEK 5 "}}),
                Columns({{28, "*"}, {50, "*"}, {71, "10-31-27"}}),
                Columns({{28, "*"}, {33, "RESULTS RECAP"}, {50, "*"}}),
                Columns({{28, "*"}, {50, "*"}}), Columns({{28, STARS}}), ""});
}

// The stored points 40, 30 and 25 must not show, because point values are not in use. The second
// line has no amount, which leaves blanks after its difference.
TEST_F(RecapFixture, RegularGameWithoutPointValuesAndItsDifferenceTexts) {
  // A stored 995 is a difference of 4, a stored 999 one of 0, and a stored 0 (the largest
  // difference) is left blank.
  AddRegular(" 4012995 1 1  $25.00");
  AddRegular(" 3011999 2 2");
  AddRegular(" 2510  0 3 3   $0.00");
  EXPECT_EQ(
      Print(),
      Heading() +
          Lines({"** REGULAR GAME **", "", Columns({{5, "PLACE"}, {30, "RIGHT  DIFF   RECEIVE"}}),
                 "", Columns({{6, " 1"}, {10, SMITH}, {30, " 12      4      $25.00"}}),
                 Columns({{6, " 2"}, {10, "*PLAYER # 2 DELETED>"}, {30, " 11      0    "}}),
                 Columns({{6, " 3"}, {10, DOE}, {30, " 10" + Blanks(14) + "$0.00"}})}) +
          FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
}

// Thirteen characters on 80 columns leave 67 blanks, 33 of them in front, so the title starts at
// column 34. It adds two lines, itself and a blank one, which moves the pool line from index 1 to
// 3.
TEST_F(RecapFixture, ThePoolTitleStandsCentredAboveTheHeading) {
  data.pool.PoolTexts[poolText::poolTitle] = "FRIDAY LEAGUE";
  const std::vector<std::string> lines = test_support::PrintedLines(Print(), data.printer);
  // An ASSERT stops the test here, since the indexing below would run past the end of a shorter
  // report.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], Columns({{34, "FRIDAY LEAGUE"}}));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], Columns({{1, "POOL 3 "}, {28, STARS}, {71, "WEEK 5 "}}));
}

// Every section with point values: each list's own columns.
struct AllSectionsFixture : RecapFixture, ::testing::WithParamInterface<std::int32_t> {
  // An option is in use when its value is not zero; -1 is the value set here. GetParam() can be
  // called in the constructor because GoogleTest sets the parameter before it creates the fixture.
  AllSectionsFixture() {
    Copy(parameter::pointValuesInUse) = -1;
    Copy(parameter::rightOptionInUse) = -1;
    Copy(parameter::mondayTieOptionInUse) = -1;
    Copy(parameter::optionIsMondayNight) = GetParam();
    Copy(parameter::ytdStandingsInUse) = -1;
    // A deduction above zero is what brings the POT OF GOLD heading into the YTD section.
    Copy(parameter::potOfGoldDeductionPercent) = 10;
    AddRegular("105 9990 1 1  $30.00");
    AddRight(" 9105990 3 1  $12.00");
    AddMondayTie("998105 9 1 1   $8.00");
    AddYtd(" 812 60 1 20 9 1       $123.45");
  }
};

// In the three weekly lists the first figure ranks the players and "TIE BREAKERS" stands over the
// ones that follow. The YTD percentage is worked out from the stored counts: 60 right of 60 + 20
// is 75.0%.
TEST_P(AllSectionsFixture, EachListHasItsHeadingsAndColumns) {
  const std::string mondayTieTitle =
      GetParam() != 0 ? "** MONDAY NIGHT OPTION **" : "** TIE BREAKER OPTION **";
  EXPECT_EQ(
      Print(),
      Heading() +
          Lines({"** REGULAR GAME **",
                 Columns({{38, "TIE BREAKERS"}}),
                 Columns({{5, "PLACE"}, {30, "POINTS  RIGHT  DIFF   RECEIVE"}}),
                 "",
                 Columns({{6, " 1"}, {10, SMITH}, {30, " 105      9      9      $30.00"}}),
                 "",
                 "** GAMES RIGHT OPTION **",
                 Columns({{37, "TIE BREAKERS"}}),
                 Columns({{5, "PLACE"}, {30, "RIGHT  POINTS   DIFF  RECEIVE"}}),
                 "",
                 Columns({{6, " 1"}, {10, DOE}, {31, " 9     105"}, {46, "  9     $12.00"}}),
                 "",
                 mondayTieTitle,
                 Columns({{37, "TIE BREAKERS"}}),
                 Columns({{5, "PLACE"}, {31, "DIFF  POINTS  RIGHT  RECEIVE"}}),
                 "",
                 Columns({{6, " 1"}, {10, SMITH}, {31, "  1    105      9       $8.00"}}),
                 "",
                 "** YTD STANDINGS **",
                 "",
                 Columns({{5, "PLACE"}, {30, "POINTS  RIGHT WRONG    %    WKS   POT OF GOLD"}}),
                 "",
                 Columns({{6, " 1"},
                          {10, SMITH},
                          {30, "  812     60    20   75.0%   9        $123.45"}})}) +
          FORM_FEED);
}

INSTANTIATE_TEST_SUITE_P(MondayNightAndTieBreaker, AllSectionsFixture, ::testing::Values(-1, 0));

// The lines stored here hold 0 points. The games right list still prints that 0 in its column,
// while the tie breaker and YTD lists drop the column and move the rest left.
TEST_F(RecapFixture, WithoutPointValuesTheColumnsCloseUpButTheRightOptionStillNamesPoints) {
  Copy(parameter::rightOptionInUse) = -1;
  Copy(parameter::mondayTieOptionInUse) = -1;
  Copy(parameter::ytdStandingsInUse) = -1;
  AddRight(" 9  0990 3 1  $12.00");
  AddMondayTie("998  0 9 1 1   $8.00");
  AddYtd("   0 60 1 20 9 1");
  const std::vector<std::string> lines = test_support::PrintedLines(Print(), data.printer);
  const std::vector<std::string> expected = {
      Columns({{5, "PLACE"}, {30, "RIGHT  POINTS   DIFF  RECEIVE"}}),
      Columns({{6, " 1"}, {10, DOE}, {31, " 9       0"}, {46, "  9     $12.00"}}),
      "** TIE BREAKER OPTION **",
      "",
      Columns({{5, "PLACE"}, {31, "DIFF  RIGHT  RECEIVE"}}),
      Columns({{6, " 1"}, {10, SMITH}, {31, "  1     9       $8.00"}}),
      // No pot of gold: no heading over the pot of gold text, which a line without one lacks.
      Columns({{5, "PLACE"}, {30, "RIGHT WRONG    %    WKS"}}),
      Columns({{6, " 1"}, {10, SMITH}, {30, "  60    20   75.0%   9 "}}),
  };
  // Only the presence of each line is checked, not its position or how often it occurs; a missing
  // line is named in the failure message.
  for (const std::string& line : expected) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST_F(RecapFixture, AnEmptyListPrintsItsHeadingsAndNoOnePlayedAndAnUnusedOptionNothing) {
  // The regular game needs no switch and so prints even when empty. The tie breaker and YTD
  // options stay off and leave no trace.
  Copy(parameter::rightOptionInUse) = -1;
  EXPECT_EQ(Print(), Heading() +
                         Lines({"** REGULAR GAME **", "",
                                Columns({{5, "PLACE"}, {30, "RIGHT  DIFF   RECEIVE"}}), "",
                                "   - NO ONE PLAYED -", "", "** GAMES RIGHT OPTION **",
                                Columns({{37, "TIE BREAKERS"}}),
                                Columns({{5, "PLACE"}, {30, "RIGHT  POINTS   DIFF  RECEIVE"}}), "",
                                "   - NO ONE PLAYED -"}) +
                         FORM_FEED);
}

TEST_F(RecapFixture, EscStopsAtTheFirstPollAfterTheHeading) {
  AddRegular(" 4012995 1 1  $25.00");
  // The "x" shows that another key does not stop the report. The regular line added above must be
  // missing, along with its section title, yet the form feed still ends the page.
  terminal.Type("x\x1b");
  EXPECT_EQ(Print(), Heading() + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
}

// The games right option and the YTD standings in use, the Monday night option not: lists longer
// than any limit, each line telling its list by its amount.
struct LimitCase {
  // The page length is the input; the other three are the numbers of player lines expected from
  // each list.
  int linesPerPage;
  int regular;
  int right;
  int ytd;
};

class RecapLimitsTest : public RecapFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RecapLimitsTest, EachListPrintsUpToItsLimit) {
  Copy(parameter::rightOptionInUse) = -1;
  Copy(parameter::ytdStandingsInUse) = -1;
  // Thirty lines exceed the largest limit, 25. The list's name stands in the amount field, the
  // last thing printed on a line, so that ending() can tell the lists apart.
  for (int line = 0; line < 30; ++line) {
    AddRegular(" 4012995 1 1  REGULAR");
    AddRight(" 9105990 3 1  RIGHT");
    AddYtd(" 812 60 1 20 9 1          YTD");
  }
  const std::vector<std::string> lines =
      test_support::PrintedLines(Print(GetParam().linesPerPage), data.printer);
  // The size test comes first because the subtraction would wrap round for a line shorter than the
  // text. Section titles are not counted, since they end in "**".
  const auto ending = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.size() >= text.size() && line.substr(line.size() - text.size()) == text;
    });
  };
  EXPECT_EQ(ending("REGULAR"), GetParam().regular);
  EXPECT_EQ(ending("RIGHT"), GetParam().right);
  EXPECT_EQ(ending("YTD"), GetParam().ytd);
}

// Legal paper is a page of 81 or 281 lines; with headings on the first page only the recap is
// still one page with the same limits.
INSTANTIATE_TEST_SUITE_P(LetterAndLegal, RecapLimitsTest,
                         ::testing::Values(LimitCase{60, 14, 10, 13}, LimitCase{62, 14, 10, 13},
                                           LimitCase{260, 14, 10, 13}, LimitCase{81, 25, 10, 25},
                                           LimitCase{281, 25, 10, 25}));

TEST_F(RecapFixture, HeadingsOnTheFirstPageOnlyChangeNothing) {
  // Sixty lines are far above the 14 that a letter page takes, so an overflow onto a second page
  // would show as an extra form feed.
  for (int line = 0; line < 60; ++line) AddRegular(" 4012995 1 1  $25.00");
  const std::string everyPage = Print(60);
  EXPECT_EQ(Print(260), everyPage);
  EXPECT_EQ(everyPage.find(FORM_FEED), everyPage.size() - 1);
}

TEST_F(RecapFixture, ToALegalLaserPrinterWithItsStrings) {
  UsePrinter(PRINTER_LASERJET);
  // With reports to file off, the output goes to the printer device LPT1:, so this test reads the
  // printed bytes and makes its own request instead of using Print().
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  AddRegular(" 4012995 1 1  $25.00");
  ResultReportRequest request = Request(ReportId::REPORT_RECAP, 81);
  EXPECT_EQ(PrintResultsRecap(request), ReportOutcome::PRINTED);
  const PrinterSettings& codes = data.printer;
  const std::string printed = printers.printed["LPT1:"];
  // A length of 81 must pick the legal page and spacing strings. They follow the reset and its
  // blank, before the first line end.
  const std::string start =
      codes.printerResetCodes + " " + codes.legalPageCodes + codes.legalSpacingCodes + "\r\n";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  const std::string end = Columns({{6, " 1"}, {10, SMITH}, {30, " 12      4      $25.00"}}) +
                          "\r\n" + codes.pageEndCodes + codes.reportEndCodes;
  EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
  // Printing to the device must not leave a report file as well.
  EXPECT_TRUE(files.files.empty());
}

using WholeResultsRecapTest = test_support::WholeReportFixture;

TEST_P(WholeResultsRecapTest, TheWholeRecapOnOnePageWithinEightyColumns) {
  ResultReportRequest request = WholeRequest(ReportId::REPORT_RECAP);
  EXPECT_EQ(PrintResultsRecap(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("ARECAP.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  // The last piece is what follows the last line end: the ending strings only.
  EXPECT_LE(static_cast<int>(test_support::PrintedLines(report, data.printer).size()) - 1,
            request.linesPerPage % 200);
  // An optional section must appear exactly when its switch in the results is not zero, so both a
  // missing and a surplus section fail.
  const auto& copy = data.weekResults.parameterCopy;
  EXPECT_NE(report.find("** REGULAR GAME **"), std::string::npos);
  EXPECT_EQ(report.find("** GAMES RIGHT OPTION **") != std::string::npos,
            copy[parameter::rightOptionInUse] != 0);
  EXPECT_EQ(report.find("** YTD STANDINGS **") != std::string::npos,
            copy[parameter::ytdStandingsInUse] != 0);
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeResultsRecapTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::results_recap_report_test
