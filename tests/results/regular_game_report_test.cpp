// The regular game results: exact bytes of its lines, players out, averages, pages and Esc.
#include "results/regular_game_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ranked_list_fixture.h"

namespace talvora::regular_game_report_test {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::FORM_FEED;
using test_support::Lines;

// Points, right picks, 999 minus the difference, player number, place, amount received.
std::string RegularLine(int points, int right, int key, int player, int place, const char* amount) {
  // The fields are 3, 2, 3, 2 and 2 characters wide with the amount behind them, so 87, 12, 996,
  // 1, 1 gives " 8712996 1 1   36.00". The place therefore starts at offset 10, which the last
  // test of this file relies on.
  return test_support::ResultLine("%3d%2d%3d%2d%2d%s", points, right, key, player, place, amount);
}

const test_support::PageHeadingText WITH_POINTS{"REGULAR GAME RESULTS", 29, 47, 37,
                                                "  POINTS  RIGHT  DIFF   RECEIVE"};
// The column 0 leaves out "TIE BREAKERS". Without the eight characters of "  POINTS" the headings
// that remain move eight columns to the left, and so do the figures below them.
const test_support::PageHeadingText WITHOUT_POINTS{"REGULAR GAME RESULTS", 29, 0, 37,
                                                   "  RIGHT  DIFF   RECEIVE"};

// Three ranked players, one of them deleted since; BROWN and the player with no last name did
// not play. The week has twelve games, its sixth slot empty: the last game in use counts.
struct RegularGameFixture : test_support::RankedListFixture {
  // The limit of 14 games differs on purpose from the 12 scheduled, and slot 6 stays empty. 33
  // right picks give 91.7% only over 3 x 12; over 14 games they would give 78.6%, over the 11
  // filled slots 100%.
  RegularGameFixture() {
    Copy(parameter::pointValuesInUse) = -1;
    Copy(parameter::maxGamesPerWeek) = 14;
    for (int game = 1; game <= 12; ++game) {
      if (game != 6) data.pool.Schedule[7][game][1] = game;
    }
    // One pick in the first game is enough to count as having played. Players 4 and 6 get none and
    // are listed as out, while 5 gets none either but is deleted.
    for (int player : {1, 2, 3}) Entry(player).picks[1] = {.points = 5, .team = 1};
    AddLine(RegularLine(87, 12, 996, 1, 1, "   36.00"));
    AddLine(RegularLine(80, 11, 999, 3, 2, "   24.00"));
    AddLine(RegularLine(80, 10, 0, 2, 3, "    0.00"));
  }

  // The count goes up before the line is stored, so lines are numbered from 1 and the count is the
  // number of the last one. Setting the count to 0 is enough to start a new list.
  void AddLine(const std::string& line) {
    data.weekResults.RegularResultLine[++data.weekResults.regularLineCount] = line;
  }

