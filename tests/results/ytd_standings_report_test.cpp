// The year-to-date standings, wide and narrow: exact bytes of small pools, page breaks and Esc.
#include "results/ytd_standings_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "result_report_fixture.h"
#include "shared/number_text.h"

namespace talvora::ytd_standings_report_test {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::Lines;

const std::string STANDINGS_TITLE = "Y T D   S T A N D I N G S";
const std::string EPSON_RESET = "\x1bP";
const std::string EPSON_COMPRESSED_ON = "\x1b\x0f";
const std::string EPSON_COMPRESSED_OFF = "\x12";
// The literal is split because a hex escape takes in all hex digits that follow: "\x1b2" would be
// read as one escape, too large for a char. "\x1bP" needs no split, as P is not a hex digit.
const std::string EPSON_LETTER_SPACING =
    "\x1b"
    "2";
const std::string FORM_FEED = "\f";

// A standings line as the results file stores it, fixed columns of right-aligned digits.
std::string StandingLine(int points, int right, int player, int wrong, int weeks, int place) {
  // Right-aligns a number in its column. The value must fit the width, since the subtraction is
  // unsigned and a longer text would ask for an enormous run of blanks.
  const auto field = [](int value, int width) {
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
  };
  // The place starts at offset 14, after 4 + 3 + 2 + 3 + 2 characters. StandingLine(95, 657, 12,
  // 343, 9, 2) begins "  9565712343 9 2". The closing amount is the same for every player and
  // appears in no expected report, whose totals come from the player records.
  return field(points, 4) + field(right, 3) + field(player, 2) + field(wrong, 3) + field(weeks, 2) +
         field(place, 2) + "     $12.50   ";
}

// Pool 4 in week 9 of a 17-week season, so the tests built on this alone are before the end of the
// year. The week is also the measure for the averages, which count only players with that many
// weeks.
struct StandingsFixture : test_support::ResultReportFixture {
  StandingsFixture() {
    data.pool.PoolParameters[parameter::poolNumber] = 4;
    data.pool.PoolParameters[parameter::weeksInSchedule] = 17;
    data.weekResults.resultsWeek = 9;
  }

  PlayerRecord& Player(int number, const std::string& last, const std::string& first,
                       const std::string& middle) {
    // A reference into the pool, so callers go on to fill in the year's counts and winnings after
    // the call.
    PlayerRecord& player = data.pool.Players[number];
    player.status = "A";
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = middle;
    return player;
  }

  // Lines are stored from index 1, and the count is the index of the last one.
  void AddLine(const std::string& line) {
    data.weekResults.YtdStandingLine[++data.weekResults.ytdLineCount] = line;
  }

  // The prize and option settings that shape the columns are read from this copy in the week's
  // results, while the season's length is set in the pool's own parameters.
  std::int32_t& Copy(int index) { return data.weekResults.parameterCopy[index]; }

  // The layout decides the file's name: the wide one writes PG1.RPT, the narrow one PG2.RPT. The
  // caller names the file it expects, so a report in the other layout makes the comparison fail.
  std::string Print(const std::string& file, int linesPerPage = 60) {
    ResultReportRequest request = Request(ReportId::REPORT_YTD, linesPerPage);
    outcome = PrintYtdStandings(request);
    return ReportFile(file);
  }

