// The individual player results: exact bytes of a page, who gets one, placements, limits and Esc.
#include "results/individual_results_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "result_report_fixture.h"

namespace talvora {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::Lines;

// Runs the individual results report on small hand-built data and compares what it writes with
// expected text. The fixture fills a pool and its week results, each test adds result lines and
// options, and Print sends a request through the report and hands back the file's contents.
// Placements and TopLineCounts then reduce a page to the part a test is about. Options, lines and
// messages must be set before Print, because the request is built and run inside it. The last
// tests cover a laser printer and whole data sets.
const std::string FORM_FEED = "\f";
// The initials and last name take 8 characters, 11 dots fill the column to 19 and the arrow ends
// it.
const std::string SMITH = "SMITH JA...........>";
const std::string LOW = "LOW L..............>";
const std::string NOT_PLAYED = "      You Chose Not to Play.";
const std::string PLACED_ABOVE = "      Congratulations You Placed Above.";

// A regular game line as the results file stores it: points, right, 999 minus the difference,
// player number, place and the amount received.
std::string RegularLine(int player, int place, const std::string& key = "990",
                        const std::string& amount = "") {
  char line[32];
  // The fields are three characters of points, two of right, three of key, two of player and two
  // of place, so the player is in columns 9 and 10. Points are 100 minus the place to keep the
  // list in falling order. RegularLine(1, 1, "995") gives " 9912995 1 1", a difference of 999 -
  // 995 = 4.
  std::snprintf(line, sizeof line, "%3d%2d%s%2d%2d", 100 - place, 12, key.c_str(), player, place);
  return line + amount;
}

// Five players cover the cases that decide about a page: 1 and 5 are ordinary, 2 is deleted, 3 is
// marked for a page and 4 is in use but unmarked. No result lines exist yet, so each test decides
// who played.
struct IndividualFixture : test_support::ResultReportFixture {
  IndividualFixture() {
    data.pool.PoolParameters[parameter::poolNumber] = 3;
    data.weekResults.resultsWeek = 5;
    PlayerRecord& smith = Player(1, "SMITH", "JOHN", "A");
    smith.addressLine1 = FitToWidth("12 ELM STREET", PlayerRecord::ADDRESS_LINE_WIDTH);
    smith.addressLine2 = FitToWidth("SPRINGFIELD", PlayerRecord::ADDRESS_LINE_WIDTH);
    smith.addressLine3 = FitToWidth("IL 62701", PlayerRecord::ADDRESS_LINE_WIDTH);
    smith.weekPrepaidThru = 8;
    // The name is filled in first and the status blanked afterwards, so a report that ignored the
    // status would print GONE.
    Player(2, "GONE", "GARY", " ").status = " ";
    // Marked for a page every week; he did not play.
    Player(3, "DOE", "JANE", " ").printIndividual = -1;
    // Neither played nor marked.
    Player(4, "BROWN", "BOB", " ");
    Player(5, "LOW", "LARRY", " ");
  }

  // Overwrites the status and name of one pool record and returns a reference to it, so that the
  // caller can add an address or change the status in place.
  PlayerRecord& Player(int number, const std::string& last, const std::string& first,
                       const std::string& middle) {
    PlayerRecord& player = data.pool.Players[number];
    player.status = "A";
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = middle;
    return player;
  }

  // The option switches are set in the copy of the parameters held with the week's results, not in
  // the pool's own parameters.
  std::int32_t& Copy(int index) { return data.weekResults.parameterCopy[index]; }

  // The count is raised before the line is stored, so lines start at index 1, index 0 stays unused
  // and the count is also the index of the last line. A list takes at most LAST_RESULT_LINE lines.
  static void Add(std::array<std::string, LAST_RESULT_LINE + 1>& list, std::int16_t& count,
                  const std::string& line) {
    list[static_cast<std::size_t>(++count)] = line;
  }
  void AddRegular(const std::string& line) {
    Add(data.weekResults.RegularResultLine, data.weekResults.regularLineCount, line);
  }
  void AddRight(const std::string& line) {
    Add(data.weekResults.RightResultLine, data.weekResults.rightLineCount, line);
  }
  void AddMondayTie(const std::string& line) {
    Add(data.weekResults.MondayTieResultLine, data.weekResults.mondayTieLineCount, line);
  }
  void AddYtd(const std::string& line) {
    Add(data.weekResults.YtdStandingLine, data.weekResults.ytdLineCount, line);
  }

