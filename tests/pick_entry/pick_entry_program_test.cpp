// TVA from TVR's hand-over to its hand-back: the player number screen, the players it refuses,
// the season's end, the entry status list and the lookup.
#include "pick_entry/pick_entry_program.h"

#include <gtest/gtest.h>

#include "shared/pool_file_writer.h"

#include "console/program_flow.h"
#include "ledger/ledger.h"
#include "pick_entry_fixture.h"

namespace talvora {
namespace {

using namespace test_support;

// Four picks, the guess, the two options and F10: a whole sheet for the fixture's four games. The
// picks and the options need no Enter, because those fields move on after one key; the guess does.
// The keys fit a week of four games without point values, since point fields would take some of
// the digits.
const KeyScript SHEET = Typed("2112") + Typed("30\r") + Typed("NY") + F10;

class EnterPlayerPicksTest : public PickEntryFixture {
 protected:
  // The program reads the script until it is empty, and the exception then leaves the screen as
  // last drawn for the checks that follow. A program that ends or hands over before that fails
  // here. A second call in the same test starts the program anew on the pool the first one left.
  void RunUntilKeysRunOut(const KeyScript& keys) {
    Keys(keys);
    EXPECT_THROW(RunPickEntryProgram(context), KeyScriptExhausted);
  }
};

TEST_F(EnterPlayerPicksTest, NotStartedFromTvrItEndsAtOnceWithNothingShown) {
  // Without TVR's mark in the hand-off data the program ends before it presents a single screen.
  data.handOff.initialised = false;
  EXPECT_THROW(RunPickEntryProgram(context), EndProgram);
  EXPECT_EQ(terminal.presentCount(), 0);
}

TEST_F(EnterPlayerPicksTest, ShowsTheNumberScreenWithItsKeys) {
  RunUntilKeysRunOut(NO_KEYS);
  EXPECT_TRUE(ShowsAt(1, 30, " ENTER PLAYER PICKS "));
  // Player 4 is the one with picks; the other three active players have none.
  EXPECT_TRUE(ShowsAt(16, 10, "Picks entered for 1 of 4 active players"));
  EXPECT_TRUE(ShowsAt(22, 15, "Enter PLAYER #     < 1 TO 99"));
  EXPECT_EQ(Row(25),
            FitToWidth(" F2=ENTRY STATUS   F9=NAME LOOKUP    F5=IMPORT PICKS", 70) + "ESC=EXIT  ");
  EXPECT_TRUE(CursorAt(22, 30));
}

TEST_F(EnterPlayerPicksTest, SheetsAreStoredOneAfterTheOtherAndEscHandsThemToTvr) {
  // Players 1 and 12 get a sheet, and player 4 is cleared by F8 and the answer Y. After each of
  // these the number screen is back, so the last Esc belongs to that screen and starts TVR.
  Keys(Typed("1\r") + SHEET + Typed("12\r") + SHEET + Typed("4\r") + F8 + Typed("Y") + ESC);
  const ProgramStarted started = RunUntilHandOver([&] { RunPickEntryProgram(context); });
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(started.programPath, "/suite/");

  SharedData expected = data;
  for (int player : {1, 12}) {
    // The third value of a game is the team picked, 1 for away and 2 for home, so the typed 2112
    // gives 2, 1, 1, 2 here. The first two values stay 0 without point values.
    expected.pool.PlayerPicks[player][1] = {0, 0, 2};
    expected.pool.PlayerPicks[player][2] = {0, 0, 1};
    expected.pool.PlayerPicks[player][3] = {0, 0, 1};
    expected.pool.PlayerPicks[player][4] = {0, 0, 2};
    expected.pool.PlayerEntryTexts[player] = {"", "30", "N", "Y"};
  }
  // Clearing empties the games up to LAST_GAME, beyond the four of this week, and the entry texts
  // with them.
  for (int game = 1; game <= LAST_GAME; ++game) expected.pool.PlayerPicks[4][game] = {0, 0, 0};
  expected.pool.PlayerEntryTexts[4] = {"", "", "", ""};
  // The data in memory, the data handed to TVR and the pool file must agree at the end; TVR goes
  // on from the second and a later start reads the third.
  EXPECT_EQ(data, expected);
  EXPECT_EQ(HandedOver(started), expected);
  EXPECT_EQ(files.files["/pool/WKCU02.DAT"], WritePoolFile(expected.pool))
      << "every sheet is stored at once";
}

TEST_F(EnterPlayerPicksTest, AfterASheetTheNumberScreenSaysWhatBecameOfIt) {
  RunUntilKeysRunOut(Typed("7\r") + SHEET);
  EXPECT_TRUE(ShowsAt(20, 26, "PICKS STORED FOR PLAYER # 7"));
  // The count is taken anew after the sheet: player 7 joins player 4, which makes 2.
  EXPECT_TRUE(ShowsAt(16, 10, "Picks entered for 2 of 4 active players"));
  EXPECT_EQ(files.files["/pool/WKCU02.DAT"], WritePoolFile(data.pool))
      << "the sheet is in the file once it says so";
  EXPECT_TRUE(CursorAt(22, 30));
}

// The function key codes follow one another from F1, so F5 is F1 + 4.
const KeyScript F5 = Pressed(static_cast<std::uint8_t>(scan::F1 + 4));
const std::string PICKS_FILE = "/pool/week-5-picks.csv";
// The team names come from the schedule of week 5. Team 41 is beyond the six names of the fixture
// and stands as its number.
const std::string PICKS_HEADER =
    "player,name,game 1: Bears AT Lions,game 2: Packers AT Vikings,game 3: Giants AT Eagles,game "
    "4: Eagles AT 41,"
    "guess,right,monday\r\n";

// F5 takes the week's file of the data directory: Ann by name, Cy by number, Di without picks.
TEST_F(EnterPlayerPicksTest, F5ImportsTheWeeksPickFileAndF2ThenShowsWhoIsMissing) {
  // A pick may be given as a team name or as 1 or 2, and a player by name or by number. Di's row
  // leaves the seven entry columns empty, which counts as no sheet and not as a mistake.
  files.files[PICKS_FILE] = PICKS_HEADER +
                            ",Ann Archer,Bears,Vikings,2,1,31,N,Y\r\n"
                            "7,,1,1,1,1,40,Y,N\r\n"
                            "12,Di Dunn,,,,,,,\r\n";
  RunUntilKeysRunOut(F5);
  EXPECT_TRUE(ShowsAt(6, 4, "PICKS IMPORTED FROM week-5-picks.csv"));
  // Baker is not in the file either, but he already has picks in the pool and so is not named as
  // missing.
  EXPECT_TRUE(ShowsAt(8, 4, "2 sheets stored; still without picks: Di Dunn."));
  // Vikings is the second team of game 2 and is stored as 2, just as if the digit had been given.
  EXPECT_EQ(data.pool.PlayerPicks[1][2][2], 2);
  EXPECT_EQ(data.pool.PlayerEntryTexts[7], (std::array<std::string, 4>{"", "40", "Y", "N"}));
  EXPECT_EQ(files.files["/pool/WKCU02.DAT"], WritePoolFile(data.pool))
      << "the imported sheets are stored at once";
  // The program starts again and imports the same file over the sheets already stored. The space
  // leaves the report, and the count is 3: Ann, Baker and Cy.
  RunUntilKeysRunOut(F5 + Typed(" "));
  EXPECT_TRUE(ShowsAt(16, 10, "Picks entered for 3 of 4 active players"));
  RunUntilKeysRunOut(F5 + Typed(" ") + F2);
  bool diListed = false;
  for (int row = 2; row <= 24; ++row)
    diListed = diListed || Row(row).find("Dunn") != std::string::npos;
  EXPECT_TRUE(diListed) << "the entry status list names the player still missing";
}

TEST_F(EnterPlayerPicksTest, F5StoresNothingFromAFileWithABadRowAndSaysWhy) {
  // The first row is good and the second has a guess above 998. One bad row keeps back the good
  // one too, so the whole pool must equal the copy taken before the import.
  files.files[PICKS_FILE] = PICKS_HEADER + "1,,1,1,1,1,31,N,Y\r\n7,,1,1,1,1,999,Y,N\r\n";
  const SharedData before = data;
  RunUntilKeysRunOut(F5);
  EXPECT_TRUE(ShowsAt(6, 4, "NOTHING WAS STORED: 1 PROBLEM IN week-5-picks.csv"));
  EXPECT_TRUE(ShowsAt(8, 4, "line 3, player 7 (Cy Cole), guess: THE GUESS IS 0 TO 998"));
  EXPECT_EQ(data, before);
}

TEST_F(EnterPlayerPicksTest, F5WithoutTheFileSaysHowToMakeIt) {
  const SharedData before = data;
  RunUntilKeysRunOut(F5);
  EXPECT_TRUE(ShowsAt(6, 4, "week-5-picks.csv IS NOT IN THE DATA DIRECTORY"));
  EXPECT_TRUE(ShowsAt(8, 4, "Export it with: talvora export --format picks"));
  EXPECT_EQ(data, before);
}

// One number typed on the number screen and how it is refused.
struct RefusedNumberCase {
  const char* name;
  const char* typed;
  const char* message;  // nullptr: the tone alone
};

class RefusedNumbers : public EnterPlayerPicksTest,
                       public ::testing::WithParamInterface<RefusedNumberCase> {};

TEST_P(RefusedNumbers, SoundTheToneAndAskAgain) {
  // Player 5 has a name but not the status of a player in use, so the refusal must come from the
  // status and not from an empty name.
  data.pool.Players[5].status = " ";
  data.pool.Players[5].lastName = FitToWidth("Free", PlayerRecord::LAST_NAME_WIDTH);
  RunUntilKeysRunOut(Typed(GetParam().typed));
  EXPECT_EQ(terminal.bellCount(), 1);
  EXPECT_TRUE(CursorAt(22, 30));
  // With the tone alone the key legends stay on row 25; otherwise the message takes their place.
  if (GetParam().message == nullptr) {
    EXPECT_TRUE(ShowsAt(25, 2, "F2=ENTRY STATUS"));
  } else {
    EXPECT_EQ(BottomLine(), GetParam().message);
  }
}

// 5 and 99 are within 1 to 99 but belong to no active player, so the message can name them. An
// empty field and 00 give no player number to name, and the tone alone answers.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RefusedNumbers,
    ::testing::Values(RefusedNumberCase{"FreeNumber", "5\r", "PLAYER # 5 IS NOT AN ACTIVE PLAYER"},
                      RefusedNumberCase{"NeverUsed", "99\r", "PLAYER # 99 IS NOT AN ACTIVE PLAYER"},
                      RefusedNumberCase{"Empty", "\r", nullptr},
                      RefusedNumberCase{"Zero", "00\r", nullptr}),
    CaseName<RefusedNumberCase>);

// The 5 is refused and leaves its message; the 4 is accepted, and the entry screen puts its own
// legends on row 25.
TEST_F(EnterPlayerPicksTest, TheMessageGoesWhenTheNextNumberIsTaken) {
  RunUntilKeysRunOut(Typed("5\r") + Typed("4\r"));
  EXPECT_TRUE(ShowsAt(3, 3, "PLAYER # 4   Bob J Baker"));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
}

struct SeasonOverCase {
  const char* name;
  int week;
  int weeksInSchedule;
  const char* message;
};

class SeasonOver : public EnterPlayerPicksTest,
                   public ::testing::WithParamInterface<SeasonOverCase> {};

TEST_P(SeasonOver, SaysSoAndEscHandsBackToTvr) {
  Parameter(parameter::currentWeek) = GetParam().week;
  Parameter(parameter::weeksInSchedule) = GetParam().weeksInSchedule;
  const SharedData before = data;
  // In a week with games, 4 and Enter would open player 4's sheet, and Esc would lead back to the
  // number screen with the keys used up. Here the first two keys must do nothing and Esc must
  // start TVR.
  Keys(Typed("4\r") + ESC);
  const ProgramStarted started = RunUntilHandOver([&] {
    try {
      RunPickEntryProgram(context);
    } catch (const KeyScriptExhausted&) {
      ADD_FAILURE() << "the screen took more than Esc";
    }
  });
  EXPECT_EQ(started.name, "TVR");
  EXPECT_EQ(HandedOver(started), before);
}

TEST_P(SeasonOver, SaysWhyThereIsNothingToPick) {
  Parameter(parameter::currentWeek) = GetParam().week;
  Parameter(parameter::weeksInSchedule) = GetParam().weeksInSchedule;
  RunUntilKeysRunOut(NO_KEYS);
  const std::string message = GetParam().message;
  // The outer blanks are part of the message and count in its width when it is centred.
  EXPECT_TRUE(ShowsAt(12, CentredColumn(static_cast<int>(message.size())), message));
  EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
  EXPECT_EQ(terminal.bellCount(), 1);
}

// Week 19 is past week 18. Week 7 is inside the schedule, but the fixture has games for weeks 5
// and 6 alone. Week 5 has games, yet a schedule of 4 weeks ends before it, so the season's end is
// reported first.
INSTANTIATE_TEST_SUITE_P(
    Weeks, SeasonOver,
    ::testing::Values(SeasonOverCase{"AfterTheLastWeek", 19, 18,
                                     " THE SEASON IS OVER: ALL 18 WEEKS HAVE BEEN PROCESSED "},
                      SeasonOverCase{"WeekWithoutGames", 7, 18,
                                     " WEEK 7 HAS NO GAMES: THERE ARE NO PICKS TO ENTER "},
                      SeasonOverCase{"ScheduleShorterThanTheWeek", 5, 4,
                                     " THE SEASON IS OVER: ALL 4 WEEKS HAVE BEEN PROCESSED "}),
    CaseName<SeasonOverCase>);

TEST_F(EnterPlayerPicksTest, F2ListsThePlayersWithoutPicksFirstAndMarksTheOthers) {
  RunUntilKeysRunOut(F2);
  EXPECT_TRUE(ShowsAt(1, 30, " PICK ENTRY STATUS "));
  EXPECT_TRUE(ShowsAt(2, 24, "WITHOUT PICKS 3     WITH PICKS 1"));
  EXPECT_TRUE(ShowsAt(4, 1, "    1   Archer, Ann "));
  EXPECT_TRUE(ShowsAt(5, 1, "    7   Cole, Cy "));
  EXPECT_TRUE(ShowsAt(6, 1, "   12   Dunn, Di "));
  EXPECT_TRUE(ShowsAt(7, 1, " \xFB  4   Baker, Bob J"));
  EXPECT_TRUE(RowIsBlank(8));
  EXPECT_TRUE(ShowsAt(25, 2, "\xFB=PICKS ENTERED"));
  EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
}

TEST_F(EnterPlayerPicksTest, F2PagesLikeTheLookup) {
  // The new players make 44 without picks: 1, 7, 12 and 20 to 60. Forty fill the first page; the
  // 41st is 20 + 37 = 57, so 57 to 60 take rows 4 to 7 and Baker follows on row 8.
  for (int player = 20; player <= 60; ++player) AddPlayer(player, "Zed", "Zorn");
  RunUntilKeysRunOut(F2 + Pressed(scan::PAGE_DOWN));
  // 44 players without picks: the second page starts with the 41st of them and ends with Baker.
  EXPECT_TRUE(ShowsAt(4, 1, "   57   Zorn, Zed "));
  EXPECT_TRUE(ShowsAt(8, 1, " \xFB  4   Baker, Bob J"));
  EXPECT_TRUE(ShowsAt(25, 39, "PGUP=PAGE UP"));
}

TEST_F(EnterPlayerPicksTest, EscFromTheListsGoesBackToTheNumberScreen) {
  // Esc in a list closes that list alone. If it handed over to TVR, the F9 would not be read and
  // the run would not end with the keys used up.
  RunUntilKeysRunOut(F2 + ESC + F9 + ESC);
  EXPECT_TRUE(ShowsAt(1, 30, " ENTER PLAYER PICKS "));
  EXPECT_TRUE(ShowsAt(22, 15, "Enter PLAYER #"));
  EXPECT_TRUE(CursorAt(22, 30));
}

TEST_F(EnterPlayerPicksTest, F9OpensTheNameLookup) {
  RunUntilKeysRunOut(F9);
  EXPECT_TRUE(ShowsAt(1, 30, " PLAYER NAME LOOKUP "));
  EXPECT_TRUE(ShowsAt(4, 1, "    1   Archer, Ann "));
  // The lookup does not put the players without picks first: Baker stands second by name, where
  // the status list has him last.
  EXPECT_TRUE(ShowsAt(5, 1, "    4   Baker, Bob J"));
}

TEST_F(EnterPlayerPicksTest, AMissingTvrIsReportedAndTheNumberScreenComesBack) {
  // With TVR missing, Esc cannot hand over. The program sounds the tone, waits for a key, here the
  // space, and goes on with the number screen instead of ending.
  programs.missing = {"TVR"};
  RunUntilKeysRunOut(ESC + Typed(" "));
  EXPECT_GE(terminal.bellCount(), 1);
  EXPECT_TRUE(ShowsAt(22, 15, "Enter PLAYER #"));
}

}  // namespace
}  // namespace talvora

