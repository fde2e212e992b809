// The next week's input control document: exact bytes of its heading, its two lines a player, the
// name order, the option columns of the pool as it stands, page breaks and Esc.
#include "results/input_control_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/screen_helpers.h"
#include "report/report_framework.h"
#include "result_report_fixture.h"
#include "shared/number_text.h"

namespace talvora::input_control_report_test {
namespace {

using test_support::Blanks;
using test_support::Columns;
using test_support::Lines;

// In a report file the page end is this one character. The expected texts put it straight after
// the last printed text, with no line end between them.
const std::string FORM_FEED = "\f";
const std::string CONTROL_TITLE = "POOL INPUT CONTROL DOCUMENT";

// A small live pool for the tests: a test adds records with Player, changes settings with
// Parameter, then calls Print, which leaves its result in outcome. The settings must be made
// before Print, since the document is built from the pool during that call.
struct InputControlFixture : test_support::ResultReportFixture {
  InputControlFixture() {
    auto& parameters = data.pool.PoolParameters;
    parameters[parameter::poolNumber] = 3;
    parameters[parameter::currentWeek] = 7;
    // The highest player number that is scanned. A record stored at number 8 stays out of the
    // document until this is raised.
    parameters[parameter::playerSlots] = 7;
    // The processed week is not what the document shows.
    data.weekResults.resultsWeek = 6;
  }

  // Stores an active record straight into the pool's table and returns a reference to it, so that
  // a caller can go on to blank the status or set the week figures. Names are fitted to their
  // stored widths, as the name order and the printed name work on fixed-width fields.
  PlayerRecord& Player(int number, const std::string& last, const std::string& first,
                       const std::string& middle) {
    PlayerRecord& player = data.pool.Players[number];
    // "A" puts the player in the document; a blank status leaves the record out, as the name order
    // test shows with player 4.
    player.status = "A";
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = middle;
    return player;
  }

  // Gives access to the live pool's parameters, not to the copy kept with the processed week.
  std::int32_t& Parameter(int index) { return data.pool.PoolParameters[index]; }

  // Prints to the report file and returns its whole text. The default of 60 lines is letter paper,
  // which holds 23 players a page.
  std::string Print(int linesPerPage = 60) {
    ResultReportRequest request = Request(ReportId::REPORT_INPUT_CONTROL, linesPerPage);
    outcome = PrintInputControl(request);
    return ReportFile("INCTL.RPT");
  }

