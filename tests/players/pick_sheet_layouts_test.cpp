// The sheets' text: exact lines of each layout and of the result sheet, and their edge cases.
#include "players/pick_sheet_layouts.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../console/console_test_support.h"
#include "pick_sheet_test_support.h"
#include "platform/output_device.h"

namespace talvora {
namespace {

using test_support::Columns;
using test_support::EmptyLines;
using test_support::Lines;
using test_support::PackedDate;
using test_support::SplitLines;

// Fourteen blanks centre "ANN B LEE" in 37 columns.
const std::string NAME_LINE = std::string(14, ' ') + "ANN B LEE";
// The line is 79 characters long, so it stays inside the 80 columns that the length tests allow.
const std::string TEAR_LINE =
    " -KEEP TOP-    -SEND BOTTOM-     -PLACE RULER OR FOLD ALONG THIS LINE AND TEAR-";

// GoogleTest builds a new fixture for each test, so a test may change parameters, players or
// schedule freely without touching the next one. The expected texts below rest on what the small
// pool holds: player 7, pool 3, and three games in week 2, of which the first is on Thursday and
// the last on Monday.
struct SheetFixture : ::testing::Test {
  SheetFixture() { test_support::FillSmallPool(pool); }

  // Renders one sheet into memory with a writer of its own, so a sheet's text cannot depend on an
  // earlier call. A player of nullopt asks for the generic sheet.
  std::string Sheet(PickSheetChoice choice, std::optional<int> player = 7, int week = 2) {
    MemoryOutputDevice device;
    ReportWriter writer(device);
    WriteSheet(writer, pool, choice, week, player);
    return device.written;
  }

  // Splits the sheet into lines that the tests address by zero-based index: lines[1] is the second
  // printed line. Text after the last line end counts as a piece of its own, so a properly ended
  // sheet yields one empty piece at the back, which is checked and dropped before lines are
  // counted.
  std::vector<std::string> SheetLines(PickSheetChoice choice, std::optional<int> player = 7,
                                      int week = 2) {
    std::vector<std::string> lines = SplitLines(Sheet(choice, player, week));
    EXPECT_EQ(lines.back(), "") << "the sheet's last line is ended";
    lines.pop_back();
    return lines;
  }

  // Hands out a reference, so a test sets a parameter by assigning to the call. The tests write
  // switches as -1 for on and 0 for off.
  std::int32_t& Parameter(int index) { return pool.PoolParameters[index]; }