  // CANCELLED to begin with, so PRINTED can only come from a call of Print().
  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// The wide layout's page heading without a pool title, after the line it ends.
std::string WidePageTop(int week, int page, const std::string& date) {
  // The leading empty text closes the line that the control strings and the reset's blank have
  // begun. PrintedNumber() puts a blank on both sides, so week 9 gives "WEEK 9 ".
  return Lines(
      {"", Columns({{1, "POOL 4 "}, {50, STANDINGS_TITLE}, {117, "WEEK" + PrintedNumber(week)}}),
       Columns({{109, "PAGE" + PrintedNumber(page)}, {117, date}})});
}

// With no picks at all the average percentage is left blank before its star, while the average of
// games right shows 0. Neither points nor options are in use, so their columns are missing too.
TEST_F(StandingsFixture, NoLinesPrintsTheHeadingZeroAveragesAndACountOfNone) {
  UsePrinter(PRINTER_EPSON);
  const std::string report = Print("PG1.RPT");
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
  EXPECT_EQ(report, EPSON_RESET + " " + EPSON_COMPRESSED_ON + EPSON_LETTER_SPACING +
                        WidePageTop(9, 1, "10-31-27") +
                        Lines({
                            Blanks(66),
                            Blanks(40) + "*-----REGULAR GAME-----*  ",
                            Blanks(22) + "GAMES GAMES       " + " #  *--1sts--*            " +
                                "     YTD   YEARS",
                            "PLACE" + Blanks(17) + "RIGHT WRONG   %   " +
                                "WKS CNT    AMT 2nds 3rds  " + "    TOTAL  PLAYED",
                            "",
                            "   # WKS= 0 AVERAGES*>" + std::string("   0*") + Blanks(12) + "*",
                            "",
                        }) +
                        "   PLAYER COUNT 0 " + EPSON_COMPRESSED_OFF + FORM_FEED);
  // One layout is written per run and goes to the file only, so the narrow report must not exist
  // and the printer must have received nothing.
  EXPECT_FALSE(files.files.contains("/reports/PG2.RPT"));
  EXPECT_TRUE(printers.printed.empty());
}

// Leaves the printer as the base fixture has it, which gives the narrow layout. The three players
// cover a winner of several prizes, a deleted player and one who has won nothing.
struct NarrowStandingsFixture : StandingsFixture {
  NarrowStandingsFixture() {
    data.pool.PoolTexts[poolText::poolTitle] = "FRIDAY LEAGUE";
    Copy(parameter::pointValuesInUse) = -1;
    Copy(parameter::rightOptionInUse) = -1;
    Copy(parameter::mondayTieOptionInUse) = -1;
    Copy(parameter::optionIsMondayNight) = 0;
    Copy(parameter::regularSecondPlacePercent) = 30;

    PlayerRecord& smith = Player(3, "SMITH", "JOHN", "Q");
    smith.ytdRegular1stCount = 2;
    // Winnings are kept in cents. Smith's total adds the regular, games right and pot of gold
    // amounts: 12550 + 3000 + 500 = 16050, printed as 160.50.
    smith.ytdRegular1stAmount = 12550;
    smith.ytdRegular3rdCount = 1;
    smith.ytdRightOptionWon = 1;
    smith.ytdRightOptionWinnings = 3000;
    smith.ytdPotOfGoldWinnings = 500;
    // A deleted player keeps the figures of his record.
    PlayerRecord& deleted = Player(12, "GONE", "GARY", " ");
    // Blanking the status marks him as deleted. His line then shows "PLAYER #12 DELETED", but his
    // second place and his 40.00 are still printed.
    deleted.status = " ";
    deleted.ytdRegular2ndCount = 1;
    deleted.ytdRegular2ndAmount = 4000;
    Player(7, "DOE", "JANE", " ");

    // Arguments run points, right, player, wrong, weeks, place. With 100 right and none wrong the
    // percentage prints as "100%", without a decimal.
    AddLine(StandingLine(120, 100, 3, 0, 9, 1));
    // 657 right of 657 + 343 gives exactly 65.7%.
    AddLine(StandingLine(95, 657, 12, 343, 9, 2));
    // Fewer weeks than the season so far: listed, but left out of the averages.
    AddLine(StandingLine(40, 5, 7, 95, 8, 3));
  }