  // Starts as CANCELLED, so an expected PRINTED can come only from a finished call of Print.
  ReportOutcome outcome = ReportOutcome::CANCELLED;
};

// The heading without options or title, after the line it ends: pool 3, week 7.
std::string PageTop(int page) {
  // Seven lines, the last one blank. With the line that ends just before it, a page's heading
  // takes eight lines, which the page length cases count on. PrintedNumber puts a blank on both
  // sides of the number, so page 1 gives "PAGE 1 ".
  return Lines({Columns({{1, "POOL 3 "}, {26, CONTROL_TITLE}, {72, "WEEK 7 "}}),
                Columns({{72, "PAGE" + PrintedNumber(page)}}), "", Blanks(47) + "PREPD  #    LAST",
                Blanks(21) + "    REG  AMOUNT   CHANGE  THRU WEEKS  WEEK",
                Blanks(21) + " #  GAME RECEIVED  OWED   WK#  PLYD   PLYD DEPT", ""});
}

// The first group of dashes is the space for the regular game's entry, the other two are for the
// amount received and the change owed. The trailing blank is part of the expected bytes. With
// options in use more groups come in between, so the options test builds its own rule line.
const std::string RULE_LINE = Columns({{26, "---- "}, {31, "-------- ------- "}});

// A player's first line without options: the name column, the number, then the prepaid week,
// weeks played, last week played and department code in their columns.
std::string EntryLine(const std::string& name, const std::string& number,
                      const std::string& figures) {
  // The figures are passed as one ready-made string, because the blanks between them are part of
  // what is compared.
  return Columns({{1, name}, {22, number}, {49, figures}});
}

// A player who has never played: no prepaid week, " 0" weeks, no last week, a blank code.
const std::string NEVER_PLAYED = "  " + Blanks(3) + " 0" + Blanks(7) + "  " + Blanks(5);

// Eight records stored out of name order, of which six may appear. The expected order of player
// numbers is 6, 3, 2, 5, 1, 7.
struct InputControlNameOrderFixture : InputControlFixture {
  InputControlNameOrderFixture() {
    // Sorts after both players named SMITH: the shorter name, filled up with blanks, comes before
    // the longer one.
    Player(1, "SMITHSON", "ANN", "M");
    Player(2, "SMITH", "ROBERT", "B");
    // Typed in lower case: sorted with the capitals, printed as stored.
    Player(3, "smith", "robert", " ");
    // Would be first in name order, so a scan that ignored the status would show at once.
    Player(4, "AARON", "DELETED", " ").status = " ";
    // Prints the same "SMITH RB" as player 2, though the full first names differ; the number
    // column tells them apart. Player 3 comes before both, as his blank middle initial sorts ahead
    // of the B of player 2.
    Player(5, "SMITH", "ROBERTA", "B");
    Player(6, "ADAMS", "CAROL", " ");
    PlayerRecord& young = Player(7, "YOUNG", "PAT", "T");
    // These three figures and the code print as "12    6      6  ACCT ": two columns for each
    // number, then five for the code.
    young.weekPrepaidThru = 12;
    young.ytdWeeksPlayed = 6;
    young.lastWeekPlayed = 6;
    young.deptCode = "ACCT ";
    // Beyond the pool's highest player number: not scanned.
    Player(8, "ABBOT", "BUD", " ");
  }
};

TEST_F(InputControlNameOrderFixture, ActivePlayersInNameOrderTwoLinesEachThenTheCount) {
  const std::string report = Print();
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
  // The blank and line end in front belong to the printer reset, not to the heading. The empty
  // string after the last rule line is the blank line that sets off the count.
  EXPECT_EQ(report, " \r\n" + PageTop(1) +
                        Lines({EntryLine("ADAMS C............>", " 6", NEVER_PLAYED), RULE_LINE,
                               EntryLine("smith r............>", " 3", NEVER_PLAYED), RULE_LINE,
                               EntryLine("SMITH RB...........>", " 2", NEVER_PLAYED), RULE_LINE,
                               EntryLine("SMITH RB...........>", " 5", NEVER_PLAYED), RULE_LINE,
                               EntryLine("SMITHSON AM........>", " 1", NEVER_PLAYED), RULE_LINE,
                               EntryLine("YOUNG PT...........>", " 7", "12    6      6  ACCT "),
                               RULE_LINE, ""}) +
                        "PLAYER COUNT 6 " + FORM_FEED);
  // The report went to its file, so nothing may have reached a printer.
  EXPECT_TRUE(printers.printed.empty());
}

// With nobody to list, the heading is followed by one blank line, the count and the page end.
TEST_F(InputControlFixture, NoActivePlayersGivesTheHeadingAndACountOfNone) {
  EXPECT_EQ(Print(), " \r\n" + PageTop(1) + Lines({""}) + "PLAYER COUNT 0 " + FORM_FEED);
  EXPECT_EQ(outcome, ReportOutcome::PRINTED);
}

TEST_F(InputControlFixture, APoolTitleIsCentredAboveTheHeading) {
  data.pool.PoolTexts[poolText::poolTitle] = "FRIDAY LEAGUE";
  const std::vector<std::string> lines = test_support::PrintedLines(Print(), data.printer);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], Columns({{34, "FRIDAY LEAGUE"}}));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], Columns({{1, "POOL 3 "}, {26, CONTROL_TITLE}, {72, "WEEK 7 "}}));
}

// The player table ends at 99, so a stored 30000 must not lead the scan past it. The one player
// sits in the last record, which also shows that the scan does reach 99.
TEST_F(InputControlFixture, AHighestPlayerNumberBeyondTheTableScansTheTableOnly) {
  Parameter(parameter::playerSlots) = 30000;
  Player(99, "LAST", "ONE", " ");
  const std::vector<std::string> lines = test_support::PrintedLines(Print(), data.printer);
  ASSERT_GE(lines.size(), 4u);
  // Counted from the end: the count, a blank line, the rule line, then the player's first line.
  EXPECT_EQ(lines[lines.size() - 4], EntryLine("LAST O.............>", "99", NEVER_PLAYED));
  EXPECT_EQ(lines.back(), "PLAYER COUNT 1 ");
}

// The side options of the pool as it stands now, whatever the processed week ran.
struct OptionCase {
  const char* name;
  // The options are stored as -1 for in use and 0 for not in use.
  std::int32_t rightOption;
  std::int32_t mondayTieOption;
  // Chooses between the MNDY and TIE headings. It adds no column by itself: the GamesRight case
  // has it at -1 while that option is off.
  std::int32_t optionIsMondayNight;
  // What the two heading lines gain between GAME and the amounts, five characters for each option
  // in use.
  const char* headLine2Options;
  const char* headLine3Options;
  int optionColumns;
};

