// The Monday night and tie breaker option results: both titles, with and without point values.
#include "results/monday_tie_option_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ranked_list_fixture.h"
#include "report/report_fields.h"

namespace talvora::monday_tie_option_report_test {
namespace {

using test_support::Columns;
using test_support::FORM_FEED;
using test_support::Lines;

// 999 minus the difference, points, right picks, player number, place, amount received.
std::string MondayTieLine(int key, int points, int right, int player, int place,
                          const char* amount) {
  // Fixed widths of 3, 3, 2, 2 and 2, then the amount. Key 999, 87 points, 12 right, player 1,
  // place 1 and 10.00 give "999 8712 1 1   10.00", so the place starts at offset 10, where the
  // whole-report test reads it.
  return test_support::ResultLine("%3d%3d%2d%2d%2d%s", key, points, right, player, place, amount);
}

// SMITH and the deleted player 3 are in the option; DOE played without it, BROWN is not in the
// results file, the player with no last name is in.
struct MondayTieOptionFixture : test_support::RankedListFixture {
  // Sets up two ranked lines and two players out. The tests choose the option's name and the use
  // of point values themselves before they call Print.
  MondayTieOptionFixture() {
    Copy(parameter::mondayTieOptionInUse) = -1;
    // A pick in game 1 makes these four count as having played. Player 6 is in the option but has
    // no ranked line and no last name: he is neither listed nor counted, which keeps both counts
    // at 2.
    for (int player : {1, 2, 3, 6}) {
      Entry(player).picks[1] = {.points = 3, .team = 1};
      Entry(player).inMondayTieOption = player == 2 ? "N" : "Y";
    }
    // A stored key of 999 is a difference of 0, a key of 0 the largest, 999.
    AddLine(MondayTieLine(999, 87, 12, 1, 1, "   10.00"));
    // Player 3 is deleted, yet keeps his place: the line shows his number instead of a name, and
    // his difference prints as 999 - 0 = 999.
    AddLine(MondayTieLine(0, 80, 11, 3, 2, "    0.00"));
  }

  // The count goes up before the line is stored, so the lines start at index 1 and the count is
  // also the index of the last one.
  void AddLine(const std::string& line) {
    data.weekResults.MondayTieResultLine[++data.weekResults.mondayTieLineCount] = line;
  }

