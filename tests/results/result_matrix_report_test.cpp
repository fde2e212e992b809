// The result matrix, reports 1 and 2: exact bytes on small weeks, then the shipped and largest
// pools.
#include "results/result_matrix_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result_report_fixture.h"

namespace talvora::result_matrix_report_test {
namespace {

using namespace test_support;

// Prints the result matrix into memory and compares the file with a text built by hand: to the
// byte for small and wide weeks, by width and number of player lines for whole pools. A test first
// fills the pool and the week in the shared data and picks a printer, then Print runs the report
// and hands back its file. Expected texts carry braces where bold begins and ends; WithBoldCodes
// swaps in the strings of the printer in use, so the printer must be chosen before either text is
// made. Both report forms work on the same data, and several tests also compare the printer
// settings before and after a run.
constexpr char REPORT_1_FILE[] = "RGMTX1.RPT";
constexpr char REPORT_2_FILE[] = "RGMTX2.RPT";
// A single character, not a string, so that it can stand in the brace lists that build the opening
// codes, as in std::string{ESC, 'P', ' '}.
constexpr char ESC = '\x1b';
constexpr char FORM_FEED = '\f';

// A terminal whose operator presses Esc once, at the given poll of the keyboard (1 = the first).
class EscAtPollTerminal : public HeadlessTerminal {
 public:
  explicit EscAtPollTerminal(int escPoll) : escPoll_(escPoll) {}
  std::optional<KeyPress> PollKeyPress() override {
    // The count goes up before the comparison, so 1 means the first poll and 0 would not match at
    // all. The comparison is for equality: polls before and after the chosen one get the base
    // terminal's answer. 27 is the same code as ESC above.
    if (++polls_ == escPoll_) return KeyPress::Character(27);
    return HeadlessTerminal::PollKeyPress();
  }

 private:
  int escPoll_;
  int polls_ = 0;
};

// In the expected texts "{" stands for the bold-on string and "}" for the bold-off string.
std::string WithBoldCodes(std::string_view text, const PrinterSettings& codes) {
  // A brace cannot stand for itself in an expected text, since both kinds are replaced wherever
  // they occur. The strings are read at the time of the call, so a caller must pass the settings
  // the report was printed with. "{ 2 }" becomes the bold-on string, " 2 " and the bold-off
  // string.
  std::string bytes;
  for (char character : text) {
    if (character == '{') {
      bytes += codes.boldOnCodes;
    } else if (character == '}') {
      bytes += codes.boldOffCodes;
    } else {
      bytes += character;
    }
  }
  return bytes;
}

// The regular game list names its player in columns 9-10; the other columns do not matter here.
std::string RegularLine(int player) {
  // The blank in front and the cut to the last two characters right-align the number: 7 gives " 7"
  // and 12 gives "12". The eight characters before it put it in columns 9-10. A number of three
  // digits would lose its first.
  std::string number = " " + std::to_string(player);
  return "  0 0999" + number.substr(number.size() - 2) + " 1";
}

// The number is used directly as the index, so players count from 1 as in the reports. In these
// tests the status "A" is a player in the pool and a blank one a deleted player, whom the report
// names by number instead.
void SetPlayer(PoolDataBase& pool, int number, std::string_view status, std::string_view first,
               std::string_view middle, std::string_view last) {
  PlayerRecord& player = pool.Players[number];
  player.status = FitToWidth(status, PlayerRecord::STATUS_WIDTH);
  player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
  player.middleInitial = FitToWidth(middle, PlayerRecord::MIDDLE_INITIAL_WIDTH);
  player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
}

// The team is the side of the game, 1 or 2 as in the last index of Schedule, not a team number:
// {8, 2} puts 8 points on the second team.
struct Pick {
  int points;
  int team;
};

// The picks go to games 1, 2, 3 and so on in the order given; a game past the end of the list
// keeps what it had. The guess and the options are text: "Y" is in an option, "N" is not.
void SetEntry(WeekResults& results, int player, std::string_view guess, std::string_view inRight,
              std::string_view inMondayTie, std::initializer_list<Pick> picks) {
  PickEntry& entry = results.PickEntries[player];
  entry.tieBreakerGuess = guess;
  entry.inRightOption = inRight;
  entry.inMondayTieOption = inMondayTie;
  int game = 1;
  for (const Pick& pick : picks) {
    entry.picks[game].points = static_cast<std::int16_t>(pick.points);
    entry.picks[game].team = static_cast<std::int16_t>(pick.team);
    ++game;
  }
}

// Takes the players in the order given, so a test can pass them unsorted and see the report sort
// them. Lines beyond the new count are not cleared; the count alone says where the list ends.
void SetRegularList(WeekResults& results, const std::vector<int>& players) {
  results.regularLineCount = static_cast<std::int16_t>(players.size());
  for (std::size_t line = 0; line < players.size(); ++line) {
    // The list counts its lines from 1 while the vector counts from 0, hence the shift by one.
    results.RegularResultLine[line + 1] = RegularLine(players[line]);
  }
}

// A count of zero or less gives an empty text.
std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

// Cuts at each CR LF pair and keeps the rest after the last pair as a final element, so the result
// has at least one line, an empty one if the text ends with a line end. A form feed does not
// split: it stays in the line it stands in.
std::vector<std::string> SplitLines(std::string_view report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition sets end before the body or the step reads it. The step moves two characters on,
  // past both the CR and the LF.
  for (std::size_t end; (end = report.find("\r\n", start)) != std::string_view::npos;
       start = end + 2) {
    lines.emplace_back(report.substr(start, end - start));
  }
  lines.emplace_back(report.substr(start));
  return lines;
}

// Keeps the printer, pool and week of one test, with short names for the parts the tests change.
// It starts on the Epson; a test that wants another printer calls UsePrinter again before it
// prints.
class ResultMatrixTest : public ResultReportFixture {
 protected:
  ResultMatrixTest() { UsePrinter(PRINTER_EPSON); }

