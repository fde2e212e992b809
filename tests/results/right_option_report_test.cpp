// The games right option results: exact bytes of its lines, players out and pages.
#include "results/right_option_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ranked_list_fixture.h"

namespace talvora::right_option_report_test {
namespace {

using test_support::Columns;
using test_support::FORM_FEED;
using test_support::Lines;

// Right picks, points, 999 minus the difference, player number, place, amount received.
std::string RightLine(int right, int points, int key, int player, int place, const char* amount) {
  return test_support::ResultLine("%2d%3d%3d%2d%2d%s", right, points, key, player, place, amount);
}

// The points and "TIE BREAKERS" are printed whether or not the pool uses point values.
const test_support::PageHeadingText HEADING{"GAMES RIGHT OPTION RESULTS", 26, 46, 37,
                                            "  RIGHT  POINTS  DIFF   RECEIVE"};

// SMITH and the deleted player 3 are in the option. DOE played the regular game without the
// option, BROWN is not in the results file at all, and the player with no last name is in.
struct RightOptionFixture : test_support::RankedListFixture {
  RightOptionFixture() {
    Copy(parameter::pointValuesInUse) = 0;
    Copy(parameter::rightOptionInUse) = -1;
    for (int player : {1, 2, 3, 6}) {
      Entry(player).picks[1] = {.points = 0, .team = 2};
      Entry(player).inRightOption = player == 2 ? "N" : "Y";
    }
    AddLine(RightLine(12, 87, 996, 1, 1, "   16.00"));
    AddLine(RightLine(11, 80, 999, 3, 2, "    0.00"));
  }

  void AddLine(const std::string& line) {
    data.weekResults.RightResultLine[++data.weekResults.rightLineCount] = line;
  }

  std::string Print(int linesPerPage = 60) {
    return RankedListFixture::Print(PrintRightOptionResults, ReportId::REPORT_RIGHT_OPTION,
                                    "RS.RPT", linesPerPage);
  }
};

const std::string SMITH = Columns({{13, " 1"},
                                   {18, "SMITH JQ...........>"},
                                   {40, "12"},
                                   {47, " 87"},
                                   {54, "  3"},
                                   {61, "   16.00"}});
// A stored key of 999 is a difference of 0.
const std::string DELETED = Columns({{13, " 2"},
                                     {18, "*PLAYER # 3 DELETED>"},
                                     {40, "11"},
                                     {47, " 80"},
                                     {54, "  0"},
                                     {61, "    0.00"}});
const std::string DOE_OUT = Columns({{18, "DOE J.............."}});
const std::string BROWN_OUT = Columns({{18, "BROWN A............"}});
const std::string COUNTS = Columns({{14, "PLAYER COUNT  IN 2  OUT 2 "}});

TEST_F(RightOptionFixture, RankedLinesThePlayersOutAndTheCountWithoutAverages) {
  EXPECT_EQ(Print(), " " + HEADING.Page(1) + Lines({SMITH, DELETED, DOE_OUT, BROWN_OUT, ""}) +
                         COUNTS + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
}

TEST_F(RightOptionFixture, NoRankedLinesListOnlyThePlayersOut) {
  data.weekResults.rightLineCount = 0;
  EXPECT_EQ(Print(), " " + HEADING.Page(1) + Lines({DOE_OUT, BROWN_OUT, ""}) +
                         Columns({{14, "PLAYER COUNT  IN 0  OUT 2 "}}) + FORM_FEED);
}

TEST_F(RightOptionFixture, APageBreakInsideThePlayersOutRepeatsTheHeading) {
  // Six heading lines and no margin: a page of 8 holds the two ranked lines.
  EXPECT_EQ(Print(8), " " + HEADING.Page(1) + Lines({SMITH, DELETED}) + FORM_FEED +
                          HEADING.Page(2) + Lines({DOE_OUT, BROWN_OUT, ""}) + COUNTS + FORM_FEED);
}

TEST_F(RightOptionFixture, EscBeforeTheFirstLineEndsTheReport) {
  terminal.Type("\x1b");
  EXPECT_EQ(Print(), " " + HEADING.Page(1) + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
}

using WholeRightOptionTest = test_support::WholeReportFixture;

TEST_P(WholeRightOptionTest, EveryRankedLineInStoredOrderWithinEightyColumns) {
  if (test_support::IsMaximal(GetParam().set)) {
    test_support::FillMaximalOptionLines(data.weekResults);
  }
  ResultReportRequest request = WholeRequest(ReportId::REPORT_RIGHT_OPTION);
  EXPECT_EQ(PrintRightOptionResults(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("RS.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  const WeekResults& results = data.weekResults;
  EXPECT_NE(report.find("PLAYER COUNT  IN" + PrintedNumber(results.rightLineCount) + " OUT"),
            std::string::npos);
  std::vector<std::string> places;
  for (const std::string& line : test_support::PrintedLines(report, data.printer)) {
    if (line.size() > 37 && line[36] == '>') places.push_back(line.substr(12, 2));
  }
  ASSERT_EQ(places.size(), static_cast<std::size_t>(results.rightLineCount));
  for (int index = 1; index <= results.rightLineCount; ++index) {
    EXPECT_EQ(places[index - 1], results.RightResultLine[index].substr(10, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeRightOptionTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::right_option_report_test