  // The stored value for true is -1. The Monday night section has two switches here, one for the
  // tie option and one for its Monday night kind.
  void UseEveryOption() {
    Copy(parameter::pointValuesInUse) = -1;
    Copy(parameter::rightOptionInUse) = -1;
    Copy(parameter::mondayTieOptionInUse) = -1;
    Copy(parameter::optionIsMondayNight) = -1;
    Copy(parameter::ytdStandingsInUse) = -1;
  }

  // Returns the bytes of the report file and leaves the result of the run in outcome, where a test
  // can check it afterwards.
  std::string Print(int first, int last, int linesPerPage = 60) {
    ResultReportRequest request = Request(ReportId::REPORT_INDIVIDUAL, linesPerPage);
    request.individualFirstPlayer = static_cast<std::int16_t>(first);
    request.individualLastPlayer = static_cast<std::int16_t>(last);
    request.individualMessage = message;
    outcome = PrintIndividualResults(request);
    return ReportFile("INDIV.RPT");
  }

  std::vector<std::string> PrintedLines(int first, int last, int linesPerPage = 60) {
    return test_support::PrintedLines(Print(first, last, linesPerPage), data.printer);
  }

  std::array<std::string, 4> message{};
  // Starts as CANCELLED, so a test that expects PRINTED cannot pass on the initial value.
  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// The line under each "YOUR PLACEMENT:", section by section.
std::vector<std::string> Placements(const std::vector<std::string>& lines) {
  std::vector<std::string> placements;
  // The bound leaves out the last line, because the line after a match is read.
  for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
    if (lines[index] == "  YOUR PLACEMENT:") placements.push_back(lines[index + 1]);
  }
  return placements;
}

// The number of top lines of each section: those between the empty line under the column
// headings and the placement.
std::vector<int> TopLineCounts(const std::vector<std::string>& lines) {
  std::vector<int> counts;
  int headings = 0;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    if (lines[index].starts_with("    PLACE")) headings = static_cast<int>(index);
    if (lines[index] == "  YOUR PLACEMENT:")
      counts.push_back(static_cast<int>(index) - headings - 2);
  }
  return counts;
}

// Without options or point values a letter page lists 42 regular lines, the missing ones blank.
TEST_F(IndividualFixture, APageOfAPlayerWhoPlacedAbove) {
  // The key 995 prints as a difference of 4. The key "  0" on the next line stands for 999, the
  // largest difference, which prints as blanks.
  AddRegular(RegularLine(1, 1, "995", "  $25.00"));
  AddRegular(RegularLine(5, 2, "  0"));
  AddRegular(RegularLine(2, 3));
  // The empty second and fourth messages take no line, so THANK YOU is expected directly below PAY
  // BY FRIDAY.
  message = {"PAY BY FRIDAY", "", "THANK YOU", ""};
  std::string expected = Lines(
      {" ", Columns({{10, "JOHN A SMITH"}, {58, "PLAYER 1 "}, {69, "POOL 3 "}}),
       Columns({{10, "12 ELM STREET            "}, {69, "WEEK 5 "}}),
       Columns({{10, "SPRINGFIELD              "}, {69, "10-31-27"}}),
       Columns({{10, "IL 62701                 "}}), "", Columns({{58, "PREPAID THRU WEEK 8 "}}),
       "", "", Columns({{1, "** REGULAR GAME **"}, {33, "* TOP FINISHERS *"}}),
       Columns({{21, " 3 PLAYED"}}), Columns({{5, "PLACE"}, {30, "RIGHT  DIFF   RECEIVE"}}), "",
       Columns({{6, " 1"}, {10, SMITH}, {30, " 12      4      $25.00"}}),
       // The largest difference is left blank.
       Columns({{6, " 2"}, {10, LOW}, {30, " 12" + Blanks(11)}}),
       // A deleted player keeps his place, not his name.
       Columns({{6, " 3"}, {30, " 12      9    "}})});
  // Three places are filled, so 39 blank lines complete the 42. Each is 43 blanks wide, as long as
  // a result line without an amount.
  for (int line = 4; line <= 42; ++line) expected += Blanks(43) + "\r\n";
  expected += Lines({"  YOUR PLACEMENT:", PLACED_ABOVE, "", Columns({{10, "PAY BY FRIDAY"}}),
                     Columns({{10, "THANK YOU"}})}) +
              FORM_FEED;
  EXPECT_EQ(Print(1, 1), expected);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
}