  // Hides the template of the base fixture, which is why the call below has to name
  // RankedListFixture.
  std::string Print(int linesPerPage = 60) {
    return RankedListFixture::Print(PrintRegularGameResults, ReportId::REPORT_REGULAR, "RG.RPT",
                                    linesPerPage);
  }
};

// The name is filled with dots to 19 characters and closed by ">", which puts that mark at column
// 37. The difference is 999 - 996 = 3.
const std::string SMITH = Columns({{13, " 1"},
                                   {18, "SMITH JQ...........>"},
                                   {40, " 87"},
                                   {48, "12"},
                                   {54, "  3"},
                                   {61, "   36.00"}});
// A stored key of 999 is a difference of 0, a key of 0 the largest, 999.
const std::string DELETED = Columns({{13, " 2"},
                                     {18, "*PLAYER # 3 DELETED>"},
                                     {40, " 80"},
                                     {48, "11"},
                                     {54, "  0"},
                                     {61, "   24.00"}});
const std::string DOE = Columns({{13, " 3"},
                                 {18, "DOE J..............>"},
                                 {40, " 80"},
                                 {48, "10"},
                                 {54, "999"},
                                 {61, "    0.00"}});
// The deleted player 5 did not play either, and is not listed.
const std::string BROWN_OUT = Columns({{18, "BROWN A............"}});
// A name of two characters gets no more than 16 dots.
const std::string NAMELESS_OUT = Columns({{18, " C................"}});
// 247 points, 33 right and a difference of 1002 over three players; 33 of 3 x 12 picks right.
const std::string AVERAGES =
    Columns({{28, "AVERAGES*>"}, {40, " 82*"}, {48, "11*"}, {54, "334*"}, {60, " 91.7%*"}});
// IN counts the ranked lines, with the deleted player 3 among them; OUT counts the two names
// listed without a place. No line end follows, as the form feed comes directly after this text.
const std::string COUNTS = Columns({{14, "PLAYER COUNT  IN 3  OUT 2 "}});

// The whole file is compared, so the leading blank, the empty line before the counts and the
// closing form feed are fixed too. Ranked players come first, then those who are out, then the
// averages.
TEST_F(RegularGameFixture, RankedLinesPlayersOutAveragesAndCounts) {
  EXPECT_EQ(Print(), " " + WITH_POINTS.Page(1) +
                         Lines({SMITH, DELETED, DOE, BROWN_OUT, NAMELESS_OUT, AVERAGES, ""}) +
                         COUNTS + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
  EXPECT_TRUE(printers.printed.empty());
}

// Weeks of 16 and 18 games: the largest points (1 to G all right) fill their three columns and the
// percentage is taken over every game of the week.
TEST_F(RegularGameFixture, SixteenAndEighteenGameWeeksFillTheirColumns) {
  // The stored keys are the same as in the fixture, so the average difference stays 1002 / 3 = 334
  // in both weeks.
  const struct {
    int games;
    std::string averages;
  } cases[] = {
      // 136 + 120 + 105 = 361 points, 16 + 15 + 14 = 45 of 48 picks right.
      {16, Columns({{28, "AVERAGES*>"}, {40, "120*"}, {48, "15*"}, {54, "334*"}, {60, " 93.8%*"}})},
      // 171 + 153 + 136 = 460 points, 18 + 17 + 16 = 51 of 54 picks right.
      {18, Columns({{28, "AVERAGES*>"}, {40, "153*"}, {48, "17*"}, {54, "334*"}, {60, " 94.4%*"}})},
  };
  for (const auto& week : cases) {
    SCOPED_TRACE(std::to_string(week.games) + " games");
    Copy(parameter::maxGamesPerWeek) = week.games;
    // Slots after the week's last game are set to 0 because the last game in use decides the
    // number of picks. The loop also fills slot 6, which the fixture left empty.
    for (int game = 1; game <= LAST_GAME; ++game)
      data.pool.Schedule[7][game][1] = game <= week.games ? game : 0;
    // With all G games right the points are 1 + 2 + ... + G = G(G + 1) / 2. The second player
    // misses the game worth G and the third also the one worth G - 1, so 16 games give 136, 120
    // and 105.
    const int points[] = {week.games * (week.games + 1) / 2, (week.games - 1) * week.games / 2,
                          (week.games - 2) * (week.games - 1) / 2};
    // Both weeks run in one fixture; without this the new lines would be added behind those
    // already there.
    data.weekResults.regularLineCount = 0;
    AddLine(RegularLine(points[0], week.games, 996, 1, 1, "   36.00"));
    AddLine(RegularLine(points[1], week.games - 1, 999, 3, 2, "   24.00"));
    AddLine(RegularLine(points[2], week.games - 2, 0, 2, 3, "    0.00"));
    // The numbers need no padding here, since in both weeks the points have three digits and the
    // right picks two.
    const auto line = [&](const char* place, const char* name, int index, const char* difference,
                          const char* amount) {
      return Columns({{13, place},
                      {18, name},
                      {40, std::to_string(points[index])},
                      {48, std::to_string(week.games - index)},
                      {54, difference},
                      {61, amount}});
    };
    EXPECT_EQ(Print(), " " + WITH_POINTS.Page(1) +
                           Lines({line(" 1", "SMITH JQ...........>", 0, "  3", "   36.00"),
                                  line(" 2", "*PLAYER # 3 DELETED>", 1, "  0", "   24.00"),
                                  line(" 3", "DOE J..............>", 2, "999", "    0.00"),
                                  BROWN_OUT, NAMELESS_OUT, week.averages, ""}) +
                           COUNTS + FORM_FEED);
  }
}

// The stored lines still carry their points; only the printing leaves them out. Each later figure
// stands eight columns further left, such as the right picks at 40 instead of 48, and the averages
// move with them.
TEST_F(RegularGameFixture, WithoutPointValuesNeitherPointsNorTieBreakersArePrinted) {
  Copy(parameter::pointValuesInUse) = 0;
  EXPECT_EQ(
      Print(),
      " " + WITHOUT_POINTS.Page(1) +
          Lines({Columns({{13, " 1"},
                          {18, "SMITH JQ...........>"},
                          {40, "12"},
                          {46, "  3"},
                          {53, "   36.00"}}),
                 Columns({{13, " 2"},
                          {18, "*PLAYER # 3 DELETED>"},
                          {40, "11"},
                          {46, "  0"},
                          {53, "   24.00"}}),
                 Columns({{13, " 3"},
                          {18, "DOE J..............>"},
                          {40, "10"},
                          {46, "999"},
                          {53, "    0.00"}}),
                 BROWN_OUT, NAMELESS_OUT,
                 Columns({{28, "AVERAGES*>"}, {40, "11*"}, {46, "334*"}, {52, " 91.7%*"}}), ""}) +
          COUNTS + FORM_FEED);
}

// With no ranked lines there is nothing to divide by: the averages print as 0 and the percentage
// as six blanks before its "*". Players 1 and 2 still have picks and so are not listed as out,
// which shows that the entries decide this and not the result lines.
TEST_F(RegularGameFixture, NoRankedLinesGiveZeroAveragesAndABlankPercentage) {
  data.weekResults.regularLineCount = 0;
  EXPECT_EQ(Print(), " " + WITH_POINTS.Page(1) +
                         Lines({BROWN_OUT, NAMELESS_OUT,
                                Columns({{28, "AVERAGES*>"},
                                         {40, "  0*"},
                                         {48, " 0*"},
                                         {54, "  0*"},
                                         {60, Blanks(6) + "*"}}),
                                ""}) +
                         Columns({{14, "PLAYER COUNT  IN 0  OUT 2 "}}) + FORM_FEED);
}

TEST_F(RegularGameFixture, AveragesDropTheFraction) {
  // 7 points over two players average 3; 5 right of 2 x 12 picks is 20.8%.
  data.weekResults.regularLineCount = 0;
  // The keys 990 and 995 are differences of 9 and 4, and 13 / 2 prints as 6. The right picks, 5 /
  // 2, print as 2.
  AddLine(RegularLine(4, 3, 990, 1, 1, "   36.00"));
  AddLine(RegularLine(3, 2, 995, 2, 2, "   24.00"));
  const std::vector<std::string> lines = test_support::PrintedLines(Print(), data.printer);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(
      lines[10],
      Columns({{28, "AVERAGES*>"}, {40, "  3*"}, {48, " 2*"}, {54, "  6*"}, {60, " 20.8%*"}}));
}

// Page 2 holds the last ranked player and the first one out, so both kinds of line share one line
// count. The averages and the counts stay on page 3 below the last name, although they go beyond
// the two lines a page holds for players.
TEST_F(RegularGameFixture, AFullPageRepeatsTheHeadingAlsoAmongThePlayersOut) {
  data.pool.PoolTexts[poolText::poolTitle] = "FRIDAY LEAGUE";
  const auto page = [](int number) {
    return Lines({"", Columns({{34, "FRIDAY LEAGUE"}})}) + WITH_POINTS.Page(number);
  };
  // The heading counts 8 lines with the title; a page of 11 keeps one line free, so it holds two.
  EXPECT_EQ(Print(11), " " + page(1) + Lines({SMITH, DELETED}) + FORM_FEED + page(2) +
                           Lines({DOE, BROWN_OUT}) + FORM_FEED + page(3) +
                           Lines({NAMELESS_OUT, AVERAGES, ""}) + COUNTS + FORM_FEED);
}

// Both keys wait before printing starts. The "x" is passed over and Esc is found after the heading
// but before the first player, so the page is still ended with a form feed.
TEST_F(RegularGameFixture, EscBeforeTheFirstLineEndsTheReportWithoutAverages) {
  terminal.Type("x\x1b");
  EXPECT_EQ(Print(), " " + WITH_POINTS.Page(1) + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
}

// With reportsToFile at 0 the report goes to the port, and the 81 lines make the legal codes part
// of its start. The page ends with the printer's own codes instead of the plain form feed.
TEST_F(RegularGameFixture, ToTheLaserJetOnLegalPaper) {
  UsePrinter(PRINTER_LASERJET);
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  ResultReportRequest request = Request(ReportId::REPORT_REGULAR, 81);
  EXPECT_EQ(PrintRegularGameResults(request), ReportOutcome::PRINTED);
  const PrinterSettings& codes = data.printer;
  const std::string printed = printers.printed["LPT1:"];
  const std::string start = codes.printerResetCodes + " " + codes.legalPageCodes +
                            codes.legalSpacingCodes + "\r\nPOOL 3 ";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  const std::string end = COUNTS + codes.pageEndCodes + codes.reportEndCodes;
  // The sizes are unsigned: if the output were shorter than the expected end, the subtraction
  // below would wrap round and substr would throw.
  ASSERT_GE(printed.size(), end.size());
  EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
  EXPECT_TRUE(files.files.empty());
}

using WholeRegularGameTest = test_support::WholeReportFixture;

TEST_P(WholeRegularGameTest, EveryRankedLineInStoredOrderWithinEightyColumns) {
  ResultReportRequest request = WholeRequest(ReportId::REPORT_REGULAR);
  EXPECT_EQ(PrintRegularGameResults(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("RG.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  const WeekResults& results = data.weekResults;
  // A data set without ranked lines would let the comparison of places at the end pass without
  // checking anything.
  ASSERT_GT(results.regularLineCount, 0);
  // PrintedNumber brings its own blanks, so three lines are searched for as "IN 3  OUT".
  EXPECT_NE(report.find("PLAYER COUNT  IN" + PrintedNumber(results.regularLineCount) + " OUT"),
            std::string::npos);
  EXPECT_NE(report.find("AVERAGES*>"), std::string::npos);
  // A ranked line has its place at columns 13-14 and the ">" after the name at column 37.
  std::vector<std::string> places;
  for (const std::string& line : test_support::PrintedLines(report, data.printer)) {
    // Offset 36 is column 37. The averages line has to be left out by its text, because
    // "AVERAGES*>" starts at column 28 and so has its ">" at column 37 too.
    if (line.size() > 37 && line[36] == '>' && line.find("AVERAGES") == std::string::npos) {
      places.push_back(line.substr(12, 2));
    }
  }
  // The loop below reads one place for each stored line, so the two numbers must agree before it
  // runs.
  ASSERT_EQ(places.size(), static_cast<std::size_t>(results.regularLineCount));
  for (int index = 1; index <= results.regularLineCount; ++index) {
    // Stored lines count from 1 and the collected places from 0. The two characters at offset 10
    // are the stored place, compared as text with its leading blank.
    EXPECT_EQ(places[index - 1], results.RegularResultLine[index].substr(10, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeRegularGameTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::regular_game_report_test