  PoolDataBase pool;
};

// Column numbers are one-based. The name field is columns 23 to 59, and with its 14 leading blanks
// "ANN B LEE" starts in column 37. An index into the finished line is one less, which is why later
// tests use substr(22, ...) for the name.
std::string PlayerHeader() {
  return Columns(
      {{5, "09-17-26"}, {15, "WEEK 2 "}, {23, NAME_LINE}, {61, "PLAYER 7 "}, {73, "POOL 3 "}});
}

// With both options in use, Games Right takes the first line and Monday Night the second, beside
// "(REQUIRED)".
const std::string OPTION_LINES =
    Lines({Columns({{1, "_____ Enter Total Monday Night Points"},
                    {42, "__ Enter X for Games Right Option"}}),
           Columns({{1, "(REQUIRED)"}, {42, "__ Enter X for Monday Night Option"}})});
const std::string NOTICE =
    Lines({Columns({{16, "*** SEND EARLY - FIRST GAME IS ON THURSDAY ***"}})});

// The stub is 15 lines: 13 from the tear line to the blank line after the grid, then the two
// option lines. Games run down the grid's three rows before moving right, so three games fill just
// the first column, yet five columns are headed all the same.
std::string Stub() {
  return Lines({TEAR_LINE, std::string(80, '-'), "",
                Columns({{1, "PLAYER 7 "}, {13, "WEEK 2 "}, {23, NAME_LINE}, {73, "POOL 3 "}}), "",
                Columns({{1, "GM  PNTS TM"},
                         {13, "GM  PNTS TM"},
                         {26, "GM  PNTS TM"},
                         {39, "GM  PNTS TM"},
                         {52, "GM  PNTS TM"}}),
                "", " 1  ____ __", "", " 2  ____ __", "", " 3  ____ __", ""}) +
         OPTION_LINES;
}

// The right half of a half-page sheet starts in column 42, and its heading is printed along with
// the left one.
const std::string HALF_PAGE_HEADINGS =
    Lines({Columns({{1, "GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM"},
                    {42, "GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM"}})});
// Games are numbered down the left half first. Three games need (3 + 1) / 2 = 2 rows, so row 1
// pairs game 1 with game 3. The letter after the number marks the day, T for Thursday and M for
// Monday. The home team stands 13 columns after the away team, which leaves 12 characters for a
// name and one blank.
const std::string HALF_PAGE_ROW_1 = Lines({Columns({{1, " 1T ____ __"},
                                                    {14, "LIONS"},
                                                    {27, "BEARS"},
                                                    {42, " 3M ____ __"},
                                                    {55, "RAMS"},
                                                    {68, "JETS"}})});
// Game 2's partner would be game 4, which does not exist, so the row ends after the home team. Its
// day has no letter, and a blank holds that place.
const std::string HALF_PAGE_ROW_2 =
    Lines({Columns({{1, " 2  ____ __"}, {14, "HAWKS"}, {27, "COLTS"}})});

// The body has room for 18 games at two lines each. Three games leave 15 places, so 2 * 15 empty
// lines replace them and 2 more separate the option lines. That brings the body to 50 lines
// whatever the number of games.
std::string FullPageBody() {
  return Lines({"", "", PlayerHeader(), "", "",
                Columns({{13, "GAME  POINTS  TEAM  1=AWAY TEAM       2=HOME TEAM"}}), "",
                Columns({{14, " 1    ____    __   LIONS         AT  BEARS         THURSDAY"}}), "",
                Columns({{14, " 2    ____    __   HAWKS         AT  COLTS         "}}), "",
                Columns({{14, " 3    ____    __   RAMS          AT  JETS          MONDAY"}})}) +
         EmptyLines(2 * 15 + 2) + OPTION_LINES + EmptyLines(2) + NOTICE + EmptyLines(1);
}

TEST_F(SheetFixture, HalfPageWithStub) {
  // This layout is single spaced to make room for the stub. Nine rows are reserved and two are
  // used, hence 7 empty lines. The part above the stub is 17 lines, and the 15 of the stub make
  // 32.
  const std::string expected = Lines({"", PlayerHeader(), ""}) + HALF_PAGE_HEADINGS +
                               HALF_PAGE_ROW_1 + HALF_PAGE_ROW_2 + EmptyLines(7) + OPTION_LINES +
                               NOTICE + EmptyLines(1) + Stub();
  EXPECT_EQ(Sheet(PickSheetChoice::HALF_PAGE_WITH_STUB), expected);
}

TEST_F(SheetFixture, HalfPageWithoutStub) {
  // Without a stub the rows are double spaced, so the seven unused rows cost 2 * 7 lines, plus 2
  // before the options. The total is again 32 lines, the same as with a stub.
  const std::string expected = Lines({"", "", PlayerHeader(), "", ""}) + HALF_PAGE_HEADINGS +
                               EmptyLines(1) + HALF_PAGE_ROW_1 + EmptyLines(1) + HALF_PAGE_ROW_2 +
                               EmptyLines(2 * 7 + 2) + OPTION_LINES + EmptyLines(2) + NOTICE +
                               EmptyLines(1);
  EXPECT_EQ(Sheet(PickSheetChoice::HALF_PAGE_WITHOUT_STUB), expected);
}

TEST_F(SheetFixture, FullPageWithAndWithoutStub) {
  // A full page is not squeezed to fit the stub: the 15 stub lines are simply added to the same 50
  // line body, giving 65.
  EXPECT_EQ(Sheet(PickSheetChoice::FULL_PAGE_WITHOUT_STUB), FullPageBody());
  EXPECT_EQ(Sheet(PickSheetChoice::FULL_PAGE_WITH_STUB), FullPageBody() + Stub());
}

TEST_F(SheetFixture, ResultSheetHasNoPointsNamesOptionEntriesOrStub) {
  // Without the points blank an entry is five characters shorter, so the team names start at 9 and
  // 22 instead of 14 and 27. The place of "(REQUIRED)" is left as an empty line, which keeps the
  // notice at index 30 as on the half page without stub.
  const std::string headings = "GM  TM  1=AWAY TEAM  2=HOME TEAM";
  const std::string expected =
      Lines({"", "",
             Columns({{5, "09-17-26"}, {15, "WEEK 2 "}, {35, "* RESULT SHEET *"}, {73, "POOL 3 "}}),
             "", "", Columns({{1, headings}, {42, headings}}), "",
             Columns({{1, " 1T __"},
                      {9, "LIONS"},
                      {22, "BEARS"},
                      {42, " 3M __"},
                      {50, "RAMS"},
                      {63, "JETS"}}),
             "", Columns({{1, " 2  __"}, {9, "HAWKS"}, {22, "COLTS"}})}) +
      EmptyLines(2 * 7 + 2) + Lines({"_____ Enter Total Monday Night Points", "", "", ""}) +
      Lines({Columns({{22, "*** FIRST GAME IS ON THURSDAY ***"}})}) + EmptyLines(1);
  // A player number given to a result sheet is not shown.
  EXPECT_EQ(Sheet(PickSheetChoice::GAME_RESULT_SHEETS, 7), expected);
}

TEST_F(SheetFixture, GenericSheetHasBlanksForNameAndNumber) {
  const std::vector<std::string> lines =
      SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB, std::nullopt);
  // The name blank starts in column 24, one to the right of the field where a centred name is
  // placed.
  EXPECT_EQ(lines[1], Columns({{5, "09-17-26"},
                               {15, "WEEK 2 "},
                               {24, "NAME_______________________________"},
                               {61, "PLAYER____"},
                               {73, "POOL 3 "}}));
  // Index 20 is the stub's own header: 17 lines of sheet come first, then the tear line, the
  // dashes and an empty line.
  EXPECT_EQ(lines[20], Columns({{1, "PLAYER____"},
                                {13, "WEEK 2 "},
                                {24, "NAME_______________________________"},
                                {73, "POOL 3 "}}));
}

TEST_F(SheetFixture, ShortLabelsOnHeaderAndStub) {
  // The short labels start further right so that the numbers hardly move. The pool number stays in
  // column 78 and the stub's player number in column 8, while the player number in the header goes
  // from column 68 to 69.
  Parameter(parameter::shortSheetLabels) = -1;
  const std::vector<std::string> lines = SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB);
  EXPECT_EQ(
      lines[1],
      Columns({{5, "09-17-26"}, {15, "WEEK 2 "}, {23, NAME_LINE}, {67, "P 7 "}, {75, "PL 3 "}}));
  EXPECT_EQ(lines[20], Columns({{6, "P 7 "}, {13, "WEEK 2 "}, {23, NAME_LINE}, {75, "PL 3 "}}));
  const std::vector<std::string> generic =
      SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB, std::nullopt);
  // The generic stub uses the short label too, with the blank directly after the "P" and the name
  // blank unchanged.
  EXPECT_EQ(generic[20], Columns({{6, "P____"},
                                  {13, "WEEK 2 "},
                                  {24, "NAME_______________________________"},
                                  {75, "PL 3 "}}));
}