// Player 2 has a result line but is deleted, and player 4 is in use but has neither a line nor a
// mark, so both go without a page. That leaves pages for 1, 3 and 5.
TEST_F(IndividualFixture, OnlyPlayersInUseWhoPlayedOrAreMarkedGetAPage) {
  AddRegular(RegularLine(1, 1));
  AddRegular(RegularLine(2, 2));
  AddRegular(RegularLine(5, 3));
  const std::string report = Print(1, 99);
  EXPECT_NE(report.find("PLAYER 1 "), std::string::npos);
  EXPECT_EQ(report.find("PLAYER 2 "), std::string::npos);
  EXPECT_NE(report.find("PLAYER 3 "), std::string::npos);
  EXPECT_EQ(report.find("PLAYER 4 "), std::string::npos);
  EXPECT_NE(report.find("PLAYER 5 "), std::string::npos);
  // Each page ends with its own page end, and the report with the report end alone.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 3);
  EXPECT_EQ(report.back(), '\f');
}

TEST_F(IndividualFixture, TheRangeIsKeptAndDemonstrationModePrintsPlayersOneToThree) {
  for (int player = 1; player <= 5; ++player) AddRegular(RegularLine(player, player));
  const std::string range = Print(4, 5);
  EXPECT_EQ(range.find("PLAYER 1 "), std::string::npos);
  EXPECT_NE(range.find("PLAYER 5 "), std::string::npos);
  // Demonstration mode replaces the requested range 4 to 5 with 1 to 3. Player 2 is not checked
  // because he is deleted and gets no page in either case.
  data.handOff.demoMode = true;
  const std::string demonstration = Print(4, 5);
  EXPECT_NE(demonstration.find("PLAYER 1 "), std::string::npos);
  EXPECT_NE(demonstration.find("PLAYER 3 "), std::string::npos);
  EXPECT_EQ(demonstration.find("PLAYER 5 "), std::string::npos);
}

// Every option with point values: the top lines of each list and each kind of placement.
struct EverySectionFixture : IndividualFixture {
  // Each list gets eight lines, one more than the longest section shows on a letter page (6, 4, 4
  // and 7 lines). Place 8 therefore falls below the top lines in all four.
  EverySectionFixture() {
    UseEveryOption();
    Copy(parameter::potOfGoldDeductionPercent) = 10;
    // Player 1 places first everywhere; player 5 is below the top lines of each list.
    for (int place = 1; place <= 8; ++place) {
      // Places 2 to 7 go to the deleted player 2, so his blank name also appears among the top
      // lines.
      const int player = place == 1 ? 1 : place == 8 ? 5 : 2;
      AddRegular(RegularLine(player, place, "990", "  $30.00"));
      // The first eight characters hold the list's own fields: right 9, points 105 and key 990.
      // What follows from RegularLine's ninth character is the player and place, which sit in the
      // same columns in these three lists.
      AddRight(" 9105990" + RegularLine(player, place).substr(8) + "  $12.00");
      // Here the difference leads: 998 prints as 1, followed by points 105 and right 9.
      AddMondayTie("998105 9" + RegularLine(player, place).substr(8) + "   $8.00");
      char standing[32];
      // A standing has its own order: points, right, player, wrong, weeks, place and pot of gold.
      // The percentage is not stored but worked out, 60 right of 60 + 20 games being 75.0%.
      std::snprintf(standing, sizeof standing, " 812 60%2d 20 9%2d       $123.45", player, place);
      AddYtd(standing);
    }
  }
};