  // Makes nine lines, counting the empty one that closes whatever stands before it: the reset's
  // blank on page 1, the form feed on later pages. The page-break test depends on that number.
  static std::string PageTop(int page) {
    return Lines(
        {"", Columns({{34, "FRIDAY LEAGUE"}}), "",
         Columns({{1, "POOL 4 "}, {26, STANDINGS_TITLE}, {71, "WEEK 9 "}}),
         Columns({{63, "PAGE" + PrintedNumber(page)}, {71, "10-31-27"}}), "",
         Blanks(29) + "GAMES GAMES       " + " #  *-REGULAR-*" + " RIG" + " TIE" + "   TOTAL",
         "PLACE" + Blanks(17) + "POINTS " + "RIGHT WRONG   %   " + "WKS 1st 2nd 3rd" + " 1st" +
             " 1st" + "    YTD ",
         ""});
  }
};

// The pieces follow the columns, so a shifted column is easy to find. A count of zero prints as
// blanks: Smith has no second places and has not won the tie breaker.
const std::string SMITH_NARROW = " 1 SMITH JQ..........> " + std::string(" 120  ") + " 100 " +
                                 "    0 " + "  100% " + " " + " 9" + "  2 " + "    " + "  1 " +
                                 "  1 " + "    " + "  160.50";
const std::string DELETED_NARROW = " 2 PLAYER #12 DELETED> " + std::string("  95  ") + " 657 " +
                                   "  343 " + " 65.7% " + " " + " 9" + "    " + "  1 " + "    " +
                                   "    " + "    " + "   40.00";
// With nothing won, the five count columns are blank, 5 x 4 = 20, and the line stops there without
// a total.
const std::string DOE_NARROW = " 3 DOE J.............> " + std::string("  40  ") + "   5 " +
                               "   95 " + "  5.0% " + " " + " 8" + Blanks(20);

// Averages are cut, not rounded: 215 / 2 = 107.5 prints as 107 and 757 / 2 = 378.5 as 378. Doe,
// with 8 weeks, is outside the averages but inside the player count of 3.
TEST_F(NarrowStandingsFixture, PlayerLinesAveragesOverTheFullSeasonAndTheCount) {
  const std::string report = Print("PG2.RPT");
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
  EXPECT_EQ(report, " " + PageTop(1) +
                        Lines({SMITH_NARROW, DELETED_NARROW, DOE_NARROW,
                               // 215 points and 757 right over the two players with 9 weeks;
                               // 757 of 1100 picks right.
                               "   # WKS= 9 AVERAGES*>" + std::string("  107* ") + " 378*" +
                                   Blanks(6) + " 68.8%*",
                               ""}) +
                        "   PLAYER COUNT 3 " + FORM_FEED);
}

// The second page follows the form feed directly, without the blank that opens the report. The
// averages and the count come once, after the last player.
TEST_F(NarrowStandingsFixture, AFullPageRepeatsTheHeadingAfterThePageEnd) {
  // The heading takes 9 lines with the title; with margin 2 a page of 13 holds two player lines.
  const std::string report = Print("PG2.RPT", 13);
  EXPECT_EQ(report, " " + PageTop(1) + Lines({SMITH_NARROW, DELETED_NARROW}) + FORM_FEED +
                        PageTop(2) +
                        Lines({DOE_NARROW,
                               "   # WKS= 9 AVERAGES*>" + std::string("  107* ") + " 378*" +
                                   Blanks(6) + " 68.8%*",
                               ""}) +
                        "   PLAYER COUNT 3 " + FORM_FEED);
}

TEST_F(NarrowStandingsFixture, EscBeforeAPlayerLineEndsTheReportWithItsEndingStrings) {
  // The "x" is passed over and the Esc is found before the first player. No averages or count
  // follow, only the form feed.
  terminal.Type("x\x1b");
  const std::string report = Print("PG2.RPT");
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
  EXPECT_EQ(report, " " + PageTop(1) + FORM_FEED);
}

// A season's last week with every column of the wide layout: points, a second prize, the games
// right option, the Monday night option and the pot of gold.
struct WideStandingsFixture : StandingsFixture {
  WideStandingsFixture() {
    // Selecting the Epson is what brings the wide layout and PG1.RPT.
    UsePrinter(PRINTER_EPSON);
    // Equal to the 17 weeks in the schedule, which makes this the end of the year and opens the
    // pot of gold column and the prize lines at the foot.
    data.weekResults.resultsWeek = 17;
    Copy(parameter::pointValuesInUse) = -1;
    Copy(parameter::rightOptionInUse) = -1;
    Copy(parameter::mondayTieOptionInUse) = -1;
    Copy(parameter::optionIsMondayNight) = -1;
    Copy(parameter::regularSecondPlacePercent) = 30;
    Copy(parameter::potOfGoldDeductionPercent) = 10;
    Copy(parameter::potOfGoldFirstPercent) = 50;
    Copy(parameter::potOfGoldSecondPercent) = 30;
    Copy(parameter::potOfGoldThirdPercent) = 20;
    // The prizes are given in cents as stored amounts and not worked out by the report. They match
    // the 50, 30 and 20 percent above and add up to the 120000 in the pot.
    data.weekResults.potOfGoldFirstPrize = 60000;
    data.weekResults.potOfGoldSecondPrize = 36000;
    data.weekResults.potOfGoldThirdPrize = 24000;
    data.weekResults.currentYtdPotOfGold = 120000;

    // Brown's total takes in five amounts: 45000 + 12000 + 5000 + 2500 + 30000 = 94500, printed as
    // 945.00. Third places have a count but no amount.
    PlayerRecord& brown = Player(5, "BROWN", "ALICE", "B");
    brown.ytdRegular1stCount = 3;
    brown.ytdRegular1stAmount = 45000;
    brown.ytdRegular2ndCount = 1;
    brown.ytdRegular2ndAmount = 12000;
    brown.ytdRegular3rdCount = 2;
    brown.ytdRightOptionWeeksPlayed = 10;
    brown.ytdRightOptionWon = 2;
    brown.ytdRightOptionWinnings = 5000;
    brown.ytdMondayOptionWeeksPlayed = 9;
    brown.ytdMondayOptionWon = 1;
    brown.ytdMondayOptionWinnings = 2500;
    brown.ytdPotOfGoldWinnings = 30000;
    brown.yearsPlayed = 4;
    // Green has no winnings or years on record, so everything after the weeks column must be
    // blank.
    Player(8, "GREEN", "BOB", " ");

    // 150 right of 150 + 88 = 238 picks is 63.0%; Green's 120 of 238 is 50.4%.
    AddLine(StandingLine(1234, 150, 5, 88, 17, 1));
    AddLine(StandingLine(987, 120, 8, 118, 17, 2));
  }