TEST_F(SheetFixture, NameLineHasOneBlankWithoutInitialAndIsCentredHalfToEven) {
  PlayerRecord& player = pool.Players[7];
  // A blank initial must drop out together with its separator, or "ANN" and "LEE" would stand
  // three blanks apart. Index 2 is the header here because this layout opens with two empty lines.
  player.middleInitial = " ";
  // "ANN LEE" leaves 30 columns: 15 blanks in front.
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[2].substr(22, 22),
            std::string(15, ' ') + "ANN LEE");
  // "ANNABEL LEE" leaves 26: 13 blanks; "ANNA LEE" leaves 29, 14.5, which goes to the even 14.
  player.firstName = FitToWidth("Annabel", PlayerRecord::FIRST_NAME_WIDTH);
  // The length of 24 is the 13 blanks and the 11 letters. The stored name is in mixed case and
  // padded to its field width, so this also checks that the sheet prints capitals and that padding
  // does not count in the centring.
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[2].substr(22, 24),
            std::string(13, ' ') + "ANNABEL LEE");
  player.firstName = FitToWidth("Anna", PlayerRecord::FIRST_NAME_WIDTH);
  // Rounding 14.5 up would give 15 blanks and push the name one column to the right.
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[2].substr(22, 22),
            std::string(14, ' ') + "ANNA LEE");
}

TEST_F(SheetFixture, WithoutPointsTheBlanksAndHeadingsAreShort) {
  // With point values off, the "____" and its separating blank vanish from each half-page entry.
  // Everything after them moves five columns left, which gives the same rows as on a result sheet.
  Parameter(parameter::pointValuesInUse) = 0;
  const std::vector<std::string> half = SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB);
  EXPECT_EQ(half[3], Columns({{1, "GM  TM  1=AWAY TEAM  2=HOME TEAM"},
                              {42, "GM  TM  1=AWAY TEAM  2=HOME TEAM"}}));
  EXPECT_EQ(half[4], Columns({{1, " 1T __"},
                              {9, "LIONS"},
                              {22, "BEARS"},
                              {42, " 3M __"},
                              {50, "RAMS"},
                              {63, "JETS"}}));
  // The stub's grid columns keep their starting positions; only the text inside each becomes
  // shorter.
  EXPECT_EQ(
      half[22],
      Columns({{1, "GM  TM"}, {13, "GM  TM"}, {26, "GM  TM"}, {39, "GM  TM"}, {52, "GM  TM"}}));
  EXPECT_EQ(half[24], " 1  __");
  const std::vector<std::string> full = SheetLines(PickSheetChoice::FULL_PAGE_WITHOUT_STUB);
  // Here the whole "POINTS  " heading goes, eight characters, and the game lines lose the same
  // width, so the team names still stand under their headings.
  EXPECT_EQ(full[5], Columns({{13, "GAME  TEAM  1=AWAY TEAM       2=HOME TEAM"}}));
  EXPECT_EQ(full[7], Columns({{14, " 1    __   LIONS         AT  BEARS         THURSDAY"}}));
}

// One combination of the three option switches, with the two complete lines the sheet must show
// for it.
struct OptionCase {
  const char* name;
  bool rightOption;
  bool mondayTieOption;
  bool mondayNight;
  std::string firstLine;
  std::string secondLine;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter.
// Without it a failure would print the bytes of the struct.
void PrintTo(const OptionCase& testCase, std::ostream* out) { *out << testCase.name; }

class OptionLinesTest : public SheetFixture, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionLinesTest, RightHalfFollowsTheOptionsInUse) {
  const OptionCase& option = GetParam();
  Parameter(parameter::rightOptionInUse) = option.rightOption ? -1 : 0;
  Parameter(parameter::mondayTieOptionInUse) = option.mondayTieOption ? -1 : 0;
  Parameter(parameter::optionIsMondayNight) = option.mondayNight ? -1 : 0;
  // On this layout, indexes 26 and 27 are the two option lines whatever the switches are, because
  // lines that are not needed lose their text but not their place.
  const std::vector<std::string> lines = SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB);
  EXPECT_EQ(lines[26], option.firstLine);
  EXPECT_EQ(lines[27], option.secondLine);
}

const std::string MONDAY_POINTS = "_____ Enter Total Monday Night Points";
const std::string TIE_POINTS = "_____ Enter Tie Breaker Game Points";