  PoolDataBase& pool() { return data.pool; }
  WeekResults& results() { return data.weekResults; }
  // Refers to the live settings, which report 2 changes while it runs. A test that compares before
  // and after must therefore copy them first, as the ones with a variable named before do.
  const PrinterSettings& codes() const { return data.printer; }

  // Week 2 of pool 3 has four game slots, of which three hold games: the first team of game 1
  // won, game 2 had no loser and game 3 no play. Both side options are in use, and the Monday
  // night game had 40 points. Player 2 is in neither option, player 3 did not play, player 4 was
  // deleted after he played and player 5 was deleted without playing.
  void SetUpSmallWeek() {
    // The local name hides the method of the same name, even in its own initialiser, so the call
    // needs this->.
    PoolDataBase& pool = this->pool();
    pool.PoolParameters[parameter::poolNumber] = 3;
    // The empty text at index 0 only fills the place, because teams are numbered from 1.
    const char* teams[] = {"", "BEARS", "LIONS", "JETS", "BILLS", "RAMS", "COLTS"};
    for (int team = 1; team <= 6; ++team) pool.TeamNames[team] = teams[team];
    for (int game = 1; game <= 3; ++game) {
      // Games 1 to 3 take teams 1-2, 3-4 and 5-6. Slot 4 gets no teams, which is how the report
      // sees that it holds no game.
      pool.Schedule[2][game][1] = 2 * game - 1;
      pool.Schedule[2][game][2] = 2 * game;
    }
    SetPlayer(pool, 1, "A", "John", "A", "Smith");
    // The small letter is on purpose: by plain character codes "adams" would sort after "Smith",
    // while the upper-cased names give adams, Brown, Smith.
    SetPlayer(pool, 2, "A", "Mary", " ", "adams");
    SetPlayer(pool, 3, "A", "Pat", " ", "Jones");
    SetPlayer(pool, 4, " ", "Bob", " ", "Brown");
    SetPlayer(pool, 5, " ", "Sue", " ", "Allen");

    WeekResults& results = this->results();
    results.resultsWeek = 2;
    // The slots and switches of the week go into the copy kept with the results, while the pool
    // number, team names and schedule go into the pool itself. In the switches -1 means in use and
    // 0 not in use.
    results.parameterCopy[parameter::playerSlots] = 5;
    results.parameterCopy[parameter::maxGamesPerWeek] = 4;
    results.parameterCopy[parameter::rightOptionInUse] = -1;
    results.parameterCopy[parameter::mondayTieOptionInUse] = -1;
    results.parameterCopy[parameter::optionIsMondayNight] = -1;
    // Index 0 is unused, 1 to 4 are the game slots and 5, one past the last slot, holds the Monday
    // night points. The codes are 1 for a win of the first team, 2 for the second, 3 for no loser
    // and 0 for no play. Slot 4 has a winner though it holds no game, so that the star line has
    // something to show there.
    results.gameResult = {0, 1, 3, 0, 2, 40};
    // Against the 40 points, the guesses 38, 45 and " 40" differ by 2, 5 and 0. A pick on game 2,
    // which had no loser, counts as right, and one on game 3, which was not played, as wrong. That
    // gives 2 right for player 1, 1 for player 2 and 2 for player 4.
    SetEntry(results, 1, "38", "Y", "Y", {{7, 1}, {8, 2}, {9, 1}});
    SetEntry(results, 2, "45", "N", "N", {{5, 2}, {3, 1}, {1, 2}});
    SetEntry(results, 4, " 40", "Y", "N", {{2, 1}, {4, 1}, {6, 1}});
    // The list is not in name order, and it leaves out player 3, who then appears at the end of
    // the report with no picks, and player 5, who appears nowhere.
    SetRegularList(results, {1, 4, 2});
  }

  std::string Print(ReportId reportId, int linesPerPage = 60) {
    ResultReportRequest request = Request(reportId, linesPerPage);
    // The outcome is stored only if the report returns. When it throws, outcome_ keeps its old
    // value and the file is not read.
    outcome_ = PrintResultMatrix(request);
    return ReportFile(reportId == ReportId::REPORT_MATRIX_ALL ? REPORT_2_FILE : REPORT_1_FILE);
  }

