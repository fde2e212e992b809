// The player list: its question below the menu, the orders, exact bytes of its pages and the
// demonstration pools on every printer type.
#include "players/player_list_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "player_report_fixture.h"

namespace talvora::player_list_report_test {
namespace {

using test_support::Columns;
using test_support::Lines;
using test_support::operator+;
using test_support::Padded;
using test_support::PlayerFields;
using test_support::Typed;

constexpr char LIST_FILE[] = "PLYRLST.RPT";

// The heading after the reset's line or a page end: the empty line that ends that line, the title
// and its empty line, the pool line, the date, and the two column heads with an empty line.
std::string Heading(int page, std::string_view title = "OFFICE POOL", int titleColumn = 34,
                    std::string_view poolAndWeek = "", std::string_view date = "03-09-27") {
  // The heading takes 8 lines with a title: the empty line, the title and its empty line, the pool
  // line, the date, two lines of column heads and the last empty line. The page break tests count
  // on this number.
  std::string text = Lines({""});
  // A pool without a title loses the title's empty line too, which leaves a heading of 6 lines.
  if (!title.empty()) text += Lines({Columns({{titleColumn, title}}), ""});
  const std::string poolLine =
      poolAndWeek.empty()
          ? Columns({{1, "POOL 3 "}, {30, "P L A Y E R   L I S T"}, {71, "WEEK 7 "}})
          : std::string(poolAndWeek);
  const std::string pageText = "PAGE " + std::to_string(page) + " ";
  return text +
         Lines({poolLine, Columns({{71, date}}),
                Columns({{46, "PAID"}, {51, "PRINT"}, {71, pageText}}),
                Columns({{3, "#"}, {40, "DEPT"}, {46, "THRU"}, {51, "INDVL"}, {57, "NOTES"}}), ""});
}

// The notes fill their 15 columns even when empty, so these spaces belong to the exact bytes of a
// line.
const std::string NO_NOTES = Padded("", 15);

class PlayerListTest : public test_support::PlayerReportFixture {
 protected:
  // Four players of which two have the same name, one in lower case, and a department each but
  // one; a free number and a player in use above playerSlots are never listed.
  void AddFourPlayers() {
    // Player 2 has every field filled and so prints the longest entry: the name line and three
    // lines of address and phones.
    AddPlayer(2, {.lastName = "Baker",
                  .firstName = "Ann",
                  .middleInitial = "L",
                  .deptCode = "SALES",
                  .addressLine1 = "12 Elm St",
                  .addressLine2 = "Springfield",
                  .addressLine3 = "IL 62701",
                  .homePhone = "555-1234",
                  .workPhone = "555-9876",
                  .notes = "CAPTAIN",
                  .weekPrepaidThru = 9});
    // Without an address or a phone only the name line is printed.
    AddPlayer(3, {.lastName = "Zimmer", .firstName = "Eve", .deptCode = "SALES"});
    AddPlayer(5, {.lastName = "Baker",
                  .firstName = "Ann",
                  .middleInitial = "L",
                  .deptCode = "ACCT",
                  .homePhone = "555-0000",
                  .weekPrepaidThru = 12});
    // By name Aaron would come first of all, so a player wrongly taken from above playerSlots
    // shows at the head of the list.
    AddPlayer(12, {.lastName = "Aaron", .firstName = "Above"});
    // In plain character order a small "a" comes after "B", so adams stands before Baker only if
    // case is ignored. He is also the one player whose individual print is off, which gives the NO
    // in his line.
    AddPlayer(10, {.lastName = "adams", .firstName = "Carl", .printIndividual = 0});
    // The limit is inclusive: player 10 is listed and player 12 is not.
    data.pool.PoolParameters[parameter::playerSlots] = 10;
  }

