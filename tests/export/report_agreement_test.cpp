// The export and the printed reports agree: each demonstration pool is printed through the
// result reports and exported, and every place, name, figure and amount the reports print is
// found the same in the files.
#include <gtest/gtest.h>

#include <sstream>

#include "export/export_text.h"
#include "export/ranked_list_csv.h"
#include "export/ranked_list_figures.h"
#include "export/standings_csv.h"
#include "export/week_page.h"
#include "export_test_support.h"
#include "report/report_name.h"
#include "results/monday_tie_option_report.h"
#include "results/monetary_recap_report.h"
#include "results/regular_game_report.h"
#include "results/right_option_report.h"
#include "results/ytd_standings_report.h"

namespace talvora::test_support {
namespace {

// Only blanks are cut, and blanks inside the text stay. The early return matters because an
// all-blank text gives npos, and substr from there would throw.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The name a report prints for the player a file names by number.
std::string ReportNameOf(const PoolDataBase& pool, const std::string& number) {
  // The number comes as the text of a CSV field, so stoi throws when the wrong column is passed. A
  // record no longer in use has no name to print, and the starred text made from its number is
  // expected instead.
  const PlayerRecord& player = pool.Players[static_cast<std::size_t>(std::stoi(number))];
  return player.InUse() ? ReportName(player)
                        : DeletedPlayerText(std::stoi(number), DeletedPlayerForm::STARRED_PLAYER);
}

// Holds the same demonstration pool twice: the fixture's data feeds the printed reports, while
// week is loaded separately from the shipped files and feeds the CSV files and the page. A test
// compares the two paths, so a value must never be copied from one side to set up the other.
struct ReportAgreementTest : ResultReportFixture, ::testing::WithParamInterface<int> {
  ExportedWeek week;
  std::string page;

  void SetUp() override {
    LoadDemonstration(data, GetParam());
    // These settings change the reporting side only; week keeps the pool as its files have it. The
    // reports must go to files because Printed reads them back from there, and the printer choice
    // fixes the columns the tests cut lines at.
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
    UsePrinter(PRINTER_OTHER);
    week = DemonstrationWeek(GetParam());
    // The page is built from week, so it has to come after the load.
    page = WeekPage(week);
  }

  std::vector<std::string> Printed(ReportOutcome (*print)(ResultReportRequest&), ReportId id,
                                   const std::string& file) {
    ResultReportRequest request = Request(id, 10000);
    // The heading test looks for this date on the page, so it is derived from the pool's own
    // results and not given as a fixed text.
    request.reportDateText = ReportDateText(data.weekResults, data.pool);
    // EXPECT and not ASSERT: a fatal assertion cannot be used in a function that returns a value.
    EXPECT_EQ(print(request), ReportOutcome::PRINTED);
    return PrintedLines(ReportFile(file), data.printer);
  }

  bool OnPage(const std::string& text) const { return page.find(text) != std::string::npos; }