// The cases pin two rules. The Monday Night switch alone picks the wording of the points line,
// even when neither option is in use. The Games Right text comes first and the tie option takes
// the next free line, so it stands on the first line when alone and on the second when both are
// on.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionLinesTest,
    ::testing::Values(
        OptionCase{"Neither", false, false, true, MONDAY_POINTS, "(REQUIRED)"},
        OptionCase{"RightOnly", true, false, false,
                   Columns({{1, TIE_POINTS}, {42, "__ Enter X for Games Right Option"}}),
                   "(REQUIRED)"},
        OptionCase{"TieBreakerOnly", false, true, false,
                   Columns({{1, TIE_POINTS}, {42, "__ Enter X for Tie Breaker Game Option"}}),
                   "(REQUIRED)"},
        OptionCase{"MondayNightOnly", false, true, true,
                   Columns({{1, MONDAY_POINTS}, {42, "__ Enter X for Monday Night Option"}}),
                   "(REQUIRED)"},
        OptionCase{"RightAndTieBreaker", true, true, false,
                   Columns({{1, TIE_POINTS}, {42, "__ Enter X for Games Right Option"}}),
                   Columns({{1, "(REQUIRED)"}, {42, "__ Enter X for Tie Breaker Game Option"}})}),
    test_support::CaseName<OptionCase>);

// The day codes belong to games 1, 2 and 3 in that order, so each case needs three of them. An
// empty notice means that no notice may be printed.
struct NoticeCase {
  const char* name;
  bool mondayNight;
  std::vector<int> dayCodes;
  std::string notice;
};

void PrintTo(const NoticeCase& testCase, std::ostream* out) { *out << testCase.name; }

class NoticeLineTest : public SheetFixture, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeLineTest, NamesTheEarliestQualifyingDay) {
  const NoticeCase& notice = GetParam();
  Parameter(parameter::optionIsMondayNight) = notice.mondayNight ? -1 : 0;
  for (int game = 1; game <= 3; ++game) {
    // Element 3 of a schedule entry is the packed date. The calendar date is the same for all
    // three games, so the outcome can depend only on the day code.
    pool.Schedule[2][game][3] =
        PackedDate(notice.dayCodes[static_cast<std::size_t>(game - 1)], 9, 17, 26);
  }
  // When no day qualifies the expected line is empty rather than missing, so the index below is
  // valid in either case.
  const std::string expected =
      notice.notice.empty()
          ? ""
          : Columns({{16, "*** SEND EARLY - FIRST GAME IS ON " + notice.notice + " ***"}});
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[30], expected);
}

// The smallest qualifying code wins, wherever it stands among the games: {5, 3, 8} gives 3,
// Wednesday. In a Monday Night pool code 1 is passed over, so {1, 5, 7} gives Friday. In a tie
// breaker pool code 1 counts but 6 and 7 do not, so {6, 7, 9} gives no notice.
INSTANTIATE_TEST_SUITE_P(
    Days, NoticeLineTest,
    ::testing::Values(NoticeCase{"ThursdayInMondayNightPool", true, {7, 4, 1}, "THURSDAY"},
                      NoticeCase{"MondayCountsInTieBreakerPool", false, {4, 1, 7}, "MONDAY"},
                      NoticeCase{"MondayDoesNotCountInMondayNightPool", true, {1, 5, 7}, "FRIDAY"},
                      NoticeCase{"SaturdayCountsInMondayNightPool", true, {6, 7, 1}, "SATURDAY"},
                      NoticeCase{"SaturdayDoesNotCountInTieBreakerPool", false, {6, 7, 9}, ""},
                      NoticeCase{
                          "SmallestOfSeveralInMondayNightPool", true, {5, 3, 8}, "WEDNESDAY"},
                      NoticeCase{"OnlyMondayInMondayNightPool", true, {1, 9, 0}, ""}),
    test_support::CaseName<NoticeCase>);

TEST_F(SheetFixture, CodeSevenAndEightGiveANoticeWithoutADayName) {
  for (int code : {7, 8}) {
    // All three games get the same code, so no smaller one can win. The small pool is a Monday
    // Night pool, where these codes do qualify.
    for (int game = 1; game <= 3; ++game) pool.Schedule[2][game][3] = PackedDate(code, 9, 17, 26);
    EXPECT_EQ(EarliestDay(pool, 2), code);
    // Both codes print with an empty day name, which leaves the blanks on either side of it next
    // to each other before the closing stars.
    EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[30],
              Columns({{16, "*** SEND EARLY - FIRST GAME IS ON  ***"}}));
  }
}

// Switching the notice off empties its line but does not remove it, so the sheet keeps its length.
// The switch also governs the result sheet, whose text does not say "SEND EARLY".
TEST_F(SheetFixture, WithoutEarlyNoticeTheLineStaysEmpty) {
  Parameter(parameter::sendEarlyNotice) = 0;
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[30], "");
  EXPECT_EQ(SheetLines(PickSheetChoice::GAME_RESULT_SHEETS)[30], "");
}

// A week of `games` games, team 1 against team 2 on a Sunday.
void FillWeek(PoolDataBase& pool, int week, int games) {
  // The limit is raised to 18 because the game count is cut at this parameter; a lower value would
  // hide some of the games filled in below.
  pool.PoolParameters[parameter::maxGamesPerWeek] = 18;
  for (int game = 1; game <= LAST_GAME; ++game) {
    // Slots after the last game are zeroed, since an empty slot is what ends the week and games of
    // the small pool must not remain. In an entry, element 1 is the away team, 2 the home team and
    // 3 the date.
    pool.Schedule[week][game] = game <= games
                                    ? std::array<std::int32_t, 4>{0, 1, 2, PackedDate(7, 9, 20, 26)}
                                    : std::array<std::int32_t, 4>{};
  }
}