  // Empty until a report has returned, so a comparison with an expected outcome cannot succeed by
  // a default value.
  std::optional<ReportOutcome> outcome_;
};

// The heading lines of the small week, without the letters and labels that differ by report.
const std::string SMALL_WEEK_LEFT_TEXTS[] = {
    "    * RESULTS *     ", Blanks(20), "POOL 3    PAGE 1    ", Blanks(20),
    "WEEK 2              ", Blanks(20), "DATE 10-31-27       ", Blanks(20),
};

// In a player's line each cell ends with the bold-off string, but only a wrong pick starts with
// bold-on. For adams, "{ 2 } 1 }{ 2 }" is wrong, right, wrong; "{ 1}" and "{  5}" are his totals,
// bold because he is in neither option. Smith is in both, so his 2 and 2 stand plain.
TEST_F(ResultMatrixTest, BoldPrintMarksLosersWrongPicksAndOptionsNotPlayed) {
  SetUpSmallWeek();
  const std::string report = Print(ReportId::REPORT_MATRIX_EPSON_HP);

  // Game 4 has no first team, so the columns and labels stop after game 3. The second team of
  // game 1 lost; game 2 had no loser; both teams of game 3 are marked for no play.
  const std::string expected = WithBoldCodes(
      std::string{ESC, 'P', ' ', ESC, '0'} + "\r\n" +
          Lines({
              SMALL_WEEK_LEFT_TEXTS[0] + " { }    { }{ } " + "     ",
              SMALL_WEEK_LEFT_TEXTS[1] + " { }    { }{ } " + "    M",
              SMALL_WEEK_LEFT_TEXTS[2] + " { }    { }{ } " + "    O",
              SMALL_WEEK_LEFT_TEXTS[3] + " { }    { }{ } " + "    N",
              SMALL_WEEK_LEFT_TEXTS[4] + " { }    { }{ } " + "    D",
              SMALL_WEEK_LEFT_TEXTS[5] + " { }    { }{ } " + "    A",
              SMALL_WEEK_LEFT_TEXTS[6] + " { }    { }{ } " + "    Y",
              SMALL_WEEK_LEFT_TEXTS[7] + "B{L}  B { }{C} " + " R   ",
              "{BOLD} = NO PLAY      " + std::string("E{I} JI {R}{O} ") + " I  D",
              "         OR         " + std::string("A{O} EL {A}{L} ") + " G  I",
              "        LOSS        " + std::string("R{N} TL {M}{T} ") + " H  F",
              Blanks(20) + "S{S} SS {S}{S} " + " T  F" + ESC + "2",
              "       GAME #  -->   1  2  3 ",
              "",
              // Sorted by the upper-cased last name; the deleted player keeps his place by it.
              "adams M............>{ 2 } 1 }{ 2 }{ 1}{  5}",
              "*PLAYER # 4 DELETED> 1 } 1 }{ 1 } 2{  0}",
              "Smith JA...........> 1 } 2 }{ 1 } 2  2",
              "Jones P.............",
              "",
          }) +
          "REGULAR GAME COUNT 3     RIGHT OPTION COUNT 2    MONDAY OPTION COUNT 1 " + FORM_FEED,
      codes());
  EXPECT_EQ(report, expected);
  EXPECT_EQ(outcome_, ReportOutcome::PRINTED);
}

// The same week as in the bold test, so the totals must agree with it. A star stands before a
// wrong pick, "*2  1 *2" for adams, and nothing marks the options. In the star line each slot has
// three columns: " * " for game 1, blanks for games 2 and 3, and "*  " for slot 4. A game without
// play thus stars no team, yet the picks on it are starred.
TEST_F(ResultMatrixTest, StarMarksShowLosersAndWrongPicksWithoutBoldPrint) {
  SetUpSmallWeek();
  const PrinterSettings before = codes();
  const std::string report = Print(ReportId::REPORT_MATRIX_ALL);

  // The star line covers every slot of the week, the empty fourth included (its second team won).
  const std::string expected =
      std::string{ESC, 'P', ' ', ESC, '0'} + "\r\n" +
      Lines({
          SMALL_WEEK_LEFT_TEXTS[0] + Blanks(9) + "     ",
          SMALL_WEEK_LEFT_TEXTS[1] + Blanks(9) + "    M",
          SMALL_WEEK_LEFT_TEXTS[2] + Blanks(9) + "    O",
          SMALL_WEEK_LEFT_TEXTS[3] + Blanks(9) + "    N",
          SMALL_WEEK_LEFT_TEXTS[4] + Blanks(9) + "    D",
          SMALL_WEEK_LEFT_TEXTS[5] + Blanks(9) + "    A",
          SMALL_WEEK_LEFT_TEXTS[6] + Blanks(9) + "    Y",
          SMALL_WEEK_LEFT_TEXTS[7] + "BL  B  C " + " R   ",
          "* = LOSS            " + std::string("EI JI RO ") + " I  D",
          Blanks(20) + "AO EL AL " + " G  I",
          Blanks(20) + "RN TL MT " + " H  F",
          Blanks(20) + "SS SS SS " + " T  F" + ESC + "2",
          Blanks(20) + " *       *  ",
          "       GAME #  -->   1  2  3 ",
          "",
          "adams M............>*2  1 *2  1  5",
          "*PLAYER # 4 DELETED> 1  1 *1  2  0",
          "Smith JA...........> 1  2 *1  2  2",
          "Jones P.............",
          "",
      }) +
      "REGULAR GAME COUNT 3     RIGHT OPTION COUNT 2    MONDAY OPTION COUNT 1 " + FORM_FEED;
  EXPECT_EQ(report, expected);
  EXPECT_EQ(codes(), before) << "the bold strings are put back after the report";
}

// The upper line of a player holds the stars and the lower one the points he put on each game. The
// points total adds up the right picks only: 3 for adams, 2 + 4 = 6 for player 4, and 7 + 8 = 15
// for Smith.
TEST_F(ResultMatrixTest, StarMarksWithPointValuesTakeTwoLinesAPlayer) {
  SetUpSmallWeek();
  results().parameterCopy[parameter::pointValuesInUse] = -1;
  results().parameterCopy[parameter::mondayTieOptionInUse] = 0;
  // A title adds two lines above the heading, itself and an empty one. Its nine characters are
  // centred on 80 columns, after 35 blanks.
  pool().PoolTexts[poolText::poolTitle] = "TEST POOL";
  // With this printer the report opens with a lone blank and no escape codes, so the expected text
  // needs no bold strings or spacing codes.
  UsePrinter(PRINTER_OTHER);
  const std::string report = Print(ReportId::REPORT_MATRIX_ALL);

  // Without the Monday night option the guesses still give the difference, unmarked, and no
  // option count follows the games right count.
  const std::string expected = std::string{' '} + "\r\n" +
                               Lines({
                                   Blanks(35) + "TEST POOL",
                                   "",
                                   SMALL_WEEK_LEFT_TEXTS[0] + Blanks(9) + Blanks(9),
                                   SMALL_WEEK_LEFT_TEXTS[1] + Blanks(9) + "        M",
                                   SMALL_WEEK_LEFT_TEXTS[2] + Blanks(9) + "        O",
                                   SMALL_WEEK_LEFT_TEXTS[3] + Blanks(9) + "        N",
                                   SMALL_WEEK_LEFT_TEXTS[4] + Blanks(9) + "        D",
                                   SMALL_WEEK_LEFT_TEXTS[5] + Blanks(9) + "        A",
                                   SMALL_WEEK_LEFT_TEXTS[6] + Blanks(9) + "  P     Y",
                                   SMALL_WEEK_LEFT_TEXTS[7] + "BL  B  C " + "  O  R   ",
                                   "* = LOSS            " + std::string("EI JI RO ") + "  I  I  D",
                                   Blanks(20) + "AO EL AL " + "  N  G  I",
                                   Blanks(20) + "RN TL MT " + "  T  H  F",
                                   Blanks(20) + "SS SS SS " + "  S  T  F",
                                   Blanks(20) + " *       *  ",
                                   "       GAME #  -->   1  2  3 ",
                                   "",
                                   Blanks(19) + "/ *     * ",
                                   "adams M............\\ 5  3  1   3  1  5",
                                   Blanks(19) + "/       * ",
                                   "*PLAYER # 4 DELETED\\ 2  4  6   6  2  0",
                                   Blanks(19) + "/       * ",
                                   "Smith JA...........\\ 7  8  9  15  2  2",
                                   "Jones P.............",
                                   "",
                               }) +
                               "REGULAR GAME COUNT 3     RIGHT OPTION COUNT 2    " + FORM_FEED;
  EXPECT_EQ(report, expected);
}

TEST_F(ResultMatrixTest, EmptyRegularListPrintsTheHeadingAndZeroCounts) {
  SetUpSmallWeek();
  // The three lines set up before stay in place; the count of zero alone must keep the report from
  // printing them.
  results().regularLineCount = 0;
  results().parameterCopy[parameter::rightOptionInUse] = 0;
  results().parameterCopy[parameter::optionIsMondayNight] = 0;
  // The bold form leaves no marks on this printer, so the letters of the losing teams are expected
  // plain.
  UsePrinter(PRINTER_OTHER);
  const std::string report = Print(ReportId::REPORT_MATRIX_EPSON_HP);

  // No player lines and no did-not-play list, though player 3 did not play; with only the tie
  // breaker option its count starts at column 26.
  const std::string lastHeadingLines = Lines({
      Blanks(20) + "SS SS SS " + " T  F",
      "       GAME #  -->   1  2  3 ",
      "",
      "",
  });
  const std::string counts = "REGULAR GAME COUNT 0     TIE BREAKER OPTION COUNT 0 ";
  EXPECT_THAT(report, ::testing::EndsWith(lastHeadingLines + counts + FORM_FEED));
  EXPECT_THAT(report, ::testing::HasSubstr("\r\n    * RESULTS *     " + Blanks(9) + "    B\r\n"))
      << "the tie breaker's label";
}

TEST_F(ResultMatrixTest, EscDuringThePlayerLinesEndsTheReportWithItsClosingStrings) {
  SetUpSmallWeek();
  UsePrinter(PRINTER_LASERJET);
  const PrinterSettings before = codes();
  // The report looks at the keyboard before each player line, so an Esc at the second look lets
  // exactly one player through.
  EscAtPollTerminal escAtSecondPoll(2);
  // The fixture's own console reads another terminal, so this test builds its own console, context
  // and request, each from the one before it. They share the fixture's data and files, which is
  // why ReportFile still finds the output.
  Console escConsole{escAtSecondPoll, clock};
  ProgramContext escContext{data, escConsole, ProgramDevices{files, printers, programs},
                            ErrorHandlerVariant::SIBLING_PRINTING};
  ResultReportRequest request{escContext, ReportId::REPORT_MATRIX_ALL, 2, 62, REPORT_DATE};

  EXPECT_EQ(PrintResultMatrix(request), ReportOutcome::CANCELLED);
  // The first player was printed before the second poll; no did-not-play list, no counts.
  const std::string ending = Lines({
                                 "       GAME #  -->   1  2  3 ",
                                 "",
                                 "adams M............>*2  1 *2  1  5",
                             }) +
                             codes().pageEndCodes + codes().reportEndCodes;
  // The ending is matched as a whole: the closing strings must follow the first player directly,
  // with no second player, list or counts between them.
  EXPECT_THAT(ReportFile(REPORT_2_FILE), ::testing::EndsWith(ending));
  EXPECT_EQ(codes(), before) << "the bold strings are put back after a cancel";
}

// Report 2 empties the bold strings while it runs; however it ends, the next report prints bold.
TEST_F(ResultMatrixTest, BoldStringsComeBackWhenTheReportCannotBeWritten) {
  SetUpSmallWeek();
  const PrinterSettings before = codes();
  // The failure is set for the file by its full path before the run, so it meets report 2 when
  // that report writes.
  files.FailNext(std::string(REPORT_DIRECTORY) + REPORT_2_FILE, FailureCode::DISK_FULL);
  // The key must wait in the terminal beforehand, because Print does not come back to the test
  // until the report is over.
  terminal.Type("\r");
  Print(ReportId::REPORT_MATRIX_ALL);
  EXPECT_EQ(outcome_, ReportOutcome::CANCELLED);
  EXPECT_EQ(codes(), before);
}

// Unlike a full disk, which ends in a cancelled report, this failure leaves the report by an
// exception. The bold strings must then be restored while the stack unwinds, not by code at the
// normal end.
TEST_F(ResultMatrixTest, BoldStringsComeBackWhenAFailureEndsTheProgram) {
  SetUpSmallWeek();
  const PrinterSettings before = codes();
  files.FailNext(std::string(REPORT_DIRECTORY) + REPORT_2_FILE, FailureCode::DEVICE_IO_ERROR);
  terminal.Type("\r");
  EXPECT_THROW(Print(ReportId::REPORT_MATRIX_ALL), EndProgram);
  EXPECT_EQ(codes(), before);
}

TEST_F(ResultMatrixTest, LegalPaperTakesTheLegalStrings) {
  SetUpSmallWeek();
  UsePrinter(PRINTER_LASERJET);
  const std::vector<std::string> lines = SplitLines(Print(ReportId::REPORT_MATRIX_EPSON_HP, 81));
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[0], codes().printerResetCodes + " " + codes().legalPageCodes +
                          codes().legalDenseSpacingCodes);
  EXPECT_THAT(lines[12], ::testing::EndsWith(" T  F" + codes().legalSpacingCodes));
}

// A week of 18 game slots, all in use, with point values; the teams are "T01" to "T36" and every
// first team won.
TEST_F(ResultMatrixTest, EighteenSlotsMoveTheNamesAndTextsLeft) {
  PoolDataBase& pool = this->pool();
  pool.PoolParameters[parameter::poolNumber] = 1;
  WeekResults& results = this->results();
  results.resultsWeek = 1;
  results.parameterCopy[parameter::playerSlots] = 2;
  results.parameterCopy[parameter::maxGamesPerWeek] = 18;
  results.parameterCopy[parameter::pointValuesInUse] = -1;
  results.parameterCopy[parameter::mondayTieOptionInUse] = -1;
  results.parameterCopy[parameter::optionIsMondayNight] = -1;
  for (int team = 1; team <= 36; ++team) {
    pool.TeamNames[team] = std::string(team < 10 ? "T0" : "T") + std::to_string(team);
  }
  for (int game = 1; game <= 18; ++game) {
    pool.Schedule[1][game][1] = 2 * game - 1;
    pool.Schedule[1][game][2] = 2 * game;
    results.gameResult[game] = 1;
  }
  // The Monday night points stand one past the last slot, here at 19. The guess of 30 is off by 1,
  // and 1234 is off by 1203, which prints as 203.
  results.gameResult[19] = 31;
  SetPlayer(pool, 1, "A", "Jane", "Q", "Abercrombie-Fit");
  SetPlayer(pool, 2, " ", "Old", " ", "Zed");
  PickEntry& first = results.PickEntries[1];
  PickEntry& second = results.PickEntries[2];
  first.tieBreakerGuess = "30";
  second.tieBreakerGuess = "1234";
  first.inMondayTieOption = second.inMondayTieOption = "Y";
  for (int game = 1; game <= 18; ++game) {
    first.picks[game] = {static_cast<std::int16_t>(game), 1};
    // The second player is wrong only in game 18, so he has 17 right and, at 1 point a game, 17
    // points. The first player is right throughout, and his points add up to 1 + 2 + ... + 18 =
    // 171.
    second.picks[game] = {1, static_cast<std::int16_t>(game == 18 ? 2 : 1)};
  }
  SetRegularList(results, {2, 1});

  const std::string report = Print(ReportId::REPORT_MATRIX_EPSON_HP);
  const std::vector<std::string> lines = SplitLines(report);
  const auto bold = [&](const std::string& text) { return WithBoldCodes(text, codes()); };

  // One line of codes, 12 of heading, the game numbers, an empty line, two players, an empty line
  // and the counts make 19. The checks below read lines by index and rely on this.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[1], bold("  * RESULTS *    " + Repeated(" { } ", 18) + Blanks(9)));
  // The legend ends at column 17, right before the first game.
  EXPECT_EQ(lines[9], bold("{BOLD} = NO PLAY   " + Repeated(" { } ", 18) + "  I  I  D"));
  EXPECT_EQ(lines[10], bold("         OR      " + Repeated("T{T} ", 18) + "  N  G  I"));
  EXPECT_EQ(lines[13], "    GAME #  -->   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 ");
  // The last name is cut to 13 characters, which fills the name width without dots.
  std::string pointCells;
  // Numbers below 10 get a blank in front, so each cell takes two columns and the gap after it. No
  // cell opens bold, since all his picks are right.
  for (int game = 1; game <= 18; ++game) {
    pointCells += std::string(game < 10 ? " " : "") + std::to_string(game) + " }";
  }
  EXPECT_EQ(lines[15], bold("Abercrombie-F JQ>" + pointCells + "171 18  1"));
  // A difference of 1000 or more shows its last three digits.
  EXPECT_EQ(lines[16], bold("*PLYR # 2DELETED>" + Repeated(" 1 }", 17) + "{ 1 } 17 17203"));
  // The width is measured on the printed lines, as the raw ones also hold the bold strings. The
  // layout just fits: 17 columns for name and mark, 18 x 3 = 54 for the games and 9 for the totals
  // are 80.
  for (const std::string& line : PrintedLines(report, codes())) {
    EXPECT_LE(line.size(), 80u) << line;
  }
}

std::string WideWeekTeam(int team) {
  return std::string(team < 10 ? "T0" : "T") + std::to_string(team);
}

// Weeks of 16 and 18 games, every slot in use, on both reports, with and without point values.
// Game g is "T" and two digits for teams 2g - 1 and 2g; the first team won every game but the
// last, which the second team won. Ann picked every first team, with points 1 to G; Bob every
// second team, with points G down to 1. The Monday night option is in use, the games right option
// not; the Monday night game had 40 points, Ann guessed 30 and Bob 50.
struct WideWeekCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  int games;
  ReportId report;
  bool points;
};