  // The ranked lines of a list report against the rows of its file, in order; then the count of
  // players in and out against the page.
  void ExpectListAgrees(WeekList list, const std::vector<std::string>& report) {
    // A fatal assertion in here leaves only this method; the calling test carries on with its next
    // statement.
    const auto table = ParsedCsv(RankedListCsv(week, list));
    // Four columns are not figures: the three at the front, of which place and player number are
    // compared below, and the amount at the end. With eight columns there are four figures, in
    // columns 3 to 6, and the amount is in column 7.
    const std::size_t figures = table.at(0).size() - 4;
    std::size_t row = 1;
    for (const std::string& line : report) {
      // A ranked line is known by the '>' at index 36, right after the name's 19 characters from
      // index 17. The averages line is left out by its word, and the length is tested first so
      // that the index exists.
      if (line.size() < 37 || line[36] != '>' || line.find("AVERAGES") != std::string::npos)
        continue;
      SCOPED_TRACE(line);
      ASSERT_LT(row, table.size());
      const std::vector<std::string>& csv = table[row++];
      EXPECT_EQ(csv[0], Trimmed(line.substr(12, 2)));
      EXPECT_EQ(ReportNameOf(week.pool, csv[1]), WithoutDots(line.substr(17, 19)));
      const std::vector<std::string> words = Words(line.substr(37));
      // The amount is printed only for some players, so a line has one word more than the figures
      // or exactly as many. Without that extra word the file must say 0.00.
      ASSERT_TRUE(words.size() == figures || words.size() == figures + 1);
      for (std::size_t figure = 0; figure < figures; ++figure)
        EXPECT_EQ(csv[3 + figure], words[figure]);
      EXPECT_EQ(csv.back(), words.size() > figures ? words.back() : "0.00");
    }
    // Rows are taken in step with the printed lines, so ending at the table's size shows that the
    // file has no row the report lacks. The check for more than 1 keeps a report without ranked
    // lines from passing.
    EXPECT_EQ(row, table.size());
    EXPECT_EQ(row - 1, static_cast<std::size_t>(LineCountOf(week.results, list)));
    EXPECT_GT(row, 1u);

    // The players out follow the ranked lines, their names at column 18.
    std::vector<std::string> out;
    std::string counts;
    for (const std::string& line : report) {
      if (line.rfind(std::string(13, ' ') + "PLAYER COUNT  IN", 0) == 0) counts = line;
      // Index 17 is column 18 counted from one. The count line starts at index 13 and so is not
      // taken for a name.
      if (line.size() > 17 && line.find_first_not_of(' ') == 17 &&
          line.find('>') == std::string::npos) {
        out.push_back(WithoutDots(line.substr(17)));
      }
    }
    const std::vector<std::string> words = Words(counts);
    // Words 3 and 5 are the counts in and out. When no count line was found there are no words,
    // and the test stops here before indexing them.
    ASSERT_EQ(words.size(), 6u) << counts;
    EXPECT_TRUE(OnPage("Players in: " + words[3] + ", out: " + words[5] + "."));
    ASSERT_EQ(out.size(), static_cast<std::size_t>(std::stoi(words[5])));
    const std::vector<int> playersOut = PlayersOut(week.pool, week.results, list);
    ASSERT_EQ(playersOut.size(), out.size());
    for (std::size_t index = 0; index < out.size(); ++index) {
      // Both lists must have the same order, as they are compared index by index. The page writes
      // the name in its display form, escaped for HTML, so it is looked up separately.
      EXPECT_EQ(ReportName(week.pool.Players[static_cast<std::size_t>(playersOut[index])]),
                out[index]);
      EXPECT_TRUE(OnPage(HtmlEscaped(PlayerDisplayName(week.pool, playersOut[index]))));
    }
  }
};

TEST_P(ReportAgreementTest, TheHeadingHasTheReportsWeekAndDate) {
  const std::vector<std::string> report =
      Printed(PrintRegularGameResults, ReportId::REPORT_REGULAR, "RG.RPT");
  std::string week_;
  std::string date;
  // The date stands on the line below the heading, so the loop stops one line short of the end.
  for (std::size_t index = 0; index + 1 < report.size(); ++index) {
    if (report[index].find("REGULAR GAME RESULTS") != std::string::npos) {
      week_ = Words(report[index].substr(70)).at(1);
      date = Trimmed(report[index + 1]);
      break;
    }
  }
  // Still empty when the heading was not found.
  ASSERT_FALSE(date.empty());
  EXPECT_TRUE(OnPage("Week " + week_ + " &middot; " + date + "</p>"));
}

TEST_P(ReportAgreementTest, TheRegularGameAgreesWithItsReport) {
  const std::vector<std::string> report =
      Printed(PrintRegularGameResults, ReportId::REPORT_REGULAR, "RG.RPT");
  ExpectListAgrees(WeekList::REGULAR_GAME, report);

  std::string averages;
  for (const std::string& line : report) {
    if (line.find("AVERAGES*>") != std::string::npos) averages = line.substr(line.find('>') + 1);
  }
  std::vector<std::string> figures;
  std::istringstream stream(averages);
  // The averages are separated by asterisks, and pieces holding only blanks are dropped. With
  // point values the figures are points, right, difference and share right; without them the
  // points are missing and each later index is one lower.
  for (std::string figure; std::getline(stream, figure, '*');) {
    if (!Trimmed(figure).empty()) figures.push_back(Trimmed(figure));
  }
  const bool points = week.results.parameterCopy[parameter::pointValuesInUse] != 0;
  ASSERT_EQ(figures.size(), points ? 4u : 3u) << averages;
  std::string expected = "Averages: ";
  if (points) expected += figures[0] + " points, ";
  expected += figures[points ? 1 : 0] + " right, difference " + figures[points ? 2 : 1] + ", " +
              figures.back() + " of the games right.";
  EXPECT_TRUE(OnPage(expected)) << expected;
}

TEST_P(ReportAgreementTest, TheOptionsAgreeWithTheirReports) {
  if (WeekListInUse(week.results, WeekList::RIGHT_OPTION)) {
    SCOPED_TRACE("games right option");
    ExpectListAgrees(WeekList::RIGHT_OPTION,
                     Printed(PrintRightOptionResults, ReportId::REPORT_RIGHT_OPTION, "RS.RPT"));
  }
  // Required and not skipped, so each demonstration pool has to use this option, while the right
  // option may be unused.
  ASSERT_TRUE(WeekListInUse(week.results, WeekList::MONDAY_TIE_OPTION));
  SCOPED_TRACE("Monday night / tie breaker option");
  ExpectListAgrees(WeekList::MONDAY_TIE_OPTION,
                   Printed(PrintMondayTieOptionResults, ReportId::REPORT_MONDAY_TIE, "MS.RPT"));
}

// The narrow standings ("all other printers"): place, name, points, right, wrong, percentage,
// weeks and the total won of each line against the rows of standings.csv.
TEST_P(ReportAgreementTest, TheStandingsAgreeWithTheirReport) {
  const std::vector<std::string> report =
      Printed(PrintYtdStandings, ReportId::REPORT_YTD, "PG2.RPT");
  const auto table = ParsedCsv(StandingsCsv(week));
  const bool points = week.results.parameterCopy[parameter::pointValuesInUse] != 0;
  // Columns are found by header name, so their order in the file may change without touching this
  // test.
  const auto column = [&table](const std::string& name) { return ColumnNamed(table, name); };
  std::size_t row = 1;
  for (const std::string& line : report) {
    if (line.size() < 22 || line[21] != '>' || line.find("AVERAGES") != std::string::npos) continue;
    SCOPED_TRACE(line);
    ASSERT_LT(row, table.size());
    const std::vector<std::string>& csv = table[row++];
    EXPECT_EQ(csv[column("Place")], Trimmed(line.substr(0, 2)));
    EXPECT_EQ(ReportNameOf(week.pool, csv[column("Player")]), WithoutDots(line.substr(3, 18)));
    std::vector<std::string> words = Words(line.substr(22));
    // Without point values the report prints no points. The file's own value is put in front to
    // keep the later indexes the same, so the points comparison then has nothing printed to check.
    if (!points) words.insert(words.begin(), csv[column("Points")]);
    ASSERT_GE(words.size(), 5u);
    EXPECT_EQ(csv[column("Points")], words[0]);
    EXPECT_EQ(csv[column("Right")], words[1]);
    EXPECT_EQ(csv[column("Wrong")], words[2]);
    EXPECT_EQ(csv[column("Percent Right")] + "%", words[3]);
    EXPECT_EQ(csv[column("Weeks Played")], words[4]);
    // Five words are on every line. A last word beyond them counts as the amount won only if it
    // has a decimal point; otherwise the file must say 0.00.
    const bool won = words.size() > 5 && words.back().find('.') != std::string::npos;
    EXPECT_EQ(csv[column("Total Won")], won ? words.back() : "0.00");
  }
  EXPECT_EQ(row, table.size());
  EXPECT_GT(row, 1u);
}

// Each amount, count and percentage of the monetary distribution recap, section by section,
// against the lines of the page.
TEST_P(ReportAgreementTest, TheMoneyAgreesWithTheMonetaryRecap) {
  const std::vector<std::string> report =
      Printed(PrintMonetaryRecap, ReportId::REPORT_MONETARY, "MRECAP.RPT");
  std::string section;
  std::vector<std::string> expected;
  // The closing cell tag is part of the fragment, so an amount has to match to its last digit.
  const auto row = [](const std::string& label, const std::string& amount) {
    return label + "</td><td class=\"n\">" + amount + "</td>";
  };
  for (const std::string& line : report) {
    const std::string text = Trimmed(line);
    // A section heading is remembered because the line "Current Week POG Deduction" appears both
    // as an amount taken off and, under the pot of gold, as an amount added. The first of its two
    // branches below excludes that section, so their order matters.
    if (text.rfind("*  ", 0) == 0) {
      section = text;
      continue;
    }
    const std::vector<std::string> words = Words(text);
    if (words.empty() || text == "--------") continue;
    const bool potOfGold = section == "*  POT OF GOLD  *";
    if (text.rfind("Player Count IN", 0) == 0) {
      ASSERT_EQ(words.size(), 8u) << text;
      expected.push_back(
          row("Collected: " + words[3] + " players &times; $" + words[5], "$" + words[7]));
    } else if (text.rfind("OUT", 0) == 0) {
      // The players out are on the ranked lists' pages.
    } else if (text.rfind("Pool Processing Expenses", 0) == 0) {
      expected.push_back(
          row("Pool processing expenses (" + words[5] + "%, rounded)", "&minus;$" + words[4]));
    } else if (text.rfind("Current Week POG Deduction", 0) == 0 && !potOfGold) {
      expected.push_back(
          row("Pot of gold deduction (" + words[6] + "%, rounded)", "&minus;$" + words[5]));
    } else if (text.rfind("Amount to Distribute", 0) == 0) {
      expected.push_back(row("Amount to distribute", "$" + words[4]));
    } else if (words.size() == 2 && words[0] == "=") {
      expected.push_back(row("After expenses", "$" + words[1]));
    } else if (text.rfind("Prior YTD Pot of Gold", 0) == 0) {
      expected.push_back(row("Before this week", "$" + words[5]));
    } else if (text.rfind("Current Week POG Deduction", 0) == 0) {
      expected.push_back(row("This week's deduction", "+$" + words[5]));
    } else if (text.rfind("Current YTD Pot of Gold", 0) == 0) {
      expected.push_back(row("Pot of gold now", "$" + words[6]));
    } else if (words.size() == 5 && words[1] == "PLACE") {
      // Any place other than 1st or 2nd is taken as 3rd. Word 2 is the amount and word 3 the
      // percentage: 30.00 and 60 on a 1st line give "1st place (60%)" with "$30.00".
      const std::string place = words[0] == "1st" ? "1st" : words[0] == "2nd" ? "2nd" : "3rd";
      const std::string label =
          potOfGold ? place + " place at the end of the season" : place + " place";
      expected.push_back(row(label + " (" + words[3] + "%)", "$" + words[2]));
    } else if (section.empty() || line.find("WEEK") != std::string::npos ||
               line.find_first_not_of(' ') >= 60 || line.find("POOL") != std::string::npos) {
      // The heading: the pool's title, its number, the week and the date.
    } else {
      // An unknown line fails, so that a line added to the recap cannot go uncompared.
      ADD_FAILURE() << "a line of the recap the test does not know: " << line;
    }
  }
  EXPECT_GE(expected.size(), 4u);
  // Each fragment may stand anywhere on the page; order and section are not checked.
  for (const std::string& fragment : expected) EXPECT_TRUE(OnPage(fragment)) << fragment;
}

// The parameter is the demonstration's number, used for both loads, and also names the test, as in
// Demo1.
INSTANTIATE_TEST_SUITE_P(DemonstrationPools, ReportAgreementTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Demo" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace talvora::test_support