TEST_F(SheetFixture, FourteenGamesFillSevenRowsAndFiveGridColumns) {
  FillWeek(pool, 2, 14);
  const std::vector<std::string> lines = SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB);
  // Fourteen games make seven rows, so game 8 starts the right half beside game 1, and the last
  // row pairs 7 with 14. The two substrings are the number places at columns 1 and 42.
  EXPECT_EQ(lines[4].substr(0, 2) + lines[4].substr(41, 2), " 1 8");
  EXPECT_EQ(lines[10].substr(0, 2) + lines[10].substr(41, 2), " 714");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[22], Columns({{1, "GM  PNTS TM"},
                                {13, "GM  PNTS TM"},
                                {26, "GM  PNTS TM"},
                                {39, "GM  PNTS TM"},
                                {52, "GM  PNTS TM"}}));
  // Each grid column holds three games, so the columns start with games 1, 4, 7, 10 and 13.
  EXPECT_EQ(lines[24], Columns({{1, " 1  ____ __"},
                                {13, " 4  ____ __"},
                                {26, " 7  ____ __"},
                                {39, "10  ____ __"},
                                {52, "13  ____ __"}}));
  // The third grid row would end with game 15, which is not there, so it stops after the fourth
  // column.
  EXPECT_EQ(
      lines[28],
      Columns({{1, " 3  ____ __"}, {13, " 6  ____ __"}, {26, " 9  ____ __"}, {39, "12  ____ __"}}));
}

TEST_F(SheetFixture, SixteenGamesHeadASixthGridColumn) {
  FillWeek(pool, 2, 16);
  const std::vector<std::string> lines = SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB);
  // The sixth column starts at column 65, index 64, and is headed only when a game reaches it.
  // Game 16 is the first that does, as 3 * 5 + 1.
  EXPECT_EQ(lines[22].substr(64), "GM  PNTS TM");
  EXPECT_EQ(lines[24].substr(64), "16  ____ __");
  // Game 17 is missing, so the second grid row ends with game 14: it starts in column 52 and is 11
  // characters long, which makes 62.
  EXPECT_EQ(lines[26].size(), 62u);
}

// Weeks of 16 and 18 games, every sheet kind. Game g is "AWAY" against "HOME" with g's two digits;
// game 1 is on the Thursday, the last game on the Monday, the others on the Sunday.
struct WideSheetCase {
  const char* name;
  int games;
  PickSheetChoice choice;
};

void PrintTo(const WideSheetCase& wide, std::ostream* out) { *out << wide.name; }

// Two digits keep all the made-up team names the same length, so any shift on the sheet comes from
// the layout and not from the name.
std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

class WideSheetTest : public SheetFixture, public ::testing::WithParamInterface<WideSheetCase> {
 protected:
  // The base constructor has already filled the small pool, so this replaces its week 2 but keeps
  // its player, pool number and options, on which the expected text relies. GoogleTest sets the
  // parameter before it builds the fixture, so GetParam can be used here.
  WideSheetTest() {
    const int games = GetParam().games;
    FillWeek(pool, 2, games);
    for (int game = 1; game <= games; ++game) {
      // Game g is played by teams 2g - 1 and 2g, so no team appears twice: game 18 has teams 35
      // and 36. A swapped or repeated game would show in the names.
      pool.TeamNames[static_cast<std::size_t>(2 * game - 1)] = "AWAY" + TwoDigits(game);
      pool.TeamNames[static_cast<std::size_t>(2 * game)] = "HOME" + TwoDigits(game);
      // FillWeek's date is replaced as well, so the date in the expected header, 09-17-26, holds
      // for every game of the week.
      pool.Schedule[2][game] = {0, 2 * game - 1, 2 * game,
                                PackedDate(game == 1       ? 4
                                           : game == games ? 1
                                                           : 7,
                                           9, 17, 26)};
    }
  }
};

std::string TwoCharacterNumber(int number) {
  return (number < 10 ? " " : "") + std::to_string(number);
}