// GoogleTest finds this by its name and parameter type and shows the case's name in messages
// instead of the bytes of the struct.
void PrintTo(const WideWeekCase& wide, std::ostream* out) { *out << wide.name; }

// Adds a parameter to the ordinary fixture, so the wide weeks use the same Print and codes as the
// single tests.
class WideWeekTest : public ResultMatrixTest, public ::testing::WithParamInterface<WideWeekCase> {
 protected:
  // Expected repeats these values in its own texts and sums (pool 3, week 1, names, points, a
  // difference of 10), so a change here needs the same change there.
  void SetUpWideWeek() {
    const WideWeekCase& wide = GetParam();
    PoolDataBase& pool = this->pool();
    pool.PoolParameters[parameter::poolNumber] = 3;
    for (int team = 1; team <= 2 * wide.games; ++team) {
      pool.TeamNames[team] = WideWeekTeam(team);
    }
    WeekResults& results = this->results();
    results.resultsWeek = 1;
    results.parameterCopy[parameter::playerSlots] = 2;
    results.parameterCopy[parameter::maxGamesPerWeek] = wide.games;
    results.parameterCopy[parameter::pointValuesInUse] = wide.points ? -1 : 0;
    results.parameterCopy[parameter::mondayTieOptionInUse] = -1;
    results.parameterCopy[parameter::optionIsMondayNight] = -1;
    for (int game = 1; game <= wide.games; ++game) {
      pool.Schedule[1][game][1] = 2 * game - 1;
      pool.Schedule[1][game][2] = 2 * game;
      results.gameResult[game] = static_cast<std::int16_t>(game == wide.games ? 2 : 1);
    }
    results.gameResult[wide.games + 1] = 40;
    SetPlayer(pool, 1, "A", "Ann", " ", "Lee");
    SetPlayer(pool, 2, "A", "Bob", " ", "Ray");
    for (int game = 1; game <= wide.games; ++game) {
      results.PickEntries[1].picks[game] = {static_cast<std::int16_t>(game), 1};
      // The points run the other way for Bob: with 16 games, 16 on the first and 1 on the last,
      // the one game he has right.
      results.PickEntries[2].picks[game] = {static_cast<std::int16_t>(wide.games + 1 - game), 2};
    }
    // One guess is below the 40 points and one above, so both show 10 only if the report drops the
    // sign.
    results.PickEntries[1].tieBreakerGuess = "30";
    results.PickEntries[2].tieBreakerGuess = "50";
    results.PickEntries[1].inMondayTieOption = results.PickEntries[2].inMondayTieOption = "Y";
    SetRegularList(results, {2, 1});
  }
};