TEST_F(EverySectionFixture, TheSectionsTheirHeadingsAndAPlayerBelowTheTopLines) {
  const std::vector<std::string> lines = PrintedLines(5, 5);
  const std::vector<std::string> expectedInOrder = {
      Columns({{1, "** REGULAR GAME **"}, {33, "* TOP FINISHERS *"}}),
      Columns({{21, " 8 PLAYED"}, {38, "TIE BREAKERS"}}),
      Columns({{5, "PLACE"}, {30, "POINTS  RIGHT  DIFF   RECEIVE"}}),
      Columns({{6, " 1"}, {10, SMITH}, {30, "  99     12      9      $30.00"}}),
      // A deleted player among the top lines: his place, a blank name.
      Columns({{6, " 2"}, {30, "  98     12      9      $30.00"}}),
      "  YOUR PLACEMENT:",
      // The own line stops before the amount received.
      Columns({{6, " 8"}, {10, LOW}, {30, "  92     12      9"}}),
      "",
      Columns({{1, "** GAMES RIGHT OPTION **"}, {33, "* TOP FINISHERS *"}}),
      Columns({{21, " 8 PLAYED"}, {37, "TIE BREAKERS"}}),
      Columns({{5, "PLACE"}, {30, "RIGHT  POINTS   DIFF  RECEIVE"}}),
      Columns({{6, " 1"}, {10, SMITH}, {31, " 9     105"}, {46, "  9     $12.00"}}),
      "  YOUR PLACEMENT:",
      Columns({{6, " 8"}, {10, LOW}, {31, " 9     105"}, {46, "  9"}}),
      "",
      Columns({{1, "** MONDAY NIGHT OPTION **"}, {33, "* TOP FINISHERS *"}}),
      Columns({{21, " 8 PLAYED"}, {37, "TIE BREAKERS"}}),
      Columns({{5, "PLACE"}, {31, "DIFF  POINTS  RIGHT  RECEIVE"}}),
      Columns({{6, " 1"}, {10, SMITH}, {31, "  1    105      9       $8.00"}}),
      "  YOUR PLACEMENT:",
      Columns({{6, " 8"}, {10, LOW}, {31, "  1    105      9"}}),
      "",
      Columns({{1, "** YTD STANDINGS **"}, {33, "* TOP PLACES *"}}),
      "",
      Columns({{5, "PLACE"}, {30, "POINTS  RIGHT WRONG    %    WKS   POT OF GOLD"}}),
      Columns({{6, " 1"}, {10, SMITH}, {30, "  812     60    20   75.0%   9        $123.45"}}),
      "  YOUR PLACEMENT:",
      // Without the blank and the pot of gold text.
      Columns({{6, " 8"}, {10, LOW}, {30, "  812     60    20   75.0%   9"}}),
  };
  auto from = lines.begin();
  for (const std::string& line : expectedInOrder) {
    // Each search starts where the last one ended, which proves the order as well as the presence.
    // Lines between two expected ones, such as places 3 to 6, are passed over.
    from = std::find(from, lines.end(), line);
    // ASSERT stops at the first missing line. With the position at the end, each later search
    // would fail too and hide the real cause.
    ASSERT_NE(from, lines.end()) << "missing or out of order: " << line;
  }
}

TEST_F(EverySectionFixture, APlayerAmongTheTopLinesIsToldSoInEverySection) {
  EXPECT_EQ(Placements(PrintedLines(1, 1)), (std::vector<std::string>(4, PLACED_ABOVE)));
}

// Player 3 is in none of the lists. The three weekly sections say that he did not play, while the
// standings leave the line under the placement empty.
TEST_F(EverySectionFixture, AMarkedPlayerWhoDidNotPlayIsToldSoAndHasNoStanding) {
  EXPECT_EQ(Placements(PrintedLines(3, 3)),
            (std::vector<std::string>{NOT_PLAYED, NOT_PLAYED, NOT_PLAYED, ""}));
}

