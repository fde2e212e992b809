// Clearing and resetting the pool: the six answers, what each clears, the files and the defaults.
#include "main/clear_and_reset.h"

#include <gtest/gtest.h>

#include "console/program_flow.h"
#include "ledger/ledger.h"
#include "pools_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// Drives ClearAndResetPool with scripted keys and checks the pool in memory, the files and the
// screens. The keys are queued before the call, which reads them as it goes. The fixture keeps
// pool as the state before the call, so comparing data.pool with it shows that nothing changed,
// and it puts a prior-week and a results file in place so that a deletion can be seen. The scripts
// rest on two rules: the six choices start as Y N Y N Y N, and a typed answer moves on to the next
// choice.
class ClearAndResetTest : public PoolsTest {
 protected:
  ClearAndResetTest() {
    pool = SmallPool(3, "Third floor");
    LoadIntoMemory(pool, "WKCU03.DAT");
    PutFile("WKPR03.DAT", "prior week");
    PutFile("WKRS03.DAT", "results");
    data.handOff.resultsLoaded = true;
    data.handOff.returnMenu = 2;
  }

  const PlayerRecord& Player(int player) const { return data.pool.Players[player]; }
  // One sampled element stands for all the player's picks; zero counts as cleared.
  bool PicksOf(int player) const { return data.pool.PlayerPicks[player][1][2] != 0; }

  PoolDataBase pool;
};