// Builds the expected sheet from the layout rules without calling the sheet writer. It presumes
// the small pool's settings: points in use, both options on, and the early notice sent. Only the
// number of games and the layout vary.
std::string ExpectedWideSheet(const WideSheetCase& wide) {
  const bool resultSheet = wide.choice == PickSheetChoice::GAME_RESULT_SHEETS;
  const bool halfPage = resultSheet || wide.choice == PickSheetChoice::HALF_PAGE_WITH_STUB ||
                        wide.choice == PickSheetChoice::HALF_PAGE_WITHOUT_STUB;
  const bool stub = wide.choice == PickSheetChoice::HALF_PAGE_WITH_STUB ||
                    wide.choice == PickSheetChoice::FULL_PAGE_WITH_STUB;
  const int games = wide.games;
  // Rounding up puts the odd game in the left half: 16 games give 8 rows, and 17 or 18 give 9.
  const int rows = (games + 1) / 2;
  const auto away = [](int game) { return "AWAY" + TwoDigits(game); };
  const auto home = [](int game) { return "HOME" + TwoDigits(game); };
  const auto letter = [&](int game) { return game == 1 ? "T" : game == games ? "M" : " "; };
  const auto dayName = [&](int game) {
    return game == 1 ? "THURSDAY" : game == games ? "MONDAY" : "";
  };
  const std::string blanks = resultSheet ? " __" : " ____ __";
  // The offset is the width of an entry plus two blanks: " 1T ____ __" has 11 characters, giving
  // 13, and " 1T __" has 6, giving 8.
  const int teamOffset = resultSheet ? 8 : 13;

  std::string sheet;
  const auto line = [&](const std::string& text) { sheet += text + "\r\n"; };
  const auto empty = [&](int count) { sheet += EmptyLines(count); };
  const std::string header =
      resultSheet
          ? Columns({{5, "09-17-26"}, {15, "WEEK 2 "}, {35, "* RESULT SHEET *"}, {73, "POOL 3 "}})
          : PlayerHeader();
  // Only the half page with a stub saves lines here; the other layouts have two empty lines above
  // and below the header.
  empty(wide.choice == PickSheetChoice::HALF_PAGE_WITH_STUB ? 1 : 2);
  line(header);
  empty(wide.choice == PickSheetChoice::HALF_PAGE_WITH_STUB ? 1 : 2);
  if (halfPage) {
    const std::string headings =
        resultSheet ? "GM  TM  1=AWAY TEAM  2=HOME TEAM" : "GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM";
    line(Columns({{1, headings}, {42, headings}}));
    for (int row = 1; row <= rows; ++row) {
      if (wide.choice != PickSheetChoice::HALF_PAGE_WITH_STUB) empty(1);
      // The right half continues where the left one ends. With 16 games, row 1 shows game 9 on the
      // right and row 8 shows game 16.
      const int right = row + rows;
      std::string text = Columns({{1, TwoCharacterNumber(row) + letter(row) + blanks},
                                  {1 + teamOffset, away(row)},
                                  {14 + teamOffset, home(row)}});
      if (right <= games) {
        text = Columns({{1, text},
                        {42, TwoCharacterNumber(right) + letter(right) + blanks},
                        {42 + teamOffset, away(right)},
                        {55 + teamOffset, home(right)}});
      }
      line(text);
    }
    // Unused rows are paid back as empty lines so that the length stays fixed. Sixteen games leave
    // one spare row: 1 line in the single-spaced layout, or 2 * 1 + 2 = 4 in the double-spaced
    // ones.
    const int spare = 9 - rows;
    empty(wide.choice == PickSheetChoice::HALF_PAGE_WITH_STUB ? spare : 2 * spare + 2);
  } else {
    line(Columns({{13, "GAME  POINTS  TEAM  1=AWAY TEAM       2=HOME TEAM"}}));
    for (int game = 1; game <= games; ++game) {
      empty(1);
      // The names are padded to 12 characters so that "AT" and the day name line up from game to
      // game. A Sunday game has no day name, and its line ends in the padding.
      line(Columns(
          {{14, TwoCharacterNumber(game) + "    ____    __   " + FitToWidth(away(game), 12) +
                    "  AT  " + FitToWidth(home(game), 12) + "  " + dayName(game)}}));
    }
    // Each missing game gives back the two lines it would have used: 16 games leave 6 empty lines
    // here and 18 leave 2.
    empty(2 * (18 - games) + 2);
  }
  if (resultSheet) {
    line("_____ Enter Total Monday Night Points");
    // Stands in for the second option line, so the notice is at the same place as on the other
    // sheets.
    empty(1);
  } else {
    sheet += OPTION_LINES;
  }
  if (wide.choice != PickSheetChoice::HALF_PAGE_WITH_STUB) empty(2);
  sheet += resultSheet ? Lines({Columns({{22, "*** FIRST GAME IS ON THURSDAY ***"}})}) : NOTICE;
  empty(1);
  if (stub) {
    line(TEAR_LINE);
    line(std::string(80, '-'));
    empty(1);
    line(Columns({{1, "PLAYER 7 "}, {13, "WEEK 2 "}, {23, NAME_LINE}, {73, "POOL 3 "}}));
    empty(1);
    line(Columns({{1, "GM  PNTS TM"},
                  {13, "GM  PNTS TM"},
                  {26, "GM  PNTS TM"},
                  {39, "GM  PNTS TM"},
                  {52, "GM  PNTS TM"},
                  {65, "GM  PNTS TM"}}));
    constexpr int GRID_COLUMNS[] = {1, 13, 26, 39, 52, 65};
    for (int gridRow = 1; gridRow <= 3; ++gridRow) {
      empty(1);
      std::string text;
      for (int column = 0; column < 6; ++column) {
        // Numbers run down the columns: row 1 of the last column is 3 * 5 + 1 = 16. In a week of
        // 16 games, rows 2 and 3 would ask for 17 and 18 there, and the check below leaves those
        // places out.
        const int game = 3 * column + gridRow;
        if (game <= games)
          text =
              Columns({{1, text}, {GRID_COLUMNS[column], TwoCharacterNumber(game) + "  ____ __"}});
      }
      line(text);
    }
    empty(1);
    sheet += OPTION_LINES;
  }
  return sheet;
}

TEST_P(WideSheetTest, FollowsTheLayoutAndKeepsItsLength) {
  const std::string sheet = Sheet(GetParam().choice);
  EXPECT_EQ(sheet, ExpectedWideSheet(GetParam()));
  std::vector<std::string> lines = SplitLines(sheet);
  lines.pop_back();
  const bool fullPage = GetParam().choice == PickSheetChoice::FULL_PAGE_WITH_STUB ||
                        GetParam().choice == PickSheetChoice::FULL_PAGE_WITHOUT_STUB;
  // The expected text and the sheet could both grow by a line, so the length is pinned by plain
  // numbers too: 50 for a full page, 65 with its stub, and 32 for the rest.
  EXPECT_EQ(lines.size(), GetParam().choice == PickSheetChoice::FULL_PAGE_WITH_STUB ? 65u
                          : fullPage                                                ? 50u
                                                                                    : 32u);
  for (const std::string& text : lines) EXPECT_LE(text.size(), 80u) << text;
}