TEST_F(EverySectionFixture, AMarkedPlayerWithAStandingButNoPlayThisWeekGetsHisOwnStandingLine) {
  // This reads as 100 points, 10 right, player 3, 90 wrong, 2 weeks and place 9. It is the ninth
  // standing and only seven are shown, so he gets his own line, with 10 of 100 games giving 10.0%.
  AddYtd(" 100 10 3 90 2 9       $0.00");
  const std::vector<std::string> placements = Placements(PrintedLines(3, 3));
  ASSERT_EQ(placements.size(), 4u);
  EXPECT_EQ(
      placements[3],
      Columns({{6, " 9"}, {10, "DOE J..............>"}, {30, "  100     10    90   10.0%   2"}}));
}

TEST_F(IndividualFixture, ThePlayerOnTheLastLineOfAFullListIsFound) {
  for (int place = 1; place <= LAST_RESULT_LINE - 1; ++place) AddRegular(RegularLine(2, place));
  // Player 5 fills index LAST_RESULT_LINE. A search that ended one line early would report that he
  // did not play.
  AddRegular(RegularLine(5, 99));
  const std::vector<std::string> placements = Placements(PrintedLines(5, 5));
  EXPECT_EQ(placements,
            (std::vector<std::string>{Columns({{6, "99"}, {10, LOW}, {30, " 12      9"}})}));
}

// The expected numbers stand in the order of the printed sections, one for each, so a case without
// options has a single number.
struct TopLinesCase {
  const char* name;
  bool everyOption;
  int linesPerPage;
  std::vector<int> topLines;
};

// GoogleTest calls this to show the parameter, so a failure names the case instead of dumping the
// bytes of the struct.
void PrintTo(const TopLinesCase& topLinesCase, std::ostream* out) { *out << topLinesCase.name; }

class TopLinesTest : public IndividualFixture,
                     public ::testing::WithParamInterface<TopLinesCase> {};

// The lists hold a single line each; the page still takes the paper's number of lines.
TEST_P(TopLinesTest, EveryListTakesItsNumberOfLinesWhateverItHolds) {
  // Must come before printing. Without it only the regular section appears, and it takes all the
  // lines that the four sections would share.
  if (GetParam().everyOption) UseEveryOption();
  AddRegular(RegularLine(1, 1));
  AddRight(" 9105990 1 1");
  AddMondayTie("998105 9 1 1");
  AddYtd(" 812 60 1 20 9 1");
  EXPECT_EQ(TopLineCounts(PrintedLines(1, 1, GetParam().linesPerPage)), GetParam().topLines);
}