  // Runs the list with these keys, requires that every key was read and returns the report file's
  // text. It suits only the tests that print to the file; those for the printer call
  // PrintPlayerList themselves.
  std::string Print(const test_support::KeyScript& keys) {
    Keys(keys);
    PrintPlayerList(context);
    EXPECT_FALSE(terminal.HasKeysLeft());
    return ReportFile(LIST_FILE);
  }
};

// The lines of the four players of AddFourPlayers.
const std::string ADAMS = Lines(
    {Columns({{2, "10"}, {7, "adams Carl  "}, {40, "     "}, {52, "NO"}, {57, NO_NOTES}}), ""});
// Each address line shares its row with a phone: home beside the first, work beside the second.
// The third has none beside it, so its row ends with the padded address.
const std::string BAKER_2 =
    Lines({Columns({{2, " 2"},
                    {7, "Baker Ann L"},
                    {40, "SALES"},
                    {47, " 9"},
                    {52, "YES"},
                    {57, Padded("CAPTAIN", 15)}}),
           Columns({{10, Padded("12 Elm St", 25)}, {40, "H-555-1234        "}}),
           Columns({{10, Padded("Springfield", 25)}, {40, "W-555-9876        "}}),
           Columns({{10, Padded("IL 62701", 25)}}), ""});
// A home phone alone is enough to bring the second row, with 25 spaces in place of the address.
// Without a work phone or further address lines no more rows follow.
const std::string BAKER_5 = Lines(
    {Columns(
         {{2, " 5"}, {7, "Baker Ann L"}, {40, "ACCT "}, {47, "12"}, {52, "YES"}, {57, NO_NOTES}}),
     Columns({{10, Padded("", 25)}, {40, "H-555-0000        "}}), ""});
// A week paid through of 0 leaves its column blank instead of printing 0. The two spaces after Eve
// are the separator and the empty middle initial.
const std::string ZIMMER = Lines(
    {Columns({{2, " 3"}, {7, "Zimmer Eve  "}, {40, "SALES"}, {52, "YES"}, {57, NO_NOTES}}), ""});

TEST_F(PlayerListTest, ByNameToTheReportFileForAllOtherPrinters) {
  AddFourPlayers();
  const std::string report = Print(Typed("1"));
  // All other printers: no strings but the form feed of the page end.
  EXPECT_EQ(report, " " + Heading(1) + ADAMS + BAKER_2 + BAKER_5 + ZIMMER +
                        Lines({Columns({{7, "PLAYER COUNT 4 "}})}) + "\f");
  // The typed choice is stored in the pool, so it becomes the one offered next time.
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerListSequence], 1);
  EXPECT_FALSE(context.reports.printCancelled);
  EXPECT_TRUE(printers.printed.empty());
  ExpectMenuLeftAsItWas();
}

// The sequence is the number as the pool stores it and the user types it; the order holds player
// numbers.
struct SequenceCase {
  const char* name;
  int sequence;
  std::vector<int> order;
};

// GoogleTest finds this overload by the argument's type and uses it to show the case by name in
// its messages; without it the bytes of the struct would be shown.
void PrintTo(const SequenceCase& testCase, std::ostream* out) { *out << testCase.name; }

class PlayerSequenceTest : public PlayerListTest,
                           public ::testing::WithParamInterface<SequenceCase> {};

// By department the players without one come first; equal names keep their numbers' order; by
// number 2 comes before 10.
TEST_P(PlayerSequenceTest, OrdersThePlayersInUseUpToPlayerSlots) {
  AddFourPlayers();
  // Asks for the order directly, without a question or a report, so a failure here points at the
  // sorting and not at the layout.
  EXPECT_EQ(PlayersInSequence(data.pool, static_cast<PlayerSequence>(GetParam().sequence)),
            GetParam().order);
}

// By department, 10 has none and comes first, 5 is in ACCT, then 2 and 3 share SALES and go by
// name, Baker before Zimmer. By name the two Ann L Bakers tie and stay as 2, 5.
INSTANTIATE_TEST_SUITE_P(Sequences, PlayerSequenceTest,
                         ::testing::Values(SequenceCase{"ByName", 1, {10, 2, 5, 3}},
                                           SequenceCase{"ByDepartmentAndName", 2, {10, 5, 2, 3}},
                                           SequenceCase{"ByNumber", 3, {2, 3, 5, 10}}),
                         test_support::CaseName<SequenceCase>);