// Eighteen games fill each slot of every layout, with no spare rows. Sixteen leave one spare row
// and a sixth grid column with a single game.
INSTANTIATE_TEST_SUITE_P(
    WideWeeks, WideSheetTest,
    ::testing::Values(
        WideSheetCase{"SixteenGamesHalfPageWithStub", 16, PickSheetChoice::HALF_PAGE_WITH_STUB},
        WideSheetCase{"SixteenGamesHalfPage", 16, PickSheetChoice::HALF_PAGE_WITHOUT_STUB},
        WideSheetCase{"SixteenGamesFullPageWithStub", 16, PickSheetChoice::FULL_PAGE_WITH_STUB},
        WideSheetCase{"SixteenGamesFullPage", 16, PickSheetChoice::FULL_PAGE_WITHOUT_STUB},
        WideSheetCase{"SixteenGamesResultSheet", 16, PickSheetChoice::GAME_RESULT_SHEETS},
        WideSheetCase{"EighteenGamesHalfPageWithStub", 18, PickSheetChoice::HALF_PAGE_WITH_STUB},
        WideSheetCase{"EighteenGamesHalfPage", 18, PickSheetChoice::HALF_PAGE_WITHOUT_STUB},
        WideSheetCase{"EighteenGamesFullPageWithStub", 18, PickSheetChoice::FULL_PAGE_WITH_STUB},
        WideSheetCase{"EighteenGamesFullPage", 18, PickSheetChoice::FULL_PAGE_WITHOUT_STUB},
        WideSheetCase{"EighteenGamesResultSheet", 18, PickSheetChoice::GAME_RESULT_SHEETS}),
    test_support::CaseName<WideSheetCase>);

TEST_F(SheetFixture, SevenGamesLeaveRowFourWithoutARightEntry) {
  FillWeek(pool, 2, 7);
  const std::vector<std::string> lines = SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB);
  // Seven games make four rows, so the right half starts with game 5 and holds only three.
  EXPECT_EQ(lines[4].substr(41, 2), " 5");
  EXPECT_EQ(lines[7], Columns({{1, " 4  ____ __"}, {14, "LIONS"}, {27, "BEARS"}}));
  EXPECT_EQ(lines[24], Columns({{1, " 1  ____ __"}, {13, " 4  ____ __"}, {26, " 7  ____ __"}}));
  // The third grid column has game 7 alone, so the second row stops after game 5.
  EXPECT_EQ(lines[26], Columns({{1, " 2  ____ __"}, {13, " 5  ____ __"}}));
}

TEST_F(SheetFixture, GamesEndAtTheFirstEmptySlotAndAtMaxGamesPerWeek) {
  EXPECT_EQ(SheetGameCount(pool, 2), 3);
  // Slot 4 is still empty, so a game behind the gap in slot 5 is not counted.
  pool.Schedule[2][5] = {0, 1, 2, 0};
  EXPECT_EQ(SheetGameCount(pool, 2), 3);
  // The parameter wins over the table: three games are stored, but only two may be counted.
  Parameter(parameter::maxGamesPerWeek) = 2;
  EXPECT_EQ(SheetGameCount(pool, 2), 2);
}

// Every sheet of a layout has the same length, whatever the week holds: two half-page sheets and
// their cutting lines make a page of 66 lines.
struct LengthCase {
  PickSheetChoice choice;
  std::size_t lines;
};

TEST(SheetLengths, EveryWeekOfTheDemonstrationPoolsFitsItsLayout) {
  for (int demonstration : {1, 2}) {
    PoolDataBase pool;
    test_support::LoadDemonstrationPool(pool, demonstration);
    for (const LengthCase& layout : {LengthCase{PickSheetChoice::HALF_PAGE_WITH_STUB, 32},
                                     LengthCase{PickSheetChoice::HALF_PAGE_WITHOUT_STUB, 32},
                                     LengthCase{PickSheetChoice::FULL_PAGE_WITH_STUB, 65},
                                     LengthCase{PickSheetChoice::FULL_PAGE_WITHOUT_STUB, 50},
                                     LengthCase{PickSheetChoice::GAME_RESULT_SHEETS, 32}}) {
      for (int week = 1; week <= pool.PoolParameters[parameter::weeksInSchedule]; ++week) {
        SCOPED_TRACE("demonstration " + std::to_string(demonstration) + " layout " +
                     std::to_string(static_cast<int>(layout.choice)) + " week " +
                     std::to_string(week));
        // A week without games could have the right length and prove nothing about a filled sheet,
        // so the test stops at once if it meets one.
        ASSERT_GT(SheetGameCount(pool, week), 0);
        MemoryOutputDevice device;
        ReportWriter writer(device);
        WriteSheet(writer, pool, layout.choice, week, 1);
        std::vector<std::string> lines = SplitLines(device.written);
        lines.pop_back();
        EXPECT_EQ(lines.size(), layout.lines);
        for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
      }
    }
  }
}