  // The report's lines as the printer shows them, control strings taken out.
  std::vector<std::string> PrintedLines() {
    // Each call prints the whole report anew, so changes to the settings must come before it. The
    // qualified name is needed because this method hides the function of the same name.
    return test_support::PrintedLines(Print("PG1.RPT"), data.printer);
  }
};

// Ends just before the count of first places. The part up to here stays the same in the tests that
// change the prize columns, so they can share it.
const std::string BROWN_WIDE_START = " 1 BROWN AB..........> " + std::string("1234  ") + " 150 " +
                                     "   88 " + " 63.0% " + " " + "17" + " ";
const std::string BROWN_WIDE_RIGHT_AND_MONDAY = " 10  2   50.00 " + std::string("  9  1   25.00");
// Same cut as Brown's line; the tests add the blanks for the rest.
const std::string GREEN_WIDE_START = " 2 GREEN B...........> " + std::string(" 987  ") + " 120 " +
                                     "  118 " + " 50.4% " + " " + "17" + " ";

TEST_F(WideStandingsFixture, EveryColumnAtTheEndOfTheYear) {
  const std::string report = Print("PG1.RPT");
  EXPECT_EQ(
      report,
      EPSON_RESET + " " + EPSON_COMPRESSED_ON + EPSON_LETTER_SPACING +
          WidePageTop(17, 1, "10-31-27") +
          Lines({
              Blanks(77) + "    GAMES      " + "    MONDAY    ",
              Blanks(47) + "*-------REGULAR GAME--------* " + "    RIGHT      " + "    NIGHT     " +
                  "    EOY  ",
              Blanks(29) + "GAMES GAMES       " + " #  *--1sts--* *--2nds--* 3rd " +
                  "*---OPTION---* " + "*---OPTION---*" + "   POT OF" + "     YTD   YEARS",
              "PLACE" + Blanks(17) + "POINTS " + "RIGHT WRONG   %   " +
                  "WKS CNT    AMT CNT    AMT CNT " + "WKS 1sts   AMT " + "WKS 1sts   AMT" +
                  "    GOLD " + "    TOTAL  PLAYED",
              "",
              BROWN_WIDE_START + " 3  450.00  1  120.00  2  " + BROWN_WIDE_RIGHT_AND_MONDAY +
                  "   300.00" + "   945.00" + "     4",
              GREEN_WIDE_START + Blanks(26 + 15 + 14 + 9 + 9 + 6),
              // 2221 points and 270 right over two players; 270 of 476 picks right.
              "   # WKS=17 AVERAGES*>" + std::string(" 1110* ") + " 135*" + Blanks(6) + " 56.7%*",
              "",
              Columns({{4, "PLAYER COUNT 2 "}, {42, "1st-50%   2nd-30%   3rd-20%    TOTAL"}}),
          }) +
          Columns({{29, "POT OF GOLD"}, {41, "  600.00    360.00    240.00  1200.00"}}) +
          EPSON_COMPRESSED_OFF + FORM_FEED);
}

// The pot of gold column needs both the season's last week and a pot of gold; the total won counts
// the pot of gold winnings either way.
TEST_F(WideStandingsFixture, WithoutTheEndOfTheYearThePotOfGoldIsOnlyInTheTotal) {
  struct NotTheEndCase {
    const char* name;
    std::int16_t resultsWeek;
    std::int32_t deductionPercent;
  };
  // Each case breaks one of the two conditions and keeps the other. Both fields are set on every
  // pass, so the second case is back in week 17.
  const NotTheEndCase cases[] = {{"before the last week", 16, 10}, {"no pot of gold", 17, 0}};
  for (const NotTheEndCase& c : cases) {
    SCOPED_TRACE(c.name);
    data.weekResults.resultsWeek = c.resultsWeek;
    Copy(parameter::potOfGoldDeductionPercent) = c.deductionPercent;
    // Index 0 is the opening blank, 1 and 2 the pool and page lines, 3 to 6 the four column
    // headings, 7 an empty line, and the players start at 8.
    const std::vector<std::string> lines = PrintedLines();
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[4],
              Blanks(47) + "*-------REGULAR GAME--------* " + "    RIGHT      " + "    NIGHT     ");
    EXPECT_EQ(lines[5], Blanks(29) + "GAMES GAMES       " + " #  *--1sts--* *--2nds--* 3rd " +
                            "*---OPTION---* " + "*---OPTION---*" + "     YTD   YEARS");
    EXPECT_EQ(lines[6], "PLACE" + Blanks(17) + "POINTS " + "RIGHT WRONG   %   " +
                            "WKS CNT    AMT CNT    AMT CNT " + "WKS 1sts   AMT " +
                            "WKS 1sts   AMT" + "    TOTAL  PLAYED");
    // The 300.00 column is gone, yet the total still reads 945.00 with those 300.00 in it.
    EXPECT_EQ(lines[8], BROWN_WIDE_START + " 3  450.00  1  120.00  2  " +
                            BROWN_WIDE_RIGHT_AND_MONDAY + "   945.00" + "     4");
  }
}

// Only the share for second place is set to zero, while Brown's record keeps its 120.00. The
// amount loses its column and the thirds move left.
TEST_F(WideStandingsFixture, WithoutASecondPrizeSecondsAndThirdsAreCountsOnly) {
  Copy(parameter::regularSecondPlacePercent) = 0;
  const std::vector<std::string> lines = PrintedLines();
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[4], Blanks(47) + "*-----REGULAR GAME-----*  " + "    RIGHT      " +
                          "    NIGHT     " + "    EOY  ");
  EXPECT_EQ(lines[5], Blanks(29) + "GAMES GAMES       " + " #  *--1sts--*            " +
                          "*---OPTION---* " + "*---OPTION---*" + "   POT OF" + "     YTD   YEARS");
  EXPECT_EQ(lines[6], "PLACE" + Blanks(17) + "POINTS " + "RIGHT WRONG   %   " +
                          "WKS CNT    AMT 2nds 3rds  " + "WKS 1sts   AMT " + "WKS 1sts   AMT" +
                          "    GOLD " + "    TOTAL  PLAYED");
  // The 2nd place amount still counts in the total.
  EXPECT_EQ(lines[8], BROWN_WIDE_START + " 3  450.00  1    2    " + BROWN_WIDE_RIGHT_AND_MONDAY +
                          "   300.00" + "   945.00" + "     4");
  // The regular game group is 22 wide here instead of 26, and the other groups keep their widths.
  EXPECT_EQ(lines[9], GREEN_WIDE_START + Blanks(22 + 15 + 14 + 9 + 9 + 6));
}