TEST_F(PlayerListTest, PlayerSlotsOutsideTheTableListNoOneOrTheWholeTable) {
  // 99 is the table's last number, so the search must reach the end of the table and, with
  // playerSlots at 5000, stop there.
  AddPlayer(99, {.lastName = "Last", .firstName = "One"});
  data.pool.PoolParameters[parameter::playerSlots] = 5000;
  EXPECT_EQ(PlayersInSequence(data.pool, PlayerSequence::BY_PLAYER_NUMBER), std::vector<int>{99});
  // A negative limit gives an empty list even though player 99 is still in use.
  data.pool.PoolParameters[parameter::playerSlots] = -3;
  EXPECT_TRUE(PlayersInSequence(data.pool, PlayerSequence::BY_PLAYER_NUMBER).empty());
}

TEST_F(PlayerListTest, EnterAndF10TakeTheStoredSequence) {
  AddFourPlayers();
  for (const test_support::KeyScript& keys : {test_support::ENTER, test_support::F10}) {
    // Set again for each key so that the second pass does not lean on what the first one left.
    // Each pass must yield one complete list.
    data.pool.PoolParameters[parameter::playerListSequence] = 2;
    EXPECT_EQ(Print(keys), " " + Heading(1) + ADAMS + BAKER_5 + BAKER_2 + ZIMMER +
                               Lines({Columns({{7, "PLAYER COUNT 4 "}})}) + "\f");
    EXPECT_EQ(data.pool.PoolParameters[parameter::playerListSequence], 2);
  }
}

TEST_F(PlayerListTest, AChoiceOutsideOneToThreeSoundsTheAlertAndIsAskedAgain) {
  AddFourPlayers();
  // A sequence never chosen shows as 0, which Enter does not accept.
  data.pool.PoolParameters[parameter::playerListSequence] = 0;
  // Three refusals: Enter on the stored 0, then 4, then 0. The digits take effect at once, without
  // Enter, and the 3 is then accepted and stored.
  const std::string report = Print(test_support::ENTER + Typed("4") + Typed("0") + Typed("3"));
  EXPECT_EQ(terminal.bellCount(), 3);
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerListSequence], 3);
  EXPECT_EQ(report, " " + Heading(1) + BAKER_2 + ZIMMER + BAKER_5 + ADAMS +
                        Lines({Columns({{7, "PLAYER COUNT 4 "}})}) + "\f");
}

TEST_F(PlayerListTest, TheQuestionStandsBelowTheMenu) {
  data.pool.PoolParameters[parameter::playerListSequence] = 2;
  // No keys were set, so the call throws while the question waits and its rows can be examined.
  EXPECT_THROW(PrintPlayerList(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(16, 17, "PLAYER LIST SEQUENCE:"));
  EXPECT_TRUE(ShowsAt(17, 21, " 1 - NAME"));
  EXPECT_TRUE(ShowsAt(18, 21, " 2 - DEPT/NAME"));
  EXPECT_TRUE(ShowsAt(19, 21, " 3 - PLAYER #"));
  EXPECT_TRUE(ShowsAt(20, 14, "Option  2"));
  // ESC=EXIT ends at column 78, so two spaces fill the row to its 80 columns.
  EXPECT_EQ(Row(25), Columns({{2, "F10=CONTINUE"}, {71, "ESC=EXIT"}}) + "  ");
  // "Option  2" starts at column 14, which puts the digit at column 22: the stored choice is
  // highlighted as an entry field.
  EXPECT_EQ(console.AttributeAt(20, 22), test_support::HIGHLIGHT);
  // The question begins at row 16, so the menu's rows above it must match the copy taken before.
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(Row(row), menuRows[row]) << "row " << row;
}

TEST_F(PlayerListTest, EscLeavesWithoutPrintingOrChangingTheSequence) {
  AddFourPlayers();
  data.pool.PoolParameters[parameter::playerListSequence] = 2;
  Keys(test_support::ESC);
  PrintPlayerList(context);
  // Esc at the question comes before the report file is opened, so not even an empty file may be
  // left.
  EXPECT_FALSE(ReportFileWritten(LIST_FILE));
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerListSequence], 2);
  ExpectMenuLeftAsItWas();
}