TEST_F(SheetFixture, DamagedScheduleStaysInsideTheTables) {
  // Both limits are set far beyond the tables, so a loop that relied on the parameter alone would
  // run past their ends.
  Parameter(parameter::maxGamesPerWeek) = 5000;
  Parameter(parameter::weeksInSchedule) = 5000;
  for (int game = 1; game <= LAST_GAME; ++game) {
    // Odd games get a negative away team and even ones 401, with a huge home team and a negative
    // date. The values still fit 32 bits, so what is tested is the lookup and not an overflow in
    // the assignment.
    pool.Schedule[2][game] = {0, game % 2 == 0 ? 401 : -3, 2'000'000'000, -2'000'000'000};
  }
  // Game 1 gets a valid away team back, so that one overlong name does reach the sheet and its
  // cutting can be checked.
  pool.Schedule[2][1][1] = 1;
  pool.TeamNames[1] = "A NAME FAR TOO LONG FOR A SHEET";
  // Forty letters are more than the 37 columns of the name field, so the header must be kept
  // within 80 columns as well.
  pool.Players[7].lastName = std::string(40, 'Z');
  for (PickSheetChoice choice :
       {PickSheetChoice::HALF_PAGE_WITH_STUB, PickSheetChoice::HALF_PAGE_WITHOUT_STUB,
        PickSheetChoice::FULL_PAGE_WITH_STUB, PickSheetChoice::FULL_PAGE_WITHOUT_STUB,
        PickSheetChoice::GAME_RESULT_SHEETS}) {
    const std::vector<std::string> lines = SheetLines(choice);
    EXPECT_EQ(lines.size(), choice == PickSheetChoice::FULL_PAGE_WITH_STUB      ? 65u
                            : choice == PickSheetChoice::FULL_PAGE_WITHOUT_STUB ? 50u
                                                                                : 32u);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
  }
  // The long name is cut to the sheet's 12 characters; teams beyond the table have no name.
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITHOUT_STUB)[7].substr(0, 39),
            Columns({{1, " 1  ____ __"}, {14, "A NAME FAR T"}}) + std::string(14, ' '));
  // Weeks outside the schedule's table have no games and no date.
  for (int week : {0, -1, LAST_SCHEDULE_WEEK + 1}) {
    EXPECT_EQ(SheetGameCount(pool, week), 0);
    // The date starts in column 5, index 4. A week outside the table must give zeros in the normal
    // form instead of reading some other week's entry.
    EXPECT_EQ(SheetLines(PickSheetChoice::GAME_RESULT_SHEETS, std::nullopt, week)[2].substr(4, 8),
              "00-00-00");
  }
  // A player number as large as 500 must still give a sheet of the usual 32 lines.
  EXPECT_EQ(SheetLines(PickSheetChoice::HALF_PAGE_WITH_STUB, 500).size(), 32u);
}

}  // namespace
}  // namespace talvora

namespace talvora {
namespace {

// The sheets of a week written player after player are WriteSheet's, byte for byte: in every
// layout, for players with names of different lengths and none, for sheets that start a line
// and for one that starts after the reset string's blank, in blocks as a report run writes.
TEST(WeekSheetsTest, EverySheetOfAWeekHasTheBytesOfWriteSheet) {
  for (int demonstration : {1, 2}) {
    PoolDataBase pool;
    test_support::LoadDemonstrationPool(pool, demonstration);
    // A longer first name and no initial change both the length and the centring of player 3's
    // name line, so a sheet that kept player 1's spacing would differ.
    pool.Players[3].firstName = "ALEXANDRA";
    pool.Players[3].middleInitial = " ";
    for (PickSheetChoice choice :
         {PickSheetChoice::HALF_PAGE_WITH_STUB, PickSheetChoice::HALF_PAGE_WITHOUT_STUB,
          PickSheetChoice::FULL_PAGE_WITH_STUB, PickSheetChoice::FULL_PAGE_WITHOUT_STUB,
          PickSheetChoice::GAME_RESULT_SHEETS}) {
      for (int week : {1, 2, pool.PoolParameters[parameter::weeksInSchedule]}) {
        SCOPED_TRACE("demonstration " + std::to_string(demonstration) + " layout " +
                     std::to_string(static_cast<int>(choice)) + " week " + std::to_string(week));
        MemoryOutputDevice expected;
        ReportWriter one(expected);
        MemoryOutputDevice written;
        // The block-buffered writer may hold text back, while the other writer serves as the
        // reference for the same calls.
        ReportWriter blocks(written, WriterBuffering::BLOCKS);
        // The blank moves both writers off the start of the line, so the first sheet begins in the
        // middle of a line and the following ones at the start.
        one.Print(" ");
        blocks.Print(" ");
        // One object writes all five sheets, so anything it keeps from one player to the next is
        // put to the test.
        WeekSheets sheets(pool, choice, week);
        // Player 1 comes back at the end, after a longer name, a generic sheet and another player,
        // so text left over from any of them would show in the last sheet.
        for (std::optional<int> player :
             {std::optional<int>(1), std::optional<int>(3), std::optional<int>(),
              std::optional<int>(12), std::optional<int>(1)}) {
          WriteSheet(one, pool, choice, week, player);
          sheets.Write(blocks, player);
          // Column and line count are compared after each sheet, which shows the sheet where the
          // two first part ways and checks the count while text may still be waiting in the
          // buffer.
          EXPECT_EQ(blocks.column(), one.column());
          EXPECT_EQ(blocks.linesWritten(), one.linesWritten());
        }
        // The flush must come before the comparison, since the device lacks any text that is still
        // in the block buffer.
        blocks.Flush();
        EXPECT_EQ(written.written, expected.written);
      }
    }
  }
}

}  // namespace
}  // namespace talvora