// The second and third prizes are still stored, but with shares of zero they are left out. A total
// would only repeat the first prize of 600.00.
TEST_F(WideStandingsFixture, APotOfGoldForFirstPlaceOnlyHasNoTotal) {
  Copy(parameter::potOfGoldFirstPercent) = 100;
  Copy(parameter::potOfGoldSecondPercent) = 0;
  Copy(parameter::potOfGoldThirdPercent) = 0;
  const std::string report = Print("PG1.RPT");
  const std::string footer = Lines({Columns({{4, "PLAYER COUNT 2 "}, {42, "1st-100%"}})}) +
                             Columns({{29, "POT OF GOLD"}, {41, "  600.00"}}) +
                             EPSON_COMPRESSED_OFF + FORM_FEED;
  // Stops the test on a report shorter than the footer, where the subtraction below would wrap
  // round.
  ASSERT_GE(report.size(), footer.size());
  EXPECT_EQ(report.substr(report.size() - footer.size()), footer);
}

// "MONDAY" and "NIGHT" take two heading lines, while "TIE BRKR" stands on the second alone. The
// first keeps 14 blanks in that place, so the width does not change.
TEST_F(WideStandingsFixture, TheTieBreakerOptionHasItsOwnHeading) {
  Copy(parameter::optionIsMondayNight) = 0;
  const std::vector<std::string> lines = PrintedLines();
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[3], Blanks(77) + "    GAMES      " + Blanks(14));
  EXPECT_EQ(lines[4], Blanks(47) + "*-------REGULAR GAME--------* " + "    RIGHT      " +
                          "   TIE BRKR   " + "    EOY  ");
}