TEST_F(PlayerListTest, EscWhilePrintingEndsTheListWithoutItsCount) {
  AddFourPlayers();
  // The Esc waits behind the choice: the first player is printed before the poll finds it.
  const std::string report = Print(Typed("1") + Typed("x") + test_support::ESC);
  // The "x" ahead of Esc neither stops the list nor hides the Esc behind it. The page is still
  // ended with a form feed, so the printer is not left in the middle of a sheet, but a count would
  // be false and is left out.
  EXPECT_EQ(report, " " + Heading(1) + ADAMS + "\f");
  EXPECT_TRUE(context.reports.printCancelled);
  ExpectMenuLeftAsItWas();
}

TEST_F(PlayerListTest, WithoutPlayersTheHeadingAndACountOfNought) {
  // With the title cleared, the heading must close up by two lines and not print a blank title.
  data.pool.PoolTexts[poolText::poolTitle].clear();
  EXPECT_EQ(Print(Typed("1")),
            " " + Heading(1, "") + Lines({Columns({{7, "PLAYER COUNT 0 "}})}) + "\f");
}

// Players of two lines each, and optionally one of three, on an Epson page of 60 lines with the
// title: the heading takes 8, and a player starts a new page once 55 lines are used.
struct PageBreakCase {
  const char* name;
  bool oneThreeLinePlayer;
  // The player before whom the second heading is expected; it follows from the lines used so far,
  // as the cases below show.
  int firstPlayerOfPageTwo;
};

void PrintTo(const PageBreakCase& testCase, std::ostream* out) { *out << testCase.name; }

class PlayerListPageBreakTest : public PlayerListTest,
                                public ::testing::WithParamInterface<PageBreakCase> {};

TEST_P(PlayerListPageBreakTest, APlayerStartsANewPageOnceFiftyFiveLinesAreUsed) {
  UsePrinter(PRINTER_EPSON);
  // The players chosen for the break hold only for 60 lines, so another page length stops the test
  // here.
  ASSERT_EQ(context.reports.linesPerPage, 60);
  // The reset's line holds the reset string, a space and the two layout strings. It has no line
  // end of its own: the empty line that opens the heading ends it.
  std::string expected = data.printer.printerResetCodes + " " + data.printer.letterPageCodes +
                         data.printer.letterSpacingCodes + Heading(1);
  // The letters start at B for player 1, and player 26 gets the character after Z. The names need
  // only differ, as the list is printed by number.
  const auto name = [](int number) {
    return "Player" + std::string(1, static_cast<char>('A' + number));
  };
  for (int number = 1; number <= 26; ++number) {
    // One additional line early on the page moves the count from even to odd, which is how the
    // limit of 55 can be met exactly.
    const bool threeLines = GetParam().oneThreeLinePlayer && number == 1;
    AddPlayer(number,
              {.lastName = name(number), .firstName = "Pat", .homePhone = threeLines ? "555" : ""});
    // The break belongs before the player's first line, so an entry is never split between pages.
    if (number == GetParam().firstPlayerOfPageTwo)
      expected += data.printer.pageEndCodes + Heading(2);
    const std::string number2 = std::string(number < 10 ? " " : "") + std::to_string(number);
    expected += Lines({Columns(
        {{2, number2}, {7, name(number) + " Pat  "}, {40, "     "}, {52, "YES"}, {57, NO_NOTES}})});
    if (threeLines)
      expected += Lines({Columns({{10, Padded("", 25)}, {40, "H-555             "}})});
    expected += Lines({""});
  }
  // The count comes on the last page without a break of its own; the page end and then the report
  // end follow it.
  expected += Lines({Columns({{7, "PLAYER COUNT 26 "}})}) + data.printer.pageEndCodes +
              data.printer.reportEndCodes;
  EXPECT_EQ(Print(Typed("3")), expected);
}

// With two lines each, 54 lines are used before player 24 (8 + 23 x 2), so he still fits, and 56
// before player 25, who starts page 2. With one player of three lines, 55 are used before player
// 24 (8 + 3 + 22 x 2), and he starts it.
INSTANTIATE_TEST_SUITE_P(LineCounts, PlayerListPageBreakTest,
                         ::testing::Values(PageBreakCase{"FiftyFourLinesUsedGoOn", false, 25},
                                           PageBreakCase{"FiftyFiveLinesUsedBreak", true, 24}),
                         test_support::CaseName<PageBreakCase>);