// Two characters: a blank and the digit, or both digits.
std::string TwoCharacters(int number) {
  const std::string text = " " + std::to_string(number);
  return text.substr(text.size() - 2);
}

// Builds the whole report for one case, with braces for bold, from the case alone and not from the
// data or the report's code. Only the 18-game cases use the narrow name layout; the 16-game ones
// have the normal one.
std::string Expected(const WideWeekCase& wide) {
  const bool report1 = wide.report == ReportId::REPORT_MATRIX_EPSON_HP;
  const bool wideLayout = wide.games == 18;
  // The column of the first game, counted from 1. One column before it is the mark, and the names
  // take the rest: 16 characters with 18 games, 19 otherwise.
  const int firstColumn = wideLayout ? 18 : 21;
  const std::string results = wideLayout ? "  * RESULTS *" : "    * RESULTS *";
  const std::string gameNumbers = wideLayout ? "    GAME #  -->" : "       GAME #  -->";
  // Written out with its blanks rather than padded, because padding would count the two braces,
  // which take no columns on paper.
  const std::string legend = wideLayout ? "{BOLD} = NO PLAY   " : "{BOLD} = NO PLAY      ";
  const auto padded = [&](std::string text) {
    text.resize(static_cast<std::size_t>(firstColumn - 1), ' ');
    return text;
  };
  const std::string left[12] = {padded(results),
                                padded(""),
                                padded("POOL 3    PAGE 1"),
                                padded(""),
                                padded("WEEK 1"),
                                padded(""),
                                padded("DATE 10-31-27"),
                                padded(""),
                                report1 ? legend : padded("* = LOSS"),
                                padded(report1 ? "         OR" : ""),
                                padded(report1 ? "        LOSS" : ""),
                                padded("")};
  // The three letters of the names stand on heading lines 10 to 12; the loser's in bold on
  // report 1.
  const auto letters = [&](int line) {
    std::string text;
    for (int game = 1; game <= wide.games; ++game) {
      const std::string first =
          line < 10 ? " " : std::string(1, WideWeekTeam(2 * game - 1)[line - 10]);
      const std::string second =
          line < 10 ? " " : std::string(1, WideWeekTeam(2 * game)[line - 10]);
      // The first team loses only in the last game, so bold moves from the second letter to the
      // first there: "T{T} " becomes "{T}T ".
      const bool firstLost = game == wide.games;
      if (!report1) {
        text += first + second + " ";
      } else if (firstLost) {
        text += "{" + first + "}" + second + " ";
      } else {
        text += first + "{" + second + "} ";
      }
    }
    return text;
  };
  const auto labels = [&](int line) {
    const std::size_t k = static_cast<std::size_t>(line - 1);
    std::string text = wide.points ? std::string("  ") + "      POINTS"[k] + " " : "";
    return text + " " + "       RIGHT"[k] + " " + " " + " MONDAY DIFF"[k];
  };
  std::vector<std::string> lines;
  for (int line = 1; line <= 12; ++line) {
    // The last heading line ends with the code for normal spacing. Its literal is split in two
    // because "\x1b2" would be read as one longer hexadecimal escape.
    lines.push_back(left[line - 1] + letters(line) + labels(line) +
                    (line == 12 ? "\x1b"
                                  "2"
                                : ""));
  }
  // Three columns a game, with the star under the loser: the second team in all games but the
  // last, then the first.
  if (!report1) lines.push_back(padded("") + Repeated(" * ", wide.games - 1) + "*  ");
  std::string numbers = padded(gameNumbers);
  for (int game = 1; game <= wide.games; ++game) numbers += TwoCharacters(game) + " ";
  lines.push_back(numbers);
  lines.push_back("");
  // The name width is firstColumn - 2, and "Lee A" or "Ray B" takes 5 of it, which leaves 14 dots,
  // or 11 with 18 games.
  const std::string nameWidthDots(static_cast<std::size_t>(firstColumn - 2 - 5), '.');
  const int annRight = wide.games - 1;
  // The sum of 1 to annRight, since Ann misses only the last game: 15 x 16 / 2 = 120 for 16 games
  // and 17 x 18 / 2 = 153 for 18.
  const int annPoints = annRight * wide.games / 2;
  struct Line {
    std::string name;
    bool pickedFirstTeams;
    int right;
    int points;
  };
  // In order of last name, the reverse of the list that SetUpWideWeek passes, so the sorting is
  // checked as well.
  for (const Line& player :
       {Line{"Lee A", true, annRight, annPoints}, Line{"Ray B", false, 1, 1}}) {
    std::string cells;
    std::string pointCells;
    for (int game = 1; game <= wide.games; ++game) {
      // True when exactly one of the two holds. Ann picked first teams and is right except in the
      // last game; Bob picked second teams and is right only in the last.
      const bool right = (game == wide.games) != player.pickedFirstTeams;
      const int points = player.pickedFirstTeams ? game : wide.games + 1 - game;
      const std::string team = player.pickedFirstTeams ? " 1" : " 2";
      // With point values, report 1 shows the points in place of the team and marks them by bold.
      // Report 2 puts a lone star here, because its points go on the line below; without point
      // values the star stands directly before the team's digit.
      if (report1) {
        cells += (right ? "" : "{") + (wide.points ? TwoCharacters(points) : team) + " }";
      } else if (wide.points) {
        cells += std::string(" ") + (right ? " " : "*") + " ";
      } else {
        cells += (right ? " " : "*") + team.substr(1) + " ";
      }
      pointCells += TwoCharacters(points) + " ";
    }
    // Right-aligned in three columns with a gap after it: 1 gives "  1 " and 120 gives "120 ".
    const std::string pointsTotal =
        std::string(player.points < 100 ? (player.points < 10 ? "  " : " ") : "") +
        std::to_string(player.points) + " ";
    const std::string totals =
        (wide.points ? pointsTotal : "") + TwoCharacters(player.right) + " 10";
    const std::string name = player.name + nameWidthDots;
    if (!report1 && wide.points) {
      // The slash and the backslash stand in the same column, the one that holds ">" when a player
      // takes a single line.
      lines.push_back(Blanks(firstColumn - 2) + "/" + cells);
      lines.push_back(name + "\\" + pointCells + totals);
    } else {
      lines.push_back(name + ">" + cells + totals);
    }
  }
  lines.push_back("");
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // The counts line has no line end; the form feed follows it directly. Both players played, so no
  // list of absent players comes before it, and the games right option is not in use, so it has no
  // count.
  return std::string{ESC, 'P', ' ', ESC, '0'} + "\r\n" + text +
         "REGULAR GAME COUNT 2     MONDAY OPTION COUNT 2 " + FORM_FEED;
}