namespace talvora {
namespace {

using namespace test_support;

// The pool keeps a ledger: Cole has played four weeks at $5.00 and paid nothing; Baker has paid
// his four weeks.
class PickEntryWithLedgerTest : public PickEntryFixture {
 protected:
  // Amounts are in cents: four weeks at 500 make 2000, which Baker's receipt covers in full and
  // Cole still owes.
  PickEntryWithLedgerTest() {
    Parameter(parameter::regularEntryFee) = 500;
    data.pool.Players[7].ytdWeeksPlayed = 4;
    data.pool.Players[4].ytdWeeksPlayed = 4;
    files.files["/pool/WKLG02.DAT"] =
        LedgerWithLineAdded(std::nullopt, {LedgerKind::RECEIVED, {2027, 9, 1}, 4, 4, 2000, ""});
  }

  void RunUntilKeysRunOut(const KeyScript& keys) {
    Keys(keys);
    EXPECT_THROW(RunPickEntryProgram(context), KeyScriptExhausted);
  }
};

TEST_F(PickEntryWithLedgerTest, F2MarksThePlayersWhoOweMoney) {
  RunUntilKeysRunOut(F2);
  // The longer heading is still centred: 44 characters start at column 18, where the 32 without
  // the owing count start at 24.
  EXPECT_TRUE(ShowsAt(2, 18, "WITHOUT PICKS 3     WITH PICKS 1     OWING 1"));
  EXPECT_TRUE(ShowsAt(4, 1, "    1   Archer, Ann "));
  // The dollar sign has a column of its own beside the one for picks entered, so one mark does not
  // displace the other.
  EXPECT_TRUE(ShowsAt(5, 1, "  $ 7   Cole, Cy "));
  EXPECT_TRUE(ShowsAt(7, 1, " \xFB  4   Baker, Bob J"));
  EXPECT_TRUE(ShowsAt(25, 2, "\xFB=PICKS ENTERED  $=OWES MONEY"));
}

// His picks are stored all the same; the number screen says what he owes.
TEST_F(PickEntryWithLedgerTest, ThePlayerNumberScreenMarksAPlayerWhoOwesAndStoresHisPicks) {
  RunUntilKeysRunOut(Typed("7\r") + SHEET);
  EXPECT_TRUE(ShowsAt(20, 26, "PICKS STORED FOR PLAYER # 7"));
  EXPECT_NE(Row(21).find(" $ PLAYER # 7 OWES 20.00 "), std::string::npos);
  EXPECT_TRUE(ShowsAt(17, 10, "Players owing money: 1 (marked $ by F2)"));
  EXPECT_EQ(data.pool.PlayerPicks[7][1][2], 2);
  // Baker's four weeks are paid, so after his sheet row 21 stays empty.
  RunUntilKeysRunOut(Typed("4\r") + SHEET);
  EXPECT_TRUE(RowIsBlank(21));
}

// A pool that keeps no ledger marks no one.
TEST_F(EnterPlayerPicksTest, WithoutALedgerNoOneIsMarked) {
  // Cole has weeks played and there is a fee, as in the ledger tests. Without the ledger file
  // neither the count nor the legend for money appears.
  data.pool.Players[7].ytdWeeksPlayed = 4;
  Parameter(parameter::regularEntryFee) = 500;
  RunUntilKeysRunOut(Typed("7\r") + SHEET + F2);
  EXPECT_TRUE(ShowsAt(2, 24, "WITHOUT PICKS 2     WITH PICKS 2"));
  EXPECT_TRUE(ShowsAt(25, 2, "\xFB=PICKS ENTERED   "));
}

}  // namespace
}  // namespace talvora