TEST_F(PlayerListTest, HeadingsOnTheFirstPageOnlyNeverBreakAPage) {
  UsePrinter(PRINTER_EPSON);
  // Paper size 1 and heading method 2, which is the heading on the first page only.
  UsePrintOptions(1, 2);
  // The list is far longer than these 260 lines, so the page length alone would not keep it from
  // breaking.
  ASSERT_EQ(context.reports.linesPerPage, 260);
  // Fills the whole table with the longest entries, five lines each with the empty one, to get the
  // longest list there can be.
  for (int number = 1; number <= LAST_PLAYER; ++number) {
    AddPlayer(number, {.lastName = "Player",
                       .firstName = "Pat",
                       .addressLine1 = "1 Road",
                       .addressLine2 = "Town",
                       .addressLine3 = "State",
                       .homePhone = "1",
                       .workPhone = "2"});
  }
  const std::string report = Print(Typed("1"));
  // The heading's 8 lines, 99 players of five lines and the count: the one form feed is the
  // list's end.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\f'), 1);
  // The space after the number is part of the heading's text and keeps a page such as 20 from
  // matching.
  EXPECT_EQ(report.find("PAGE 2 "), std::string::npos);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 8 + 99 * 5 + 1);
  EXPECT_TRUE(report.ends_with(Lines({Columns({{7, "PLAYER COUNT 99 "}})}) + "\f" +
                               data.printer.reportEndCodes));
}

// The printer type and paper size together decide which layout strings are sent.
struct PrinterCase {
  const char* name;
  std::int32_t printerType;
  std::int32_t paperSize;
};

void PrintTo(const PrinterCase& testCase, std::ostream* out) { *out << testCase.name; }

class PlayerListPrinterTest : public PlayerListTest,
                              public ::testing::WithParamInterface<PrinterCase> {};

// Straight to the printer: the reset, the layout's paper-size and spacing strings on the reset's
// line, and the page-end and report-end strings after the count.
TEST_P(PlayerListPrinterTest, ThePrinterGetsTheListWithItsControlStrings) {
  // With this off the report goes to the printer port instead of the file, so the test reads what
  // the port received and cannot use Print().
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  UsePrinter(GetParam().printerType);
  UsePrintOptions(GetParam().paperSize, 1);
  AddPlayer(3, {.lastName = "Zimmer", .firstName = "Eve", .deptCode = "SALES"});
  Keys(Typed("1"));
  PrintPlayerList(context);
  const PrinterSettings& codes = data.printer;
  // The legal strings are used only when a LaserJet is set to paper size 2; every other pairing
  // gets the letter strings.
  const bool legal = GetParam().paperSize == 2 && GetParam().printerType == PRINTER_LASERJET;
  const std::string layout = legal ? codes.legalPageCodes + codes.legalSpacingCodes
                                   : codes.letterPageCodes + codes.letterSpacingCodes;
  // If nothing reached the port, operator[] gives an empty string and the comparison fails with
  // both texts shown.
  EXPECT_EQ(printers.printed["LPT1:"], codes.printerResetCodes + " " + layout + Heading(1) +
                                           ZIMMER + Lines({Columns({{7, "PLAYER COUNT 1 "}})}) +
                                           codes.pageEndCodes + codes.reportEndCodes);
  // The list must go to one place only: no report file may appear beside the printout.
  EXPECT_TRUE(files.files.empty());
}

INSTANTIATE_TEST_SUITE_P(PrinterTypes, PlayerListPrinterTest,
                         ::testing::Values(PrinterCase{"Epson", PRINTER_EPSON, 1},
                                           PrinterCase{"LaserJetLetter", PRINTER_LASERJET, 1},
                                           PrinterCase{"LaserJetLegal", PRINTER_LASERJET, 2},
                                           PrinterCase{"AllOther", PRINTER_OTHER, 1}),
                         test_support::CaseName<PrinterCase>);