// The week must be set up before Print. The braces are replaced afterwards with the same printer's
// strings, and the width check on the printed lines guards the 80 columns at the widest case.
TEST_P(WideWeekTest, FollowsTheLayoutOfItsGameSlots) {
  SetUpWideWeek();
  const std::string report = Print(GetParam().report);
  EXPECT_EQ(report, WithBoldCodes(Expected(GetParam()), codes()));
  for (const std::string& line : PrintedLines(report, codes())) EXPECT_LE(line.size(), 80u) << line;
}

INSTANTIATE_TEST_SUITE_P(
    WideWeeks, WideWeekTest,
    ::testing::Values(
        WideWeekCase{"SixteenGamesInBold", 16, ReportId::REPORT_MATRIX_EPSON_HP, false},
        WideWeekCase{"SixteenGamesInBoldWithPoints", 16, ReportId::REPORT_MATRIX_EPSON_HP, true},
        WideWeekCase{"SixteenGamesWithStarsAndPoints", 16, ReportId::REPORT_MATRIX_ALL, true},
        WideWeekCase{"EighteenGamesInBold", 18, ReportId::REPORT_MATRIX_EPSON_HP, false},
        WideWeekCase{"EighteenGamesWithStars", 18, ReportId::REPORT_MATRIX_ALL, false},
        WideWeekCase{"EighteenGamesWithStarsAndPoints", 18, ReportId::REPORT_MATRIX_ALL, true}),
    [](const ::testing::TestParamInfo<WideWeekCase>& each) {
      return std::string(each.param.name);
    });