  // The base class does the printing and sets outcome. The qualifier is needed because this method
  // hides the base class's Print.
  std::string Print(int linesPerPage = 60) {
    return RankedListFixture::Print(PrintMondayTieOptionResults, ReportId::REPORT_MONDAY_TIE,
                                    "MS.RPT", linesPerPage);
  }
};

// A player out has no place in front and no '>' behind the dots. His line ends in column 36, one
// short of a ranked line's name column.
const std::string DOE_OUT = Columns({{18, "DOE J.............."}});
const std::string BROWN_OUT = Columns({{18, "BROWN A............"}});
// IN counts the ranked lines, OUT the players listed below them.
const std::string COUNTS = Columns({{14, "PLAYER COUNT  IN 2  OUT 2 "}});

struct MondayTieCase {
  const char* name;
  // -1 for the Monday night title, 0 for the tie breaker title; the columns stay the same.
  std::int32_t optionIsMondayNight;
  // -1 prints the points column, 0 leaves it out and closes up the columns after it.
  std::int32_t pointValuesInUse;
  test_support::PageHeadingText heading;
  std::string smith;
  std::string deleted;
};

// The difference comes first; without point values the right picks follow its trailing blank
// after five more blanks.
const std::string SMITH_WITH_POINTS = Columns({{13, " 1"},
                                               {18, "SMITH JQ...........>"},
                                               {39, "  0"},
                                               {46, " 87"},
                                               {54, "12"},
                                               {61, "   10.00"}});
const std::string DELETED_WITH_POINTS = Columns({{13, " 2"},
                                                 {18, "*PLAYER # 3 DELETED>"},
                                                 {39, "999"},
                                                 {46, " 80"},
                                                 {54, "11"},
                                                 {61, "    0.00"}});
// Without points the right picks move from column 54 to 48 and the amount from 61 to 55, six
// columns to the left each. The stored line is unchanged; its points are just not printed.
const std::string SMITH_WITHOUT_POINTS =
    Columns({{13, " 1"}, {18, "SMITH JQ...........>"}, {39, "  0"}, {48, "12"}, {55, "   10.00"}});
const std::string DELETED_WITHOUT_POINTS =
    Columns({{13, " 2"}, {18, "*PLAYER # 3 DELETED>"}, {39, "999"}, {48, "11"}, {55, "    0.00"}});

// Both titles, with and without point values. The table has to stay below the line texts it
// copies, because constants in one source file are set up in the order they are written.
// MONDAY_HEADING takes the first entry, so the Monday night case with points must stay first.
const MondayTieCase CASES[] = {
    {"MondayNightWithPoints",
     -1,
     -1,
     {"MONDAY NIGHT OPTION RESULTS", 26, 45, 39, "DIFF  POINTS  RIGHT   RECEIVE"},
     SMITH_WITH_POINTS,
     DELETED_WITH_POINTS},
    {"TieBreakerWithPoints",
     0,
     -1,
     {"TIE BREAKER OPTION RESULTS", 26, 45, 39, "DIFF  POINTS  RIGHT   RECEIVE"},
     SMITH_WITH_POINTS,
     DELETED_WITH_POINTS},
    {"MondayNightWithoutPoints",
     -1,
     0,
     {"MONDAY NIGHT OPTION RESULTS", 26, 0, 39, "DIFF    RIGHT   RECEIVE"},
     SMITH_WITHOUT_POINTS,
     DELETED_WITHOUT_POINTS},
    {"TieBreakerWithoutPoints",
     0,
     0,
     {"TIE BREAKER OPTION RESULTS", 26, 0, 39, "DIFF    RIGHT   RECEIVE"},
     SMITH_WITHOUT_POINTS,
     DELETED_WITHOUT_POINTS},
};

class MondayTieOptionTest : public MondayTieOptionFixture,
                            public ::testing::WithParamInterface<MondayTieCase> {};

TEST_P(MondayTieOptionTest, TitleColumnsAndLinesFollowTheOptionAndThePointValues) {
  const MondayTieCase& c = GetParam();
  Copy(parameter::optionIsMondayNight) = c.optionIsMondayNight;
  Copy(parameter::pointValuesInUse) = c.pointValuesInUse;
  // The single blank comes from the printer reset and stands before page 1 alone. The order is
  // ranked lines, players out, a blank line, then the counts.
  EXPECT_EQ(Print(), " " + c.heading.Page(1) + Lines({c.smith, c.deleted, DOE_OUT, BROWN_OUT, ""}) +
                         COUNTS + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
}

INSTANTIATE_TEST_SUITE_P(Options, MondayTieOptionTest, ::testing::ValuesIn(CASES),
                         // Not named "info": the macro's own parameter has that name.
                         [](const ::testing::TestParamInfo<MondayTieCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

const test_support::PageHeadingText MONDAY_HEADING = CASES[0].heading;

TEST_F(MondayTieOptionFixture, NoRankedLinesListOnlyThePlayersOut) {
  Copy(parameter::optionIsMondayNight) = -1;
  Copy(parameter::pointValuesInUse) = -1;
  // The two lines are still stored; a count of 0 is enough to keep them out of the report.
  data.weekResults.mondayTieLineCount = 0;
  EXPECT_EQ(Print(), " " + MONDAY_HEADING.Page(1) + Lines({DOE_OUT, BROWN_OUT, ""}) +
                         Columns({{14, "PLAYER COUNT  IN 0  OUT 2 "}}) + FORM_FEED);
}

// No lines are held back at the foot of the page, so the four lines of the list take four pages.
// The closing blank line and the counts do not start a page of their own: they follow BROWN on
// page 4, past the seventh line.
TEST_F(MondayTieOptionFixture, APageWithoutMarginIsFilledToItsLastLine) {
  Copy(parameter::optionIsMondayNight) = -1;
  Copy(parameter::pointValuesInUse) = -1;
  // Six heading lines: a page of 7 holds one line.
  EXPECT_EQ(Print(7), " " + MONDAY_HEADING.Page(1) + Lines({SMITH_WITH_POINTS}) + FORM_FEED +
                          MONDAY_HEADING.Page(2) + Lines({DELETED_WITH_POINTS}) + FORM_FEED +
                          MONDAY_HEADING.Page(3) + Lines({DOE_OUT}) + FORM_FEED +
                          MONDAY_HEADING.Page(4) + Lines({BROWN_OUT, ""}) + COUNTS + FORM_FEED);
}

using WholeMondayTieOptionTest = test_support::WholeReportFixture;

TEST_P(WholeMondayTieOptionTest, EveryRankedLineInStoredOrderWithinEightyColumns) {
  // FillMaximalPool writes ranked lines for the regular game but none for the options, so they are
  // added here, before the report is printed.
  if (test_support::IsMaximal(GetParam().set)) {
    test_support::FillMaximalOptionLines(data.weekResults);
  }
  ResultReportRequest request = WholeRequest(ReportId::REPORT_MONDAY_TIE);
  EXPECT_EQ(PrintMondayTieOptionResults(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("MS.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  const WeekResults& results = data.weekResults;
  // A data set without ranked lines would make the comparison of places below an empty one.
  ASSERT_GT(results.mondayTieLineCount, 0);
  // The number brings its own blank on each side, which gives "IN 2  OUT" with two blanks.
  EXPECT_NE(report.find("PLAYER COUNT  IN" + PrintedNumber(results.mondayTieLineCount) + " OUT"),
            std::string::npos);
  EXPECT_NE(report.find(MondayTieOptionName(results.parameterCopy[parameter::optionIsMondayNight]) +
                        " RESULTS"),
            std::string::npos);
  std::vector<std::string> places;
  for (const std::string& line : test_support::PrintedLines(report, data.printer)) {
    // Index 36 is column 37, where a ranked line has its '>' and a line for a player out has
    // already ended. The place is in columns 13 and 14. The size is tested first, so that short
    // lines are not indexed past their end.
    if (line.size() > 37 && line[36] == '>') places.push_back(line.substr(12, 2));
  }
  ASSERT_EQ(places.size(), static_cast<std::size_t>(results.mondayTieLineCount));
  for (int index = 1; index <= results.mondayTieLineCount; ++index) {
    // The printed places are numbered from 0 and the stored lines from 1. The place follows the
    // key, points, right picks and player number: 3 + 3 + 2 + 2 = 10.
    EXPECT_EQ(places[index - 1], results.MondayTieResultLine[index].substr(10, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeMondayTieOptionTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::monday_tie_option_report_test