TEST_F(PlayerListTest, AReportFileThatCannotBeWrittenIsNamedAndTheMenuComesBack) {
  AddFourPlayers();
  data.pool.PoolTexts[poolText::reportPath] = "/missing/";
  // The failure is set for the full name, the report path followed directly by the file name, so
  // the path needs its closing slash.
  files.FailNext("/missing/PLYRLST.RPT", FailureCode::PATH_NOT_FOUND);
  // The space is for the wait that follows the failure; the check for keys left over proves that
  // it was read.
  Keys(Typed("1") + Typed(" "));
  PrintPlayerList(context);
  EXPECT_FALSE(terminal.HasKeysLeft());
  // A list that could not be written counts as cancelled, the same as one stopped with Esc.
  EXPECT_TRUE(context.reports.printCancelled);
  ExpectMenuLeftAsItWas();
}

// Must agree with the day the test sets on the clock, as it is the date expected in every heading.
constexpr char DEMONSTRATION_DATE[] = "11-30-26";

// The demonstration pools as shipped, on each printer type and page length.
struct DemonstrationCase {
  // Heading method 1 repeats the heading on each page, and 2 prints it on the first page only.
  const char* name;
  int pool;
  std::int32_t printerType;
  std::int32_t paperSize;
  std::int32_t headingMethod;
};

void PrintTo(const DemonstrationCase& testCase, std::ostream* out) { *out << testCase.name; }

class PlayerListDemonstrationTest : public PlayerListTest,
                                    public ::testing::WithParamInterface<DemonstrationCase> {
 protected:
  // The list built straight from the records: the order by name, the lines of each player and a
  // new page once the page holds 5 lines fewer than its length.
  std::string ExpectedList() {
    // Works out the order, the lines and the breaks here without calling PlayersInSequence, so a
    // mistake in the list's own code cannot hide in the expected text. The printer and print
    // options must be set first, since the codes and the page length are read from them.
    const PoolDataBase& pool = data.pool;
    const PrinterSettings& codes = data.printer;
    // Drops the spaces that end a name. For a name of spaces only, find_last_not_of gives npos,
    // and npos + 1 wraps to 0, so the result is empty.
    const auto trimmed = [](const std::string& text) {
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    const auto upper = [](std::string text) {
      // toupper is defined only for unsigned char values and EOF, so a character above 127 must be
      // cast first.
      for (char& character : text)
        character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
      return text;
    };
    std::vector<int> order;
    for (int number = 1; number <= pool.PoolParameters[parameter::playerSlots]; ++number) {
      if (pool.Players[number].InUse()) order.push_back(number);
    }
    // The number comes last in the comparison because std::sort does not keep equal elements in
    // order; with it no two players are equal.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const PlayerRecord& first = pool.Players[a];
      const PlayerRecord& second = pool.Players[b];
      return std::make_tuple(upper(first.lastName), upper(first.firstName),
                             upper(first.middleInitial),
                             a) < std::make_tuple(upper(second.lastName), upper(second.firstName),
                                                  upper(second.middleInitial), b);
    });
    const std::string title = pool.PoolTexts[poolText::poolTitle];
    // The column is known for titles of 29 characters only. Any other length fails with a message
    // of its own instead of a puzzling difference in the heading.
    const int titleColumn = title.size() == 29 ? 26 : 0;
    EXPECT_NE(titleColumn, 0) << "a title of another length than the shipped ones: " << title;
    const std::string poolLine = Columns(
        {{1, "POOL " + std::to_string(pool.PoolParameters[parameter::poolNumber]) + " "},
         {30, "P L A Y E R   L I S T"},
         {71, "WEEK " + std::to_string(pool.PoolParameters[parameter::currentWeek]) + " "}});
    const bool legal = GetParam().paperSize == 2 && GetParam().printerType == PRINTER_LASERJET;
    std::string expected = codes.printerResetCodes + " " +
                           (legal ? codes.legalPageCodes + codes.legalSpacingCodes
                                  : codes.letterPageCodes + codes.letterSpacingCodes);
    int page = 1;
    expected += Heading(page, title, titleColumn, poolLine, DEMONSTRATION_DATE);
    // The lines of the heading just added; the same number is set again after each page break.
    int lines = 8;
    // For one heading only, the limit is raised by 2000 lines, more than the table's 99 players of
    // at most five lines can fill.
    const int limit = context.reports.linesPerPage + (GetParam().headingMethod == 2 ? 2000 : 0);
    for (int number : order) {
      const PlayerRecord& player = pool.Players[number];
      // Tested once per player and before his first line. At 60 lines per page a player starts a
      // new page from 55 used lines on, and five are the most he can need.
      if (lines >= limit - 5) {
        expected +=
            codes.pageEndCodes + Heading(++page, title, titleColumn, poolLine, DEMONSTRATION_DATE);
        lines = 8;
      }
      const std::string number2 = (number < 10 ? " " : "") + std::to_string(number);
      // Week 0 means nothing paid ahead and prints as a blank; a single digit gets a space before
      // it so that the numbers line up on the right.
      const std::string paid =
          player.weekPrepaidThru > 0 ? std::to_string(player.weekPrepaidThru) : "";
      expected += Lines({Columns({{2, number2},
                                  {7, trimmed(player.lastName) + " " + trimmed(player.firstName) +
                                          " " + player.middleInitial},
                                  {40, player.deptCode},
                                  {47, std::string(paid.size() == 1 ? " " : "") + paid},
                                  {52, player.printIndividual != 0 ? "YES" : "NO"},
                                  {57, player.notes}})});
      ++lines;
      // The fields may hold nothing but spaces, so testing for an empty string would not do.
      const auto blank = [](const std::string& text) {
        return text.find_first_not_of(' ') == std::string::npos;
      };
      // Either half is enough to print the row, and the empty half then leaves its columns blank,
      // though "H-" stands there even without a number.
      if (!blank(player.addressLine1) || !blank(player.homePhone)) {
        expected += Lines({Columns({{10, player.addressLine1}, {40, "H-" + player.homePhone}})});
        ++lines;
      }
      if (!blank(player.addressLine2) || !blank(player.workPhone)) {
        expected += Lines({Columns({{10, player.addressLine2}, {40, "W-" + player.workPhone}})});
        ++lines;
      }
      // No phone goes with the third line, so only the address decides whether it is printed.
      if (!blank(player.addressLine3)) {
        expected += Lines({Columns({{10, player.addressLine3}})});
        ++lines;
      }
      expected += Lines({""});
      // The empty line between players uses up the page as well and must be counted for the breaks
      // to fall right.
      ++lines;
    }
    // Guards against a pool that failed to load, where a short expected list could agree with a
    // short report and prove little.
    EXPECT_GE(order.size(), 20u);
    return expected +
           Lines({Columns({{7, "PLAYER COUNT " + std::to_string(order.size()) + " "}})}) +
           codes.pageEndCodes + codes.reportEndCodes;
  }
};