// Fifty players of one game each; at 60 lines a page the heading of 12 lines leaves room for 48.
TEST_F(ResultMatrixTest, PageBreaksComeAtTheLinesPerPageUnlessOnlyTheFirstPageHasAHeading) {
  PoolDataBase& pool = this->pool();
  WeekResults& results = this->results();
  results.resultsWeek = 1;
  results.parameterCopy[parameter::playerSlots] = 50;
  results.parameterCopy[parameter::maxGamesPerWeek] = 1;
  pool.Schedule[1][1][1] = 1;
  pool.Schedule[1][1][2] = 2;
  pool.TeamNames[1] = "HOME";
  pool.TeamNames[2] = "AWAY";
  results.gameResult[1] = 1;
  std::vector<int> players;
  for (int player = 1; player <= 50; ++player) {
    // The zero in front of small numbers keeps the name order equal to the number order, so that
    // P49 and P50 are the two left for page 2.
    SetPlayer(pool, player, "A", "Al", " ",
              std::string(player < 10 ? "P0" : "P") + std::to_string(player));
    SetEntry(results, player, "0", "N", "N", {{0, 1}});
    players.push_back(player);
  }
  SetRegularList(results, players);
  const auto playerLinesOf = [](std::string_view page) {
    int count = 0;
    // Adds one for a line with the mark at index 19; the length test comes first so that the index
    // exists. The arrow in the game number line ends at index 17 and is not counted.
    for (const std::string& line : SplitLines(page)) count += line.size() > 20 && line[19] == '>';
    return count;
  };

  const std::string broken = Print(ReportId::REPORT_MATRIX_EPSON_HP, 60);
  const std::size_t pageEnd = broken.find(FORM_FEED);
  ASSERT_NE(pageEnd, std::string::npos);
  EXPECT_EQ(playerLinesOf(std::string_view(broken).substr(0, pageEnd)), 48);
  // The second page starts right after the first form feed. It repeats the dense spacing code but
  // not the codes that open the report.
  const std::string secondPage = broken.substr(pageEnd + 1);
  EXPECT_THAT(secondPage,
              ::testing::StartsWith(std::string{ESC, '0', '\r', '\n'} + "    * RESULTS *"));
  EXPECT_THAT(secondPage, ::testing::HasSubstr("POOL 0    PAGE 2    "));
  // The two line ends in front show that the page's first player follows the empty line under the
  // game numbers. The 5 characters of "P49 A" and 14 dots fill the name width of 19.
  EXPECT_THAT(secondPage, ::testing::HasSubstr(WithBoldCodes(
                              "\r\n\r\nP49 A" + std::string(14, '.') + "> 1 } 1  0\r\n", codes())));
  EXPECT_EQ(playerLinesOf(secondPage), 2);
  // The first form feed found here is also the last character, so the report has two pages and no
  // empty third.
  EXPECT_EQ(secondPage.find(FORM_FEED), secondPage.size() - 1) << "the page end of the report";

  // With 260 lines a page all fifty players fit under the one heading, and the only form feed is
  // the one that ends the report.
  const std::string unbroken = Print(ReportId::REPORT_MATRIX_EPSON_HP, 260);
  EXPECT_EQ(unbroken.find(FORM_FEED), unbroken.size() - 1);
  EXPECT_EQ(playerLinesOf(unbroken), 50);
}