// The demonstration pool has no prior-week or results file of its own: nothing is deleted, and
// above all not the data directory that an empty name would leave of the path.
TEST_F(ClearAndResetTest, APoolWithoutFileNamesDeletesNothing) {
  data.handOff.demoMode = true;
  data.handOff.priorWeekFile.clear();
  data.handOff.resultsFile.clear();
  // With an empty name, the path to delete would be the directory alone. One failure is queued for
  // each of the two empty names, so that an attempt on the directory meets an error.
  files.FailNext(DATA_DIRECTORY, FailureCode::WRITE_PROTECTED);
  files.FailNext(DATA_DIRECTORY, FailureCode::WRITE_PROTECTED);
  // F10 accepts the proposed answers. Since choice 1 is Y among them, the question whether the
  // user is sure follows, and the typed Y answers it.
  Keys(F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_TRUE(HasFile("WKPR03.DAT"));
  EXPECT_TRUE(HasFile("WKRS03.DAT"));
  ExpectAllKeysRead();
}

TEST_F(ClearAndResetTest, TheProposedAnswersEndTheSeason) {
  Keys(F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  const PoolDataBase& cleared = data.pool;
  EXPECT_EQ(cleared.WeekGameResults[1], 0);
  // An emptied schedule counts one week, not zero, just as clearing all players leaves one player
  // slot.
  EXPECT_EQ(cleared.PoolParameters[parameter::weeksInSchedule], 1);
  EXPECT_EQ(cleared.Schedule[1][1][2], 0);
  EXPECT_EQ(Player(1).ytdRight, 0);
  EXPECT_EQ(Player(1).ytdRegular1stAmount, 0);
  EXPECT_FALSE(PicksOf(1));
  EXPECT_FALSE(PicksOf(3));
  EXPECT_EQ(cleared.PlayerEntryTexts[3][2], "");
  EXPECT_EQ(cleared.PoolParameters[parameter::currentWeek], 1);
  EXPECT_EQ(cleared.PoolParameters[parameter::potOfGoldBalance], 0);
  EXPECT_EQ(cleared.PoolParameters[parameter::seasonReminderMark], 0);
  EXPECT_FALSE(HasFile("WKPR03.DAT"));
  EXPECT_FALSE(HasFile("WKRS03.DAT"));
  EXPECT_FALSE(data.handOff.resultsLoaded);
  // The players and the team names stay.
  EXPECT_TRUE(Player(1).InUse());
  EXPECT_EQ(Player(1).firstName, pool.Players[1].firstName);
  EXPECT_EQ(Player(1).yearsPlayed, 4);
  EXPECT_EQ(cleared.PoolParameters[parameter::playerSlots], 3);
  EXPECT_EQ(cleared.TeamNames[2], "Lions, Detroit");
  EXPECT_EQ(cleared.PoolParameters[parameter::teamCount], 4);
  ExpectAllKeysRead();
}

// The season's schedule starts in 2025: its history is kept under that year, and a second season
// of the same year beside it; the new season starts without one.
TEST_F(ClearAndResetTest, TheFinishedSeasonsHistoryIsKeptUnderItsYear) {
  PutFile("WKHS03.DAT", "history of 2025");
  PutFile("WKHS03.BAD", "damaged copy");
  Keys(F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_FALSE(HasFile("WKHS03.DAT"));
  EXPECT_EQ(FileBytes("WKHS03-2025.DAT"), "history of 2025");
  EXPECT_TRUE(HasFile("WKHS03.BAD"));

  PutFile("WKHS03.DAT", "second season");
  data.pool = pool;
  Keys(F10_KEY + Typed("Y"));
  ClearAndResetPool(context);
  EXPECT_EQ(FileBytes("WKHS03-2025.DAT"), "history of 2025");
  EXPECT_EQ(FileBytes("WKHS03-2025-2.DAT"), "second season");
  ExpectAllKeysRead();
}

// The season's money is kept beside its history; the next season's ledger keeps only the pool's
// setting for prizes, and a clear that keeps the season keeps its ledger where it is.
TEST_F(ClearAndResetTest, TheFinishedSeasonsLedgerIsKeptUnderItsYearWithItsSettingCarriedOn) {
  std::string ledger =
      LedgerWithLineAdded(std::nullopt, {LedgerKind::SETTLE_NET, {2025, 9, 1}, 1, 0, 1, ""});
  ledger =
      LedgerWithLineAdded(ledger, {LedgerKind::RECEIVED, {2025, 9, 2}, 1, 4, 2500, "season fee"});
  PutFile("WKLG03.DAT", ledger);
  Keys(F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_EQ(FileBytes("WKLG03-2025.DAT"), ledger);
  const LedgerRead next = ReadLedger(FileBytes("WKLG03.DAT"));
  ASSERT_EQ(next.lines.size(), 1u);
  EXPECT_TRUE(SettlesNet(next));
  ExpectAllKeysRead();
}

TEST_F(ClearAndResetTest, ClearingTheYearToDateAloneKeepsTheLedger) {
  const std::string ledger =
      LedgerWithLineAdded(std::nullopt, {LedgerKind::RECEIVED, {2025, 9, 2}, 1, 4, 2500, ""});
  PutFile("WKLG03.DAT", ledger);
  // Only the first answer stays Y.
  Keys(DOWN_KEY + DOWN_KEY + Typed("N") + DOWN_KEY + Typed("N") + F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_EQ(FileBytes("WKLG03.DAT"), ledger);
  EXPECT_FALSE(HasFile("WKLG03-2025.DAT"));
}

// Without a date in the schedule the season counts as this year's.
TEST_F(ClearAndResetTest, ASeasonWithoutDatesIsKeptUnderThisYear) {
  for (auto& week : data.pool.Schedule) {
    for (auto& game : week) game[3] = 0;
  }
  PutFile("WKHS03.DAT", "history");
  Keys(F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_EQ(FileBytes("WKHS03-" + std::to_string(console.Today().year) + ".DAT"), "history");
}

TEST_F(ClearAndResetTest, TheScreenShowsTheSixChoicesWithTheirProposedAnswers) {
  Keys(ESC);

  ClearAndResetPool(context);

  // substr counts from 0 and screen columns from 1, so offset 21 is column 22, where the answer
  // stands.
  EXPECT_EQ(Row(18).substr(15, 6), "(Y/N) ");
  EXPECT_EQ(Row(18).substr(21, 37), "Y  Clear all Year to Date Player Data");
  EXPECT_EQ(Row(19).substr(21, 38), "N  Clear all Player Data (Delete all!)");
  EXPECT_EQ(Row(20).substr(21, 33), "Y  Clear all Weekly Schedule Data");
  EXPECT_EQ(Row(21).substr(21, 23), "N  Clear all Team Names");
  EXPECT_EQ(Row(22).substr(21, 55), "Y  Reset Pool for New Season (Current Week = 1,POG = 0)");
  EXPECT_EQ(Row(23).substr(21, 45), "N  Reset Pool to Default Pool File (Careful!)");
  EXPECT_EQ(Row(24).substr(2, 12), "F10=CONTINUE");
  EXPECT_EQ(Row(24).substr(70, 8), "ESC=EXIT");
  EXPECT_EQ(Row(2).substr(27, 23), "CLEAR & RESET POOL DATA");
}

TEST_F(ClearAndResetTest, AllNoChangesNothingNotEvenTheWeekGameResults) {
  // Choices 1, 3 and 5 turned to "N"; each typed answer moves to the next choice.
  Keys(Typed("N") + DOWN_KEY + Typed("n") + DOWN_KEY + Typed("N") + F10_KEY);

  ClearAndResetPool(context);

  // Compares the whole pool, including the week game results, which a run with choice 2 alone at Y
  // does clear.
  EXPECT_EQ(data.pool, pool);
  EXPECT_TRUE(HasFile("WKPR03.DAT"));
  EXPECT_TRUE(HasFile("WKRS03.DAT"));
  EXPECT_TRUE(data.handOff.resultsLoaded);
}

TEST_F(ClearAndResetTest, EscAfterChangingAnswersDoesNothing) {
  // The letters leave choices 2 and 4 at Y and choice 5 keeps its own, so acting on the answers in
  // spite of Esc would show in the pool.
  Keys(Typed("N") + Typed("Y") + Typed("N") + Typed("Y") + ESC);

  ClearAndResetPool(context);

  EXPECT_EQ(data.pool, pool);
  EXPECT_TRUE(HasFile("WKRS03.DAT"));
}

TEST_F(ClearAndResetTest, ClearingAllPlayersAloneDeletesThemAndEveryPlayersEntries) {
  // Five typed answers leave only choice 2 at Y, and choice 6 keeps its proposed N. The last Y
  // confirms the deletion.
  Keys(Typed("N") + Typed("Y") + Typed("N") + Typed("N") + Typed("N") + F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_FALSE(Player(1).InUse());
  EXPECT_FALSE(Player(3).InUse());
  EXPECT_EQ(Player(1).yearsPlayed, 0);
  // The count falls from 3 to 1. Clearing entries only up to the new count would miss player 3,
  // whose picks and entry text are checked next.
  EXPECT_EQ(data.pool.PoolParameters[parameter::playerSlots], 1);
  EXPECT_FALSE(PicksOf(3)) << "player 3 is beyond the count the clearing leaves";
  EXPECT_EQ(data.pool.PlayerEntryTexts[3][2], "");
  EXPECT_EQ(data.pool.Schedule[1][1][2], 2) << "the schedule stays";
  EXPECT_EQ(data.pool.WeekGameResults[1], 0) << "the week game results are always cleared";
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 5);
  EXPECT_TRUE(HasFile("WKRS03.DAT"));
}

TEST_F(ClearAndResetTest, UpFromTheFirstChoiceGoesToTheLast) {
  PoolDataBase defaults = SmallPool(1, "Default pool");
  PutPool("DEFAULT.DAT", defaults);
  // Up wraps from choice 1 to choice 6, which needs the DEFAULT.DAT put in place above. The other
  // choices keep their proposed answers.
  Keys(UP_KEY + Typed("Y") + F10_KEY + Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_EQ(data.pool.PoolTexts[poolText::poolTitle], "Default pool") << "choice 6 was Y";
}

TEST_F(ClearAndResetTest, EnterOnTheLastChoiceGoesToTheFirst) {
  // Five Downs lead from choice 1 to choice 6 and Enter wraps round, so the N lands on choice 1.
  // That leaves choices 3 and 5 at Y, which ask no question, so no Y follows F10.
  Keys(DOWN_KEY * 5 + ENTER + Typed("N") + F10_KEY);

  ClearAndResetPool(context);

  EXPECT_EQ(Player(1).ytdRight, 21) << "choice 1 was N";
  EXPECT_EQ(data.pool.Schedule[1][1][2], 0) << "choice 3 kept its Y";
  ExpectAllKeysRead();
}

TEST_F(ClearAndResetTest, ResettingPool3ToTheDefaultsKeepsItsNumberAndPrinter) {
  PoolDataBase defaults = SmallPool(1, "Default pool");
  defaults.PoolParameters[parameter::printerType] = PRINTER_NOT_SET_UP;
  defaults.PoolTexts[poolText::printerPort] = "";
  defaults.PoolParameters[parameter::regularEntryFee] = 200;
  defaults.TeamNames[1] = "Default team";
  PutPool("DEFAULT.DAT", defaults);
  data.pool.PoolParameters[parameter::printerType] = PRINTER_LASERJET;
  data.pool.PoolTexts[poolText::printerPort] = "LPT2:";
  // Only choice 6.
  Keys(Typed("N") + DOWN_KEY + Typed("N") + DOWN_KEY + Typed("N") + Typed("Y") + F10_KEY +
       Typed("Y"));

  ClearAndResetPool(context);

  EXPECT_EQ(data.pool.PoolParameters[parameter::poolNumber], 3);
  EXPECT_EQ(data.pool.PoolParameters[parameter::printerType], PRINTER_LASERJET);
  EXPECT_EQ(data.pool.PoolTexts[poolText::printerPort], "LPT2:");
  EXPECT_EQ(data.pool.PoolTexts[poolText::poolTitle], "Default pool");
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularEntryFee], 200);
  EXPECT_EQ(data.pool.TeamNames[1], "Default team");
  EXPECT_EQ(data.printer.printerTypeInUse, PRINTER_LASERJET);
  EXPECT_FALSE(terminal.Showed("P R I N T E R"));
  EXPECT_FALSE(HasFile("WKPR03.DAT"));
  EXPECT_FALSE(HasFile("WKRS03.DAT"));
  EXPECT_EQ(data.handOff.currentPoolFile, "WKCU03.DAT") << "the next save writes pool 3's file";
  EXPECT_FALSE(data.handOff.resultsLoaded);
}

// Answers that take away players or their figures ask once more on row 25, "N" proposed; the
// others are carried out at F10 at once.
TEST_F(ClearAndResetTest, DeletingAnswersAskAreYouSureWithNProposed) {
  struct Case {
    const char* name;
    std::string answers;  // from choice 1, each typed answer moving to the next
    bool asks;
  };
  // The first three cases each set one of the choices that ask, 1, 2 and 6; the last sets choices
  // 3, 4 and 5 together to show that none of them does.
  const Case cases[] = {
      {"year to date", "YNNNNN", true},
      {"all players", "NYNNNN", true},
      {"default pool file", "NNNNNY", true},
      {"schedule, team names and new season", "NNYYYN", false},
  };
  PutPool("DEFAULT.DAT", SmallPool(1, "Default pool"));
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    LoadIntoMemory(pool, "WKCU03.DAT");
    // Showed searches the recorded screens, so a question asked in an earlier case would otherwise
    // be found in this one.
    terminal.screensAtKeyWaits.clear();
    // Enter keeps the proposed "N": nothing is done and the answers are edited again.
    Keys(Typed(testCase.answers) + F10_KEY + (testCase.asks ? ENTER + ESC : KeyScript{}));

    ClearAndResetPool(context);

    EXPECT_EQ(terminal.Showed(" ARE YOU SURE ? (Y/N) N"), testCase.asks);
    if (testCase.asks) {
      EXPECT_EQ(data.pool, pool) << "nothing cleared after N";
      EXPECT_EQ(Row(25).find("ARE YOU SURE"), std::string::npos) << "row 25 put back";
      EXPECT_TRUE(HasFile("WKRS03.DAT"));
    } else {
      // Reached only by the case that asks nothing: its Y on choice 5 has taken the current week
      // from 5 back to 1.
      EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 1);
    }
    ExpectAllKeysRead();
  }
}

TEST_F(ClearAndResetTest, NToTheConfirmationGoesBackToTheAnswersWhichCanBeChanged) {
  // All players "Y", then "N" to the question, then the answer taken back and F10 again.
  Keys(Typed("NY") + F10_KEY + Typed("N") + DOWN_KEY + Typed("N") + F10_KEY);

  ClearAndResetPool(context);

  // After the N, editing starts at choice 1 again, so one Down reaches choice 2 and turns it back
  // to N. Choice 1 is still N from the first round, so the second F10 asks nothing and carries out
  // choices 3 and 5.
  EXPECT_TRUE(Player(1).InUse()) << "the players stay";
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 1) << "the new season is reset";
  ExpectAllKeysRead();
}

TEST_F(ClearAndResetTest, AMissingDefaultFileIsReportedAfterTheEarlierChoices) {
  // Choice 6 is set to Y and confirmed, but no DEFAULT.DAT was put in place; the last key answers
  // the error message.
  Keys(UP_KEY + Typed("Y") + F10_KEY + Typed("Y") + ANY_KEY);

  try {
    // The call must end by throwing ReturnToMenu; an ordinary return reaches the next line and
    // fails the test.
    ClearAndResetPool(context);
    ADD_FAILURE() << "back to the setup menu expected";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, MenuChoice::SETUP_MENU);
  }

  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE DEFAULT.DAT IS NOT PRESENT IN PATH"));
  EXPECT_TRUE(terminal.Showed("PRESS ANY KEY TO CONTINUE"));
  // The earlier choices were carried out; the pool is not cleared for a load that cannot be.
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 1);
  EXPECT_EQ(Player(1).ytdRight, 0);
  EXPECT_TRUE(Player(1).InUse());
  EXPECT_EQ(data.pool.PoolTexts[poolText::poolTitle], "Third floor");
}

}  // namespace
}  // namespace talvora