TEST_P(PlayerListDemonstrationTest, EveryPlayerInUseIsListedPageByPage) {
  LoadDemonstration(GetParam().pool);
  UsePrinter(GetParam().printerType);
  UsePrintOptions(GetParam().paperSize, GetParam().headingMethod);
  // The date is the machine's, not the week's.
  clock.today = CalendarDate{2026, 11, 30};
  // Name order is stored in advance because the test answers with Enter, and ExpectedList sorts by
  // name only.
  data.pool.PoolParameters[parameter::playerListSequence] = 1;
  EXPECT_EQ(Print(test_support::ENTER), ExpectedList());
}

// The cases cover the three printer types for each pool, legal paper on the LaserJet with pool 1
// and letter paper with pool 2, and one Epson run with a single heading.
INSTANTIATE_TEST_SUITE_P(
    Pools, PlayerListDemonstrationTest,
    ::testing::Values(DemonstrationCase{"Demo1Epson", 1, PRINTER_EPSON, 1, 1},
                      DemonstrationCase{"Demo1LaserJetLegal", 1, PRINTER_LASERJET, 2, 1},
                      DemonstrationCase{"Demo1AllOther", 1, PRINTER_OTHER, 1, 1},
                      DemonstrationCase{"Demo1EpsonOneHeading", 1, PRINTER_EPSON, 1, 2},
                      DemonstrationCase{"Demo2Epson", 2, PRINTER_EPSON, 1, 1},
                      DemonstrationCase{"Demo2LaserJetLetter", 2, PRINTER_LASERJET, 1, 1},
                      DemonstrationCase{"Demo2AllOther", 2, PRINTER_OTHER, 1, 1}),
    test_support::CaseName<DemonstrationCase>);

}  // namespace
}  // namespace talvora::player_list_report_test