// The shared largest pool, with the week the matrix prints: all 99 players played every game
// with two-digit point values, guesses up to 999 points off, and the side options taken in turn.
void AddLargestWeekOfPicks(SharedData& data) {
  WeekResults& results = data.weekResults;
  // Read from the week itself, so the pool must be filled before this runs.
  const int games = results.parameterCopy[parameter::maxGamesPerWeek];
  results.parameterCopy[parameter::playerSlots] = 99;
  for (int game = 1; game <= games; ++game)
    results.gameResult[game] = static_cast<std::int16_t>(game % 4);
  results.gameResult[games + 1] = 45;
  std::vector<int> players;
  for (int player = 1; player <= 99; ++player) {
    PickEntry& entry = results.PickEntries[player];
    // Spreads the guesses over one to three digits: player 1 gets 37, player 27 gets 999, and
    // player 28 starts again at 36.
    entry.tieBreakerGuess = std::to_string(player * 37 % 1000);
    entry.inRightOption = player % 2 ? "Y" : "N";
    entry.inMondayTieOption = player % 3 ? "Y" : "N";
    for (int game = 1; game <= games; ++game) {
      // The picked side changes from game to game and from player to player: player 1 takes team 1
      // in game 1 and team 2 in game 2, player 2 the other way round.
      entry.picks[game] = {static_cast<std::int16_t>(game + 4),
                           static_cast<std::int16_t>((player + game) % 2 + 1)};
    }
    players.push_back(player);
  }
  SetRegularList(results, players);
}

class ResultMatrixWholeReportTest : public WholeReportFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the largest week takes its number of games from
    // the data.
    WholeReportFixture::SetUp();
    if (IsMaximal(GetParam().set)) AddLargestWeekOfPicks(data);
  }

  int GameSlots() const { return data.weekResults.parameterCopy[parameter::maxGamesPerWeek]; }
  // Where a player's line has its mark, counted from 0.
  std::size_t MarkIndex() const { return GameSlots() == 18 ? 16 : 19; }

  // The widest line of the heading and the players: the names and marks, three columns a game in
  // use, the totals; or the pool title, if it reaches further.
  std::size_t LayoutWidth() const {
    const WeekResults& results = data.weekResults;
    int inUse = 0;
    // Counts the slots up to the first one without a first team. The bound is tested before the
    // schedule is read, so a week with every slot in use does not run past its last slot.
    while (inUse < GameSlots() && data.pool.Schedule[results.resultsWeek][inUse + 1][1] != 0)
      ++inUse;
    const bool points = results.parameterCopy[parameter::pointValuesInUse] != 0;
    // Names, mark, games and totals: 16 + 1 + 54 + 9 = 80 for 18 games with points, and 19 + 1 +
    // 48 + 5 = 73 for 16 games without.
    const int matrixWidth = static_cast<int>(MarkIndex()) + 1 + 3 * inUse + (points ? 9 : 5);
    const int titleLength = static_cast<int>(data.pool.PoolTexts[poolText::poolTitle].size());
    // The last column of the centred title: one of 9 characters that starts in column 36 ends in
    // column 44. Without a title it is 0, so the matrix decides the width.
    const int titleEnd = titleLength == 0 ? 0 : CentredColumn(titleLength, 80) + titleLength - 1;
    return static_cast<std::size_t>(std::max(matrixWidth, titleEnd));
  }

  void ExpectWholeMatrix(ReportId reportId, const char* fileName) {
    ResultReportRequest request = WholeRequest(reportId);
    ASSERT_EQ(PrintResultMatrix(request), ReportOutcome::PRINTED);
    const std::string report = ReportFile(fileName);
    // The counts line is the last and the widest of the report: at most 80 columns.
    ExpectReportWithin(report, data.printer, 80);
    const std::vector<std::string> lines = PrintedLines(report, data.printer);
    EXPECT_THAT(lines.back(), ::testing::StartsWith("REGULAR GAME COUNT"));
    int playerLines = 0;
    // Stops before the last line, as the counts may be wider than the layout; they are held to the
    // 80 columns above.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
      EXPECT_LE(lines[line].size(), LayoutWidth()) << "line " << line + 1 << ": " << lines[line];
      const std::string& text = lines[line];
      // A player's single line has ">" at the mark, and the lower of his two lines has a
      // backslash. The slash of the upper line is left out, so that he counts once.
      playerLines +=
          text.size() > MarkIndex() && (text[MarkIndex()] == '>' || text[MarkIndex()] == '\\');
    }
    EXPECT_EQ(playerLines, data.weekResults.regularLineCount) << "every player of the regular game";
  }
};

TEST_P(ResultMatrixWholeReportTest, BoldPrintMatrixKeepsToItsLayout) {
  ExpectWholeMatrix(ReportId::REPORT_MATRIX_EPSON_HP, REPORT_1_FILE);
}

TEST_P(ResultMatrixWholeReportTest, StarMarkMatrixKeepsToItsLayout) {
  ExpectWholeMatrix(ReportId::REPORT_MATRIX_ALL, REPORT_2_FILE);
}

// Runs both tests above on each pair of data set and printer, so the layout is checked with each
// printer's own strings.
INSTANTIATE_TEST_SUITE_P(WholeReports, ResultMatrixWholeReportTest,
                         ::testing::ValuesIn(EveryDataSetOnEveryPrinter()), WholeReportCaseName);

}  // namespace
}  // namespace talvora::result_matrix_report_test