// 60 and 62 lines select the letter layout, 81 and 281 the legal one. Only the layout decides the
// counts, not the page length itself. The case name becomes part of the test name, so it may hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    LetterAndLegal, TopLinesTest,
    ::testing::Values(TopLinesCase{"EveryOptionOnLetter", true, 60, {6, 4, 4, 7}},
                      TopLinesCase{"EveryOptionOnLegal", true, 81, {13, 6, 6, 16}},
                      TopLinesCase{"NoOptionOnLetter", false, 62, {42}},
                      TopLinesCase{"NoOptionOnLegal", false, 281, {62}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(IndividualFixture, ASectionIsPrintedOnlyForAnOptionThatIsExactlyTrue) {
  AddRegular(RegularLine(1, 1));
  // A value of 1 is not zero but is not the stored true either. If it counted, a third placement
  // would appear between the two expected ones.
  Copy(parameter::rightOptionInUse) = 1;
  Copy(parameter::ytdStandingsInUse) = -1;
  AddYtd(" 812 60 1 20 9 1");
  EXPECT_EQ(Placements(PrintedLines(1, 1)), (std::vector<std::string>{PLACED_ABOVE, PLACED_ABOVE}));
}

TEST_F(IndividualFixture, WithoutMessagesThePageEndsWithItsBlankLine) {
  AddRegular(RegularLine(1, 1));
  const std::string report = Print(1, 1);
  const std::string end = PLACED_ABOVE + "\r\n\r\n" + FORM_FEED;
  // Guards the subtraction below: with a report shorter than the expected end, the unsigned
  // difference would wrap round and substr would throw.
  ASSERT_GE(report.size(), end.size());
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

TEST_F(IndividualFixture, EscEndsTheReportAfterThePageItInterrupts) {
  AddRegular(RegularLine(1, 1));
  AddRegular(RegularLine(5, 2));
  // The key is waiting before the report starts, so it is met during the first page. That page is
  // still completed with its page end, and player 3, who would be next, is not printed.
  terminal.Type("\x1b");
  const std::string report = Print(1, 5);
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
  EXPECT_NE(report.find("PLAYER 1 "), std::string::npos);
  EXPECT_EQ(report.find("PLAYER 3 "), std::string::npos);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 1);
  EXPECT_EQ(report.back(), '\f');
}

TEST_F(IndividualFixture, ToALegalLaserPrinterEachPageEndsWithThePageEject) {
  UsePrinter(PRINTER_LASERJET);
  // With this switch at 0 the report goes to the printer port instead of a file, which the last
  // check confirms by finding no files.
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  AddRegular(RegularLine(1, 1));
  AddRegular(RegularLine(5, 2));
  ResultReportRequest request = Request(ReportId::REPORT_INDIVIDUAL, 81);
  EXPECT_EQ(PrintIndividualResults(request), ReportOutcome::PRINTED);
  const PrinterSettings& codes = data.printer;
  const std::string printed = printers.printed["LPT1:"];
  const std::string start =
      codes.printerResetCodes + " " + codes.legalPageCodes + codes.legalSpacingCodes + "\r\n";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  // The reset and layout codes come only once, at the start of the report. A later page opens with
  // an empty line right after the page end. The blank middle initial leaves one blank, not two,
  // between the names.
  const std::string secondPage = codes.pageEndCodes + "\r\n" +
                                 Columns({{10, "LARRY LOW"}, {58, "PLAYER 5 "}, {69, "POOL 3 "}});
  EXPECT_NE(printed.find(secondPage), std::string::npos);
  // After the last page's closing blank line the page end comes first and the report end follows
  // it directly, with no line end between them.
  const std::string end = "\r\n\r\n" + codes.pageEndCodes + codes.reportEndCodes;
  EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
  EXPECT_TRUE(files.files.empty());
}

using WholeIndividualTest = test_support::WholeReportFixture;

TEST_P(WholeIndividualTest, EveryPageWithinEightyColumns) {
  ResultReportRequest request = WholeRequest(ReportId::REPORT_INDIVIDUAL);
  // Messages start in column 10, so 60 characters reach column 69 and stay within the 80. The two
  // empty ones between check that the last message is still accepted.
  request.individualMessage = {std::string(60, 'M'), "", "", "LAST LINE"};
  EXPECT_EQ(PrintIndividualResults(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("INDIV.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  int pages = 0;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    const PlayerRecord& record = data.pool.Players[player];
    // Works out the expected pages from the data, independently of the report. The range starts at
    // index 1 because index 0 is unused, and columns 9 and 10 of a regular line hold the player
    // number.
    const bool played = std::any_of(
        data.weekResults.RegularResultLine.begin() + 1,
        data.weekResults.RegularResultLine.begin() + 1 + data.weekResults.regularLineCount,
        [&](const std::string& line) { return ResultLineNumber(line, 9, 10) == player; });
    if (record.InUse() && (played || record.printIndividual != 0)) ++pages;
  }
  // Without this check a data set with no pages would pass by comparing zero with zero.
  EXPECT_GT(pages, 0);
  const std::string& pageEnd = data.printer.pageEndCodes;
  int pageEnds = 0;
  // The page end can be several bytes long, so it is searched for as a whole and the search goes
  // on behind each match. The codes must hold at least one byte for the search to advance.
  for (std::size_t at = report.find(pageEnd); at != std::string::npos;
       at = report.find(pageEnd, at + pageEnd.size())) {
    ++pageEnds;
  }
  EXPECT_EQ(pageEnds, pages);
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeIndividualTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora
