// The week's pick file: its exact bytes, a file read back unchanged, a form's file, and every row
// that fails with its message and nothing stored.
#include "picks/picks_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talvora {
namespace {

// Pool 2 in week 5 of 18 with point values, the games right option and the Monday night option;
// week 5 has four games. Players 1, 4, 7, 12, 15 and 16 are active, 15 and 16 of the same name;
// player 4 has entered his picks.
class PicksFileTest : public ::testing::Test {
 protected:
  PicksFileTest() {
    auto& parameters = pool.PoolParameters;
    parameters[parameter::currentWeek] = 5;
    parameters[parameter::weeksInSchedule] = 18;
    parameters[parameter::maxGamesPerWeek] = 14;
    parameters[parameter::playerSlots] = 16;
    parameters[parameter::teamCount] = 6;
    // An option in use is stored as -1; the tests switch one off with 0.
    parameters[parameter::pointValuesInUse] = -1;
    parameters[parameter::rightOptionInUse] = -1;
    parameters[parameter::mondayTieOptionInUse] = -1;
    parameters[parameter::optionIsMondayNight] = -1;
    // Team numbers start at 1, so the empty name only fills index 0 and the loop below skips it.
    const char* teams[] = {"",          "CHICAGO",   "DETROIT",     "GREEN BAY",
                           "MINNESOTA", "NY GIANTS", "PHILADELPHIA"};
    for (int team = 1; team <= 6; ++team) pool.TeamNames[team] = teams[team];
    pool.Schedule[5][1] = {0, 1, 2, 4091227};
    pool.Schedule[5][2] = {0, 3, 4, 7091527};
    pool.Schedule[5][3] = {0, 5, 6, 7091527};
    // Game 2 with its sides exchanged: MINNESOTA is side 2 there and side 1 here. A pick stores
    // the side, not the team number, so the same name must give different values in the two games.
    pool.Schedule[5][4] = {0, 4, 3, 1091627};
    AddPlayer(1, "Ann", " ", "Archer");
    AddPlayer(4, "Bob", "J", "Baker");
    AddPlayer(7, "Cy", " ", "Cole");
    AddPlayer(12, "Di", " ", "Dunn");
    AddPlayer(15, "Ed", " ", "Eads");
    AddPlayer(16, "Ed", " ", "Eads");
    pool.PlayerEntryTexts[4] = {"", "45", "Y", "N"};
    // Points 4 on side 1, CHICAGO. The four games use each of the points 4 to 1 once, as a
    // complete sheet must.
    pool.PlayerPicks[4][1] = {0, 4, 1};
    pool.PlayerPicks[4][2] = {0, 3, 2};
    pool.PlayerPicks[4][3] = {0, 2, 2};
    pool.PlayerPicks[4][4] = {0, 1, 1};
  }

  // The names are brought to the record's field widths, as the pool holds them; the file must show
  // them without that padding, and a blank initial must leave no gap, as in "Ann Archer".
  void AddPlayer(int number, const char* first, const char* initial, const char* last) {
    PlayerRecord& player = pool.Players[number];
    player.status = PLAYER_IN_USE;
    player.firstName = FitToWidth(first, PlayerRecord::FIRST_NAME_WIDTH);
    player.middleInitial = FitToWidth(initial, PlayerRecord::MIDDLE_INITIAL_WIDTH);
    player.lastName = FitToWidth(last, PlayerRecord::LAST_NAME_WIDTH);
  }

  // Reads and, when the file can be stored, stores: what a run of the import does to the pool.
  PicksStored Import(const std::string& bytes) {
    // Kept in the fixture so that a test can look at the refusal or the problems after the import.
    read = ReadPicksFile(pool, bytes);
    // Called even when the read failed, so the tests also show that StoreImportedPicks itself
    // leaves the pool alone then.
    return StoreImportedPicks(pool, read);
  }

  std::vector<std::string> ProblemLines() const {
    std::vector<std::string> lines;
    for (const PicksProblem& problem : read.problems)
      lines.push_back(PicksProblemLine("picks.csv", problem));
    return lines;
  }

  PoolDataBase pool;
  PicksRead read;
};

const std::string HEADER =
    "player,name,game 1: CHICAGO AT DETROIT,game 2: GREEN BAY AT MINNESOTA,game 3: NY GIANTS AT "
    "PHILADELPHIA,"
    "game 4: MINNESOTA AT GREEN BAY,points 1,points 2,points 3,points 4,guess,right,monday\r\n";

// Numbers not in use, such as 2 and 3, get no row. An active player without picks gets his number
// and name and eleven empty fields, one for each other column.
TEST_F(PicksFileTest, TheFileHasAColumnPerGameAndARowPerActivePlayerWithWhatHeEntered) {
  EXPECT_EQ(PicksFileName(5), "week-5-picks.csv");
  EXPECT_EQ(WritePicksFile(pool),
            HEADER +
                "1,Ann Archer,,,,,,,,,,,\r\n"
                "4,Bob J Baker,CHICAGO,MINNESOTA,PHILADELPHIA,MINNESOTA,4,3,2,1,45,Y,N\r\n"
                "7,Cy Cole,,,,,,,,,,,\r\n"
                "12,Di Dunn,,,,,,,,,,,\r\n"
                "15,Ed Eads,,,,,,,,,,,\r\n"
                "16,Ed Eads,,,,,,,,,,,\r\n");
}

TEST_F(PicksFileTest, WithoutPointsOrOptionsTheirColumnsAreLeftOutAndTheTieBreakerIsNamedSo) {
  pool.PoolParameters[parameter::pointValuesInUse] = 0;
  pool.PoolParameters[parameter::rightOptionInUse] = 0;
  // The last option stays in use and only its name changes: its column is headed "tie breaker"
  // instead of "monday".
  pool.PoolParameters[parameter::optionIsMondayNight] = 0;
  const std::string file = WritePicksFile(pool);
  EXPECT_EQ(file.substr(0, file.find("\r\n")),
            "player,name,game 1: CHICAGO AT DETROIT,game 2: GREEN BAY AT MINNESOTA,"
            "game 3: NY GIANTS AT PHILADELPHIA,game 4: MINNESOTA AT GREEN BAY,guess,tie breaker");
  // The line end in front ties the match to the start of a row. Points 4 to 1 and the Y of the
  // right option are gone, which leaves guess 45 and N.
  EXPECT_NE(file.find("\r\n4,Bob J Baker,CHICAGO,MINNESOTA,PHILADELPHIA,MINNESOTA,45,N\r\n"),
            std::string::npos);
}

TEST_F(PicksFileTest, TheFileReadBackUnchangedGivesTheSamePool) {
  const PoolDataBase before = pool;
  const PicksStored stored = Import(WritePicksFile(pool));
  EXPECT_TRUE(read.CanBeStored()) << (read.refusal ? *read.refusal : ProblemLines().front());
  EXPECT_EQ(pool, before);
  // Only Bob's row has picks. It counts as stored and as replaced because he had an entry before,
  // even though the values are the same; the five blank rows are skipped.
  EXPECT_EQ(stored.stored, 1);
  EXPECT_EQ(stored.replaced, 1);
  EXPECT_EQ(PicksStoredSummary(pool, stored),
            "1 sheet stored, 1 of them in place of earlier picks; still without picks: Ann Archer, "
            "Cy Cole, "
            "Di Dunn, Ed Eads, Ed Eads.");
}

// Row 7 leaves the name empty because the number is enough. Its teams give the sides 2, 1, 1, 1:
// DETROIT is second in game 1, the others are first in theirs.
TEST_F(PicksFileTest, FilledRowsAreStoredAsATypedSheetIsAndRowsWithoutPicksAreSkipped) {
  const PicksStored stored = Import(HEADER +
                                    "1,Ann Archer,1,2,2,1,1,2,3,4,0,n,y\r\n"
                                    "7,,detroit,Green Bay ,NYG,min,4,1,3,2,998,Y,N\r\n"
                                    "12,Di Dunn,,,,,,,,,,,\r\n");
  ASSERT_TRUE(read.CanBeStored()) << (read.refusal ? *read.refusal : ProblemLines().front());
  EXPECT_EQ(stored.stored, 2);
  EXPECT_EQ(stored.replaced, 0);
  EXPECT_EQ(pool.PlayerPicks[1][4], (std::array<std::int16_t, 3>{0, 4, 1}));
  // The small n and y of the file are stored as capitals, the only form StoredWeekEntry accepts
  // from the pool.
  EXPECT_EQ(pool.PlayerEntryTexts[1], (std::array<std::string, 4>{"", "0", "N", "Y"}));
  // By name, by name in another case and with blanks, and by the league's codes.
  for (int game = 1; game <= 4; ++game)
    EXPECT_EQ(pool.PlayerPicks[7][game][2], game == 1 ? 2 : 1) << game;
  EXPECT_EQ(pool.PlayerPicks[7][1][1], 4);
  EXPECT_EQ(pool.PlayerEntryTexts[7][1], "998");
  EXPECT_FALSE(PlaysThisWeek(pool, 12));
  // Player 4 has no row in this file but is not listed, since his earlier picks still stand.
  // Player 12 is listed because his row was blank, 15 and 16 because they have no row.
  EXPECT_EQ(stored.stillWithoutPicks, (std::vector<int>{12, 15, 16}));
}

struct BadRowCase {
  const char* name;
  std::string row;
  std::string problem;
};

// GoogleTest finds this by the argument's type and prints a case by its name; without it the
// struct would be shown as raw bytes.
void PrintTo(const BadRowCase& bad, std::ostream* out) { *out << bad.name; }

class BadRows : public PicksFileTest, public ::testing::WithParamInterface<BadRowCase> {};

// A good row first: it is not stored either when another row fails.
TEST_P(BadRows, AreListedWithTheirLineAndColumnAndNothingIsStored) {
  const PoolDataBase before = pool;
  const PicksStored stored =
      Import(HEADER + "1,Ann Archer,1,2,2,1,1,2,3,4,40,N,Y\r\n" + GetParam().row + "\r\n");
  // A bad row is a problem, not a refusal: the file as a whole was readable, and each case must
  // give exactly one problem line.
  EXPECT_FALSE(read.refusal);
  EXPECT_EQ(ProblemLines(), (std::vector<std::string>{GetParam().problem}));
  EXPECT_EQ(stored.stored, 0);
  EXPECT_EQ(pool, before);
}

// The column named is the one to correct: in points 4, 3, 4, 1 it is points 3, where the second 4
// stands. CHICAGO plays in game 1, so it is no answer for game 2. A row is labelled by number and
// name, by the number alone when no active player has it, or by the quoted name when no number is
// given. An empty guess and a guess of 999 have different messages.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadRows,
    ::testing::Values(
        BadRowCase{"PointsUsedTwice", "7,Cy Cole,1,1,1,1,4,3,4,1,40,N,N",
                   "picks.csv line 3, player 7 (Cy Cole), points 3: POINTS 4 USED TWICE"},
        BadRowCase{"AGameLeftOut", "7,Cy Cole,1,,1,1,4,3,2,1,40,N,N",
                   "picks.csv line 3, player 7 (Cy Cole), game 2: GAME 2 IS NOT PICKED"},
        BadRowCase{"AGuessOf999", "7,Cy Cole,1,1,1,1,4,3,2,1,999,N,N",
                   "picks.csv line 3, player 7 (Cy Cole), guess: THE GUESS IS 0 TO 998"},
        BadRowCase{
            "NoGuess", "7,Cy Cole,1,1,1,1,4,3,2,1,,N,N",
            "picks.csv line 3, player 7 (Cy Cole), guess: THE TOTAL POINTS GUESS IS REQUIRED"},
        BadRowCase{"PointsAboveTheGames", "7,Cy Cole,1,1,1,1,5,3,2,1,40,N,N",
                   "picks.csv line 3, player 7 (Cy Cole), points 1: POINTS ARE 1 TO 4"},
        BadRowCase{"AnUnknownPlayerNumber", "8,,1,1,1,1,4,3,2,1,40,N,N",
                   "picks.csv line 3, player 8, player: PLAYER # 8 IS NOT AN ACTIVE PLAYER"},
        BadRowCase{
            "AnUnknownName", ",Zed Zuber,1,1,1,1,4,3,2,1,40,N,N",
            "picks.csv line 3, \"Zed Zuber\", name: NO ACTIVE PLAYER IS NAMED \"Zed Zuber\""},
        BadRowCase{"ANameOfTwoPlayers", ",Ed Eads,1,1,1,1,4,3,2,1,40,N,N",
                   "picks.csv line 3, \"Ed Eads\", name: \"Ed Eads\" NAMES 2 ACTIVE PLAYERS: GIVE "
                   "THE PLAYER NUMBER"},
        BadRowCase{"ATeamNotInTheGame", "7,Cy Cole,1,CHICAGO,1,1,4,3,2,1,40,N,N",
                   "picks.csv line 3, player 7 (Cy Cole), game 2: \"CHICAGO\" IS NOT 1, 2 OR A "
                   "TEAM OF GAME 2"},
        BadRowCase{"AMaybeOption", "7,Cy Cole,1,1,1,1,4,3,2,1,40,maybe,N",
                   "picks.csv line 3, player 7 (Cy Cole), right: ANSWER Y OR N"},
        BadRowCase{"AnOptionLeftOut", "7,Cy Cole,1,1,1,1,4,3,2,1,40,N,",
                   "picks.csv line 3, player 7 (Cy Cole), monday: ANSWER Y OR N"}),
    [](const ::testing::TestParamInfo<BadRowCase>& each) { return std::string(each.param.name); });

// A web form's export: a time stamp and an e-mail first, the questions in another order, names
// instead of numbers ("LAST, FIRST" too), a player who sent the form twice.
TEST_F(PicksFileTest, AFormsFileIsReadByItsColumnNames) {
  // The form has no points columns, so the pool must not ask for them.
  pool.PoolParameters[parameter::pointValuesInUse] = 0;
  // Headings match in any case and by the game number alone: "GAME 2:" and "game3" are enough. The
  // time stamp and e-mail columns are passed over.
  const std::string form =
      "Timestamp,Email Address,Name,Guess,Game 4: Minnesota at Green Bay,Game 1: Chicago at "
      "Detroit,"
      "GAME 2:,game3,Right,Monday\r\n"
      "2027/09/14 10:01,cy@example.com,Cy Cole,31,GB,CHI,2,1,Y,N\r\n"
      "2027/09/14 10:05,ann@example.com,\"Archer, Ann\",27,1,2,1,2,N,Y\r\n"
      "2027/09/14 11:30,cy@example.com,cy  cole,33,MIN,DET,1,2,N,Y\r\n";
  const PicksStored stored = Import(form);
  ASSERT_TRUE(read.CanBeStored()) << (read.refusal ? *read.refusal : ProblemLines().front());
  // Three rows make two sheets, since both of Cy's answers go to player 7; neither the case nor
  // the double blank in "cy  cole" hides that.
  EXPECT_EQ(stored.stored, 2);
  EXPECT_EQ(stored.repeated, (std::vector<int>{7}));
  // Cy's second answer counts.
  EXPECT_EQ(pool.PlayerEntryTexts[7], (std::array<std::string, 4>{"", "33", "N", "Y"}));
  // DET of the later row is side 2 of game 1; the earlier row's CHI would have left 1.
  EXPECT_EQ(pool.PlayerPicks[7][1][2], 2);
  EXPECT_EQ(pool.PlayerPicks[7][4][2], 1);
  // Ann's row reads 27, 1, 2, 1, 2 with game 4 ahead of game 1, so game 1 gets 2 and game 4 gets
  // 1. Reading by position would exchange them.
  EXPECT_EQ(pool.PlayerPicks[1][1][2], 2);
  EXPECT_EQ(pool.PlayerPicks[1][4][2], 1);
  EXPECT_EQ(PicksStoredSummary(pool, stored),
            "2 sheets stored; several rows from Cy Cole: the last counts; still without picks: Di "
            "Dunn, Ed Eads, "
            "Ed Eads.");
}

TEST_F(PicksFileTest, WindowsLineEndsAndAByteOrderMarkReadTheSame) {
  // The three bytes of the UTF-8 mark stand directly before "player"; left in place they would
  // become part of that heading.
  std::string file = "\xEF\xBB\xBF" + WritePicksFile(pool);
  const std::size_t row = file.find("7,Cy Cole");
  // Only the text of Cy's blank row is replaced, not its line end. With Bob's row that makes two
  // sheets.
  file.replace(row, std::string("7,Cy Cole,,,,,,,,,,,").size(), "7,Cy Cole,1,1,2,2,1,2,3,4,12,N,N");
  EXPECT_EQ(Import(file).stored, 2);
  EXPECT_TRUE(read.CanBeStored());
  EXPECT_EQ(pool.PlayerPicks[7][3], (std::array<std::int16_t, 3>{0, 3, 2}));
}

// These faults concern the header, the quoting or the week, so there is one refusal for the file
// instead of a list of rows. The text after "game 1:" is not checked, as the x in the first case
// shows.
TEST_F(PicksFileTest, AFileThatIsNotOfTheWeekIsRefusedAsAWhole) {
  const struct {
    const char* name;
    std::string file;
    std::string refusal;
  } cases[] = {
      {"a game missing", "player,game 1: x,game 2,game 4,guess\r\n7,1,1,1,3\r\n",
       "it has no column \"game 3: ...\", and week 5 has 4 games"},
      {"a game too many", "player,game 1,game 2,game 3,game 4,game 5: BEARS AT LIONS\r\n",
       "its column \"game 5: BEARS AT LIONS\" is not a game of the week: week 5 has 4 games"},
      {"a game twice", "player,game 1,game 2,game 3,game 4,Game 2\r\n",
       "it has two columns for game 2"},
      {"no player", "email,game 1,game 2,game 3,game 4\r\n",
       "it has neither a \"player\" nor a \"name\" column"},
      {"an open quote", "player,game 1,game 2,game 3,game 4\r\n7,\"1,1,1,1\r\n",
       "line 2: a quoted field is not closed"},
      {"empty", "", "it is empty"},
  };
  const PoolDataBase before = pool;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    Import(each.file);
    // Stops here when there is no refusal, because the next line dereferences it.
    ASSERT_TRUE(read.refusal);
    EXPECT_EQ(*read.refusal, each.refusal);
    EXPECT_EQ(pool, before);
  }
  // The file is written in the same week without games, and the refusal must give the state of the
  // week as the reason, not a missing column.
  pool.PoolParameters[parameter::currentWeek] = 19;
  EXPECT_EQ(ReadPicksFile(pool, WritePicksFile(pool)).refusal,
            std::optional<std::string>("THE SEASON IS OVER: ALL 18 WEEKS HAVE BEEN PROCESSED"));
  // Week 6 is within the 18 weeks, but the fixture schedules games only for week 5, so the message
  // differs from that of a finished season.
  pool.PoolParameters[parameter::currentWeek] = 6;
  EXPECT_EQ(ReadPicksFile(pool, WritePicksFile(pool)).refusal,
            std::optional<std::string>("WEEK 6 HAS NO GAMES: THERE ARE NO PICKS TO ENTER"));
}

}  // namespace
}  // namespace talvora