TEST_F(WideStandingsFixture, EscStillEndsCompressedPrint) {
  terminal.Type("\x1b");
  const std::string report = Print("PG1.RPT");
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
  // The two line ends close the last heading line and the empty line under it. Compressed print
  // must be switched off even when the report is cut short, or the printer would stay in it.
  const std::string ending = "\r\n\r\n" + EPSON_COMPRESSED_OFF + FORM_FEED;
  ASSERT_GE(report.size(), ending.size());
  EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
  EXPECT_EQ(report.find("BROWN"), std::string::npos);
}

TEST_F(WideStandingsFixture, TheLaserJetPrintsTheWideLayoutToo) {
  UsePrinter(PRINTER_LASERJET);
  const std::string report = Print("PG1.RPT");
  const PrinterSettings& codes = data.printer;
  // The 1 in the length is the blank after the reset. Compressed print comes before the page and
  // spacing strings, and 60 lines select the letter ones.
  EXPECT_EQ(report.substr(0, codes.printerResetCodes.size() + 1 + codes.compressedOnCodes.size() +
                                 codes.letterPageCodes.size() + codes.letterSpacingCodes.size()),
            codes.printerResetCodes + " " + codes.compressedOnCodes + codes.letterPageCodes +
                codes.letterSpacingCodes);
  // Compressed print is switched off before the page and the report are ended.
  const std::string ending = codes.compressedOffCodes + codes.pageEndCodes + codes.reportEndCodes;
  EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

// With headings on the first page only the page is 260 lines long: 99 players on one page.
TEST_F(StandingsFixture, HeadingsOnTheFirstPageOnlyNeverBreakAPage) {
  test_support::FillMaximalPool(data);
  // Counts pages by the "PAGE" that each heading prints once, searching on from just after the
  // last find.
  const auto pages = [](const std::string& report) {
    std::size_t count = 0;
    for (std::size_t found = report.find("PAGE"); found != std::string::npos;
         found = report.find("PAGE", found + 1)) {
      ++count;
    }
    return count;
  };
  const std::string onePage = Print("PG2.RPT", 260);
  EXPECT_EQ(pages(onePage), 1u);
  EXPECT_EQ(onePage.find(FORM_FEED), onePage.size() - 1);
  // 60 lines with a 9-line heading and a margin of 2: 49 players on each full page.
  EXPECT_EQ(pages(Print("PG2.RPT", 60)), 3u);
}

using WholeStandingsTest = test_support::WholeReportFixture;

// The wide layout's longest line is its fourth head line with every column.
constexpr int WIDE_LAYOUT_WIDTH = 132;
constexpr int NARROW_LAYOUT_WIDTH = 80;

TEST_P(WholeStandingsTest, EveryStandingIsListedWithinTheLayoutsWidth) {
  // Every printer type but PRINTER_OTHER gets the wide layout, which settles the file name, the
  // width limit and whether compressed print is expected.
  const bool wide = GetParam().printerType != PRINTER_OTHER;
  ResultReportRequest request = WholeRequest(ReportId::REPORT_YTD);
  EXPECT_EQ(PrintYtdStandings(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile(wide ? "PG1.RPT" : "PG2.RPT");
  const PrinterSettings& codes = data.printer;
  test_support::ExpectReportWithin(report, codes, wide ? WIDE_LAYOUT_WIDTH : NARROW_LAYOUT_WIDTH);
  if (wide) {
    // The compressed-on string must come directly after the reset string and its one blank.
    EXPECT_EQ(report.substr(codes.printerResetCodes.size() + 1, codes.compressedOnCodes.size()),
              codes.compressedOnCodes);
  }
  const int count = data.weekResults.ytdLineCount;
  // Without at least one standing the comparison of places below would check nothing.
  ASSERT_GT(count, 0);
  EXPECT_NE(report.find("PLAYER COUNT" + PrintedNumber(count)), std::string::npos);
  // Each standings line gives one player line, in stored order: its place, and the name column
  // ending in ">" at column 22 (as the averages line's label does).
  std::vector<std::string> places;
  for (const std::string& line : test_support::PrintedLines(report, codes)) {
    const bool averages = line.starts_with("   # WKS=");
    if (line.size() > 22 && line[21] == '>' && !averages) places.push_back(line.substr(0, 2));
  }
  ASSERT_EQ(places.size(), static_cast<std::size_t>(count));
  // The collected places count from 0 and the stored lines from 1. Offset 14 is where the
  // two-character place begins in a stored line, and the size check above keeps the index in
  // range.
  for (int index = 1; index <= count; ++index) {
    EXPECT_EQ(places[index - 1], data.weekResults.YtdStandingLine[index].substr(14, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeStandingsTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::ytd_standings_report_test