// Names each test after its case. GoogleTest needs these names to be unique and made of letters,
// digits and underscores.
std::string OptionCaseName(const ::testing::TestParamInfo<OptionCase>& info) {
  return info.param.name;
}

class InputControlOptionsTest : public InputControlFixture,
                                public ::testing::WithParamInterface<OptionCase> {};

TEST_P(InputControlOptionsTest, EachOptionInUseAddsFiveColumns) {
  const OptionCase& c = GetParam();
  Parameter(parameter::rightOptionInUse) = c.rightOption;
  Parameter(parameter::mondayTieOptionInUse) = c.mondayTieOption;
  Parameter(parameter::optionIsMondayNight) = c.optionIsMondayNight;
  // The copy of the processed week says the opposite, and is not looked at.
  auto& copy = data.weekResults.parameterCopy;
  // Turned round so that reading the copy instead of the live pool would give the wrong columns in
  // each of the cases.
  copy[parameter::rightOptionInUse] = c.rightOption == 0 ? -1 : 0;
  copy[parameter::mondayTieOptionInUse] = c.mondayTieOption == 0 ? -1 : 0;
  PlayerRecord& young = Player(7, "YOUNG", "PAT", "T");
  young.weekPrepaidThru = 12;
  young.ytdWeeksPlayed = 16;
  young.lastWeekPlayed = 16;
  young.deptCode = "ACCT ";

  // Whatever stands to the right of the entry spaces moves by this much. Two options move the
  // figures from column 49 to 59, where their 21 characters end in column 79, still within the
  // page.
  const int shift = 5 * c.optionColumns;
  // The regular game's space, then one more for each option.
  std::string spaces;
  std::string rules;
  // Runs once more than there are options, the extra turn being the regular game. Two options give
  // 15 blanks and three groups of dashes.
  for (int space = 0; space <= c.optionColumns; ++space) {
    spaces += Blanks(5);
    rules += "---- ";
  }
  const std::string expected =
      " \r\n" +
      Lines(
          {Columns({{1, "POOL 3 "}, {26, CONTROL_TITLE}, {72, "WEEK 7 "}}),
           Columns({{72, "PAGE 1 "}}), "", Blanks(47 + shift) + "PREPD  #    LAST",
           Blanks(21) + "    REG  " + c.headLine2Options + "AMOUNT   CHANGE  THRU WEEKS  WEEK",
           Blanks(21) + " #  GAME " + c.headLine3Options + "RECEIVED  OWED   WK#  PLYD   PLYD DEPT",
           "",
           Columns({{1, "YOUNG PT...........>"},
                    {22, " 7"},
                    {26, spaces},
                    {49 + shift, "12   16     16  ACCT "}}),
           Columns({{26, rules + "-------- ------- "}}), ""}) +
      "PLAYER COUNT 1 " + FORM_FEED;
  EXPECT_EQ(Print(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, InputControlOptionsTest,
    ::testing::Values(OptionCase{"GamesRight", -1, 0, -1, "RGHT ", "OPTN ", 1},
                      OptionCase{"MondayNight", 0, -1, -1, "MNDY ", "OPTN ", 1},
                      OptionCase{"TieBreaker", 0, -1, 0, "TIE  ", "OPTN ", 1},
                      OptionCase{"BothWithMondayNight", -1, -1, -1, "RGHT MNDY ", "OPTN OPTN ", 2},
                      OptionCase{"BothWithTieBreaker", -1, -1, 0, "RGHT TIE  ", "OPTN OPTN ", 2}),
    OptionCaseName);

// Pages of a pool of `players` players, each page's text between page-end strings.
struct PageCase {
  int linesPerPage;
  int players;
  // One number a page, in page order; together they come to players.
  std::vector<int> playersOnEachPage;
};

class InputControlPagesTest : public InputControlFixture,
                              public ::testing::WithParamInterface<PageCase> {};

TEST_P(InputControlPagesTest, APageHoldsThePlayersWhoseLinesStayBelowTheMargin) {
  const PageCase& c = GetParam();
  Parameter(parameter::playerSlots) = c.players;
  // Two letters count up in base 26 to keep the names in order: number 1 ends in AA, 27 in BA and
  // 99 in DU.
  for (int number = 1; number <= c.players; ++number) {
    // Names in player number order, so each page's players follow on.
    Player(number,
           "PLAYER" + std::string(1, static_cast<char>('A' + (number - 1) / 26)) +
               std::string(1, static_cast<char>('A' + (number - 1) % 26)),
           "X", " ");
  }
  const std::string report = Print(c.linesPerPage);

  std::vector<int> playersOnEachPage;
  std::vector<std::string> pages;
  // Cuts the report at its form feeds, leaving them out. Text after the last form feed would not
  // be collected, so the end of the report is compared separately below.
  for (std::size_t start = 0, end; (end = report.find(FORM_FEED, start)) != std::string::npos;
       start = end + 1) {
    pages.push_back(report.substr(start, end - start));
  }
  // Stops the test here if the page count is wrong, since the loop indexes the expected numbers by
  // page.
  ASSERT_EQ(pages.size(), c.playersOnEachPage.size());
  for (std::size_t page = 0; page < pages.size(); ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    // A player's name column ends in one '>' and the headings have none, so counting that
    // character counts players.
    EXPECT_EQ(static_cast<int>(std::count(pages[page].begin(), pages[page].end(), '>')),
              c.playersOnEachPage[page]);
    // The page end ends no line: each page after the first starts with the blank line of its
    // heading.
    if (page > 0) {
      const std::string top = "\r\n" + PageTop(static_cast<int>(page) + 1);
      EXPECT_EQ(pages[page].substr(0, top.size()), top);
    }
  }
  // The count covers the whole document, not its last page: 47 players print "PLAYER COUNT 47 " on
  // a third page that lists one.
  const std::string end = "PLAYER COUNT" + PrintedNumber(c.players) + FORM_FEED;
  ASSERT_GE(report.size(), end.size());
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

INSTANTIATE_TEST_SUITE_P(PageLengths, InputControlPagesTest,
                         ::testing::Values(PageCase{60, 23, {23}}, PageCase{60, 24, {23, 1}},
                                           PageCase{60, 47, {23, 23, 1}}, PageCase{62, 25, {24, 1}},
                                           PageCase{81, 35, {34, 1}}, PageCase{260, 99, {99}}));

TEST_F(InputControlNameOrderFixture, EscAfterAPlayerEndsTheDocumentWithoutItsCount) {
  // The key ahead of Esc neither stops the document nor hides the Esc behind it.
  terminal.Type("x\x1b");
  const std::string report = Print();
  EXPECT_EQ(outcome, ReportOutcome::CANCELLED);
  // The page is still ended, but the blank line and the count are left out.
  EXPECT_EQ(report, " \r\n" + PageTop(1) +
                        Lines({EntryLine("ADAMS C............>", " 6", NEVER_PLAYED), RULE_LINE}) +
                        FORM_FEED);
}

TEST_F(InputControlNameOrderFixture, ToThePrinterTheScreenRowsAreLeftBlank) {
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  UsePrinter(PRINTER_EPSON);
  // ReportFile answers with this text when the file was not written.
  EXPECT_EQ(Print(), "(no INCTL.RPT)");
  const PrinterSettings& codes = data.printer;
  const std::string printed = printers.printed["LPT1:"];
  const std::string start =
      codes.printerResetCodes + " " + codes.letterPageCodes + codes.letterSpacingCodes + "\r\n";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  // The count, the page end and the report end codes follow one another without a line end.
  const std::string end = "PLAYER COUNT 6 " + codes.pageEndCodes + codes.reportEndCodes;
  EXPECT_EQ(printed.substr(printed.size() - end.size()), end);
  EXPECT_EQ(console.RowText(REPORT_NUMBER_ROW), Blanks(80));
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW), Blanks(80));
}

using WholeInputControlTest = test_support::WholeReportFixture;

TEST_P(WholeInputControlTest, EveryActivePlayerWithinEightyColumns) {
  ResultReportRequest request = WholeRequest(ReportId::REPORT_INPUT_CONTROL);
  EXPECT_EQ(PrintInputControl(request), ReportOutcome::PRINTED);
  const std::string report = ReportFile("INCTL.RPT");
  test_support::ExpectReportWithin(report, data.printer, 80);
  const PoolDataBase& pool = data.pool;
  int active = 0;
  // Counts the active players apart from the report, with the same limits: the highest player
  // number, and 99 at most. FillMaximalPool, for one, leaves 90 of its 99 in use.
  for (int player = 1; player <= std::min<int>(pool.PoolParameters[parameter::playerSlots], 99);
       ++player) {
    if (pool.Players[player].InUse()) ++active;
  }
  // Without an active player the search below would prove little.
  EXPECT_GT(active, 0);
  EXPECT_NE(report.find("PLAYER COUNT" + PrintedNumber(active) + data.printer.pageEndCodes +
                        data.printer.reportEndCodes),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DataSets, WholeInputControlTest,
                         ::testing::ValuesIn(test_support::EveryDataSetOnEveryPrinter()),
                         test_support::WholeReportCaseName);

}  // namespace
}  // namespace talvora::input_control_report_test
