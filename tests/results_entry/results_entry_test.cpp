// TVB on the headless console: the week's fields, what F10 shows and asks, the files of a
// processed week, processing again after a restore, and the ways out without processing.
#include "results_entry/results_entry_program.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"
#include "support/scripted_program.h"
#include "week_processing/week_pool_fixture.h"
#include "week_processing/week_processing.h"

namespace talvora::results_entry_test {
namespace {

using namespace test_support;

const std::string PROGRAM_PATH = "/opt/talvora/";
const std::string DATA_PATH = "/home/pool/";
const std::string PRIOR_WEEK = DATA_PATH + "WKPR01.DAT";
const std::string RESULTS = DATA_PATH + "WKRS01.DAT";
const std::string CURRENT = DATA_PATH + "WKCU01.DAT";
// The hand-off below names the other three files but not this one; the tests expect TVB to keep
// the history under this name in the same directory.
const std::string HISTORY = DATA_PATH + "WKHS01.DAT";

const KeyScript F10 = Pressed(scan::F10);
const KeyScript UP = Pressed(scan::UP);
// Games 1 to 3 and the tie breaker total of the fixture's week.
const KeyScript WEEK_TYPED = Typed("1\r2\r1\r40\r");

// How a run of TVB came to its end. WAITING_FOR_A_KEY means that the script ran out while the
// program wanted another key, which leaves the screen as the player would see it at that point.
enum class Stop { ENDED, HANDED_TO_TVR, WAITING_FOR_A_KEY };

class ResultsEntryTest : public ScriptedProgram {
 protected:
  ResultsEntryTest() {
    data.handOff.initialised = true;
    data.handOff.returnMenu = 1;
    data.handOff.programPath = PROGRAM_PATH;
    data.handOff.dataPath = DATA_PATH;
    data.handOff.currentPoolFile = "WKCU01.DAT";
    data.handOff.priorWeekFile = "WKPR01.DAT";
    data.handOff.resultsFile = "WKRS01.DAT";
    // This starts as true so that a test can see processing turn it off.
    data.handOff.resultsLoaded = true;
    data.pool = FixturePool();
    data.pool.PoolParameters[parameter::toneDuration] = 4;  // the pool's warning tone is on
    // Against the results 1, 2, 1 of WEEK_TYPED, player 1 has three right and player 2 two,
    // missing game 1.
    PutEntry(data.pool, {1, "121"});
    PutEntry(data.pool, {2, "221", "", "35"});
  }

  // Runs TVB from the start with the given keys and turns the exception that ends it into a Stop.
  // A plain return is a failure, since TVB must either end, start TVR or wait. Tests that look at
  // a later stage pass the whole key sequence again.
  Stop Run(const KeyScript& keys) {
    Keys(keys);
    ProgramContext context(data, console, Devices(), ErrorHandlerVariant::SIBLING_SAVING);
    try {
      RunResultsEntryProgram(context);
    } catch (const EndProgram&) {
      return Stop::ENDED;
    } catch (const ProgramStarted& started) {
      // The data handed over is kept apart and not copied into data; a test that wants to go on
      // from it assigns it itself.
      handedOver_ = HandedOver(started);
      EXPECT_EQ(started.name, "TVR");
      return Stop::HANDED_TO_TVR;
    } catch (const KeyScriptExhausted&) {
      return Stop::WAITING_FOR_A_KEY;
    }
    ADD_FAILURE() << "TVB returned";
    return Stop::ENDED;
  }

  const SharedData& handedOver() const { return handedOver_; }

  // The engine's own answer for the results in WEEK_TYPED, which the files and the pool from the
  // screen are compared with. The four values here and the keys typed there must change together.
  // The pool passed in must be the one before processing.
  std::unique_ptr<ProcessedWeek> Expected(const PoolDataBase& pool) {
    EnteredResults entered;
    entered.gameResult[1] = 1;
    entered.gameResult[2] = 2;
    entered.gameResult[3] = 1;
    entered.tieBreakerTotal = 40;
    return std::make_unique<ProcessedWeek>(ProcessWeek(pool, entered));
  }

  SharedData handedOver_;
};

TEST_F(ResultsEntryTest, ShowsTheWeeksGamesWithAFieldEachAndTheTieBreakerTotal) {
  ASSERT_EQ(Run(NO_KEYS), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(1).find(" ENTER & PROCESS RESULTS "), std::string::npos);
  EXPECT_TRUE(ShowsAt(1, 72, "WEEK 1"));
  EXPECT_TRUE(ShowsAt(4, 3, " 1    THURSDAY   TEAM 1         TEAM 2"));
  EXPECT_TRUE(ShowsAt(6, 3, " 3    SUNDAY     TEAM 5         TEAM 6"))
      << "the screens name Sunday, as TVE does";
  // Three games take rows 4 to 6 and row 7 lies between them and the total; a week of eighteen
  // games has no room for that gap.
  EXPECT_TRUE(ShowsAt(8, 3, "TIE BREAKER GAME - ACTUAL TOTAL POINTS"));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
  // Row 4, column 52 is the result field of game 1, where typing starts.
  EXPECT_EQ(console.cursor().row, 4);
  EXPECT_EQ(console.cursor().column, 52);
}

TEST_F(ResultsEntryTest, AValueOutOfRangeGetsTheToneAndTheFieldStays) {
  // The next test has 3 and 0 accepted, so 4 is the first value above the range.
  ASSERT_EQ(Run(Typed("4\r")), Stop::WAITING_FOR_A_KEY);
  EXPECT_GE(terminal.bellCount(), 1);
  EXPECT_TRUE(ShowsAt(4, 52, " "));
  EXPECT_EQ(console.cursor().row, 4) << "still on game 1";
}

TEST_F(ResultsEntryTest, UpDownAndEnterGoRoundTheFields) {
  // 999 is refused on the total, so the 998 typed next goes into the total too.
  ASSERT_EQ(Run(Typed("3\r0\r") + UP + UP + Typed("\r\r\r999\r998\r")), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(4, 52, "3"));
  EXPECT_TRUE(ShowsAt(5, 52, "0"));
  EXPECT_TRUE(ShowsAt(8, 52, "998"));
  EXPECT_EQ(terminal.bellCount(), 1);
  EXPECT_EQ(console.cursor().row, 4) << "Enter on the total goes round to game 1";
}

TEST_F(ResultsEntryTest, AResultOrTotalTypedOverTheOneShownTakesItsPlace) {
  // Enter on the total goes round to game 1; Up from there is the total again.
  ASSERT_EQ(Run(Typed("1\r2\r1\r45\r") + UP + Typed("7\r") + UP + UP + Typed("2\r")),
            Stop::WAITING_FOR_A_KEY);
  // The two blanks are part of the check: they show that the second digit of 45 is gone from the
  // field.
  EXPECT_TRUE(ShowsAt(8, 52, "7  ")) << "7 over 45 is 7, not 75";
  EXPECT_TRUE(ShowsAt(6, 52, "2")) << "game 3 typed over";
}

TEST_F(ResultsEntryTest, F10NamesTheFirstEmptyFieldAndGoesThere) {
  // Enter on the empty game 2 moves on and leaves it empty, so a gap can remain until F10 looks
  // for it.
  const KeyScript gameTwoEmpty = Typed("1\r\r1\r") + F10;
  ASSERT_EQ(Run(gameTwoEmpty), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find("ENTER THE RESULT OF GAME 2 - PRESS ANY KEY"), std::string::npos);
  ASSERT_EQ(Run(gameTwoEmpty + Typed(" ")), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE")) << "row 25 as it was";
  EXPECT_EQ(console.cursor().row, 5);
  // The space answers the notice and the 2 then lands in game 2, because the cursor was moved
  // there. That leaves the total as the first empty field.
  ASSERT_EQ(Run(gameTwoEmpty + Typed(" 2\r") + F10), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find("ENTER THE TIE BREAKER GAME TOTAL POINTS - PRESS ANY KEY"),
            std::string::npos);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(ResultsEntryTest, EscWithoutResultsTypedHandsBackAtOnce) {
  const SharedData before = data;
  // Enter on empty fields does not count as typing a result, so Esc has nothing to ask about.
  ASSERT_EQ(Run(Typed("\r\r") + ESC), Stop::HANDED_TO_TVR);
  EXPECT_EQ(handedOver(), before);
  EXPECT_EQ(terminal.bellCount(), 0);
}

// Results typed and not processed are dropped only after the question, "N" proposed; "N" goes on
// where Esc was pressed with what was typed there.
TEST_F(ResultsEntryTest, EscWithResultsTypedAsksWhetherToDropThem) {
  const std::string question = " DROP THE RESULTS TYPED? N (Y/N) ";
  // The second case is a single digit without Enter: what stands in a field still being typed
  // counts as well.
  for (const KeyScript& typed : {WEEK_TYPED, Typed("2")}) {
    ASSERT_EQ(Run(typed + ESC), Stop::WAITING_FOR_A_KEY);
    EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));
  }
  // Enter takes the proposed N.
  ASSERT_EQ(Run(Typed("1\r2") + ESC + ENTER), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_EQ(console.cursor().row, 5) << "still on game 2";
  EXPECT_TRUE(ShowsAt(5, 52, "2"));

  const SharedData before = data;
  // Enter after the question accepts the 2 still standing in game 2, and 1 and 40 complete the
  // week. The results file can equal the one from Expected only if that 2 survived the question.
  ASSERT_EQ(Run(Typed("1\r2") + ESC + ENTER + Typed("\r1\r40\r") + F10 + Typed("Y")),
            Stop::HANDED_TO_TVR);
  EXPECT_EQ(files.files[RESULTS], WriteResultsFile(Expected(before.pool)->results))
      << "the 2 typed was kept";

  // Data and files go back to the unprocessed week, so the empty file list below speaks for the
  // dropped results alone.
  data = before;
  files.files.clear();
  ASSERT_EQ(Run(WEEK_TYPED + ESC + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(handedOver(), before);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(ResultsEntryTest, F10ShowsTheWeeksMoneyAndAnsweringNChangesNothing) {
  const SharedData before = data;
  ASSERT_EQ(Run(WEEK_TYPED + F10), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(20, 3, "PLAYERS IN THIS WEEK 2"));
  EXPECT_TRUE(ShowsAt(21, 3, "COLLECTED $10.00"));
  // The shares add up to what was collected: 7 + 3 + 0 is 10.
  EXPECT_TRUE(ShowsAt(22, 3, "1ST $7.00   2ND $3.00   EXPENSES $0.00"));
  EXPECT_NE(Row(25).find(" PROCESS RESULTS FOR WEEK 1 ? (Y/N)N"), std::string::npos)
      << "N is proposed";
  // Enter takes the N and returns to the fields with the results still in them, so Esc asks its
  // own question and Y drops them.
  ASSERT_EQ(Run(WEEK_TYPED + F10 + ENTER + ESC + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(handedOver(), before);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(ResultsEntryTest, YWritesThePriorWeekTheResultsTheHistoryAndThePoolMovedOn) {
  // Both are made before the run, because the prior-week copy must hold the pool as it stood
  // before processing.
  const std::unique_ptr<ProcessedWeek> expected = Expected(data.pool);
  const std::string priorWeek = WritePoolFile(data.pool);
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(files.files.size(), 4u);
  EXPECT_EQ(files.files[PRIOR_WEEK], priorWeek);
  EXPECT_EQ(files.files[RESULTS], WriteResultsFile(expected->results));
  // The history holds week 1 with the same bytes as the results file.
  EXPECT_EQ(files.files[HISTORY], WriteWeekHistory({{1, WriteResultsFile(expected->results)}}));
  EXPECT_EQ(files.files[CURRENT], WritePoolFile(expected->pool));
  EXPECT_TRUE(handedOver().pool == expected->pool);
  EXPECT_FALSE(handedOver().handOff.resultsLoaded);
  EXPECT_EQ(handedOver().pool.PoolParameters[parameter::currentWeek], 2);
}

// A pool file edited by hand may bring a control character into a guess; the loader takes the text
// as it stands, and the week processed from it must still give a results file the reports can read.
TEST_F(ResultsEntryTest, AGuessWithAControlCharacterStillGivesAResultsFileThatReadsBack) {
  PutEntry(data.pool, {2, "221", "", "3\x05"});
  // The guess goes through a written and loaded pool file first, to show that the control
  // character really can arrive that way.
  PoolDataBase loaded;
  ASSERT_EQ(LoadPoolFile(WritePoolFile(data.pool), loaded), PoolFileOutcome::OK);
  ASSERT_EQ(loaded.PlayerEntryTexts[2][1], "3\x05")
      << "the pool loader passes the guess as it stands";
  data.pool = loaded;
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::HANDED_TO_TVR);
  auto readBack = std::make_unique<WeekResults>();
  ASSERT_EQ(LoadWeekResults(files.files[RESULTS], *readBack), WeekResultsOutcome::OK);
  // The control character comes back as a blank, so the guess keeps its length of two.
  EXPECT_EQ(readBack->PickEntries[2].tieBreakerGuess, "3 ");
  EXPECT_EQ(readBack->PickEntries[1].picks[1].team, 1);
}

// Main menu 6 puts the prior-week copy back; the results typed are offered again, and the same
// week processed again gives the same files, byte for byte.
TEST_F(ResultsEntryTest, AfterARestoreTheSameResultsProcessAgainToTheSameFiles) {
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::HANDED_TO_TVR);
  const auto firstFiles = files.files;
  data = handedOver();
  // The pool is emptied before loading, so nothing of the processed one can remain in it.
  data.pool = PoolDataBase{};
  ASSERT_EQ(LoadPoolFile(firstFiles.at(PRIOR_WEEK), data.pool), PoolFileOutcome::OK);
  // With the results file gone, the values the screen offers below cannot have been read from it.
  files.files.erase(RESULTS);

  ASSERT_EQ(Run(NO_KEYS), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(4, 52, "1"));
  EXPECT_TRUE(ShowsAt(5, 52, "2"));
  EXPECT_TRUE(ShowsAt(8, 52, "40 "));
  ASSERT_EQ(Run(F10 + Typed("Y")), Stop::HANDED_TO_TVR);
  // The comparison includes the history, so week 1 processed twice must stand in it once.
  EXPECT_EQ(files.files, firstFiles);
}

TEST_F(ResultsEntryTest, InDemonstrationModeF10WarnsAndNothingIsProcessed) {
  data.handOff.demoMode = true;
  data.handOff.demoNumber = 1;
  const SharedData before = data;
  ASSERT_EQ(Run(WEEK_TYPED + F10), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find("THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY"),
            std::string::npos);
  // The space answers the warning. The results are still in the fields after it, so Esc asks
  // before dropping them.
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed(" ") + ESC + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(handedOver(), before);
  EXPECT_TRUE(files.files.empty());
}

TEST_F(ResultsEntryTest, PastTheLastWeekTheSeasonIsOverAndEscGoesBack) {
  // The fixture's season has 2 weeks, so week 3 is the first one past its end.
  data.pool.PoolParameters[parameter::currentWeek] = 3;
  ASSERT_EQ(Run(Typed("1")), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(ScreenText(console).find("THE SEASON IS OVER: ALL 2 WEEKS HAVE BEEN PROCESSED"),
            std::string::npos);
  EXPECT_GE(terminal.bellCount(), 1) << "any key but Esc is refused";
  // The refused 1 went into no field, so Esc leaves without the question about dropping results.
  ASSERT_EQ(Run(Typed("1") + ESC), Stop::HANDED_TO_TVR);
  EXPECT_TRUE(files.files.empty());
}

// After a reset for a new season the schedule is empty until it is entered again: a week without
// games has nothing to process, and processing it would move the new season past its week 1.
TEST_F(ResultsEntryTest, AWeekWithoutGamesHasNothingToProcessAndEscGoesBack) {
  for (int game = 1; game <= LAST_GAME; ++game) data.pool.Schedule[1][game] = {};
  // These are the keys that process an ordinary week; here TVB is still waiting after the last of
  // them.
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(ScreenText(console).find("WEEK 1 HAS NO GAMES: THERE ARE NO RESULTS TO ENTER"),
            std::string::npos);
  ASSERT_EQ(Run(ESC), Stop::HANDED_TO_TVR);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(handedOver().pool.PoolParameters[parameter::currentWeek], 1);
}

// A step not retried leaves its file as it was and the pool unprocessed; "Y" writes it again.
TEST_F(ResultsEntryTest, AFullDiskIsAskedAboutAndRetried) {
  const SharedData before = data;
  const KeyScript notRetried = WEEK_TYPED + F10 + Typed("Y");
  // The failure applies to one attempt at the named file, which is why a retry can succeed without
  // further setup.
  files.FailNext(RESULTS, FailureCode::DISK_FULL);
  ASSERT_EQ(Run(notRetried), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find("DISK FULL ON DRIVE C:"), std::string::npos);
  files.files.clear();
  files.FailNext(RESULTS, FailureCode::DISK_FULL);
  // Enter declines the retry and returns to the fields. Neither the results nor the pool may be on
  // the disk then, and the pool in memory must still be the unprocessed one.
  ASSERT_EQ(Run(notRetried + ENTER), Stop::WAITING_FOR_A_KEY) << "N is proposed";
  EXPECT_EQ(files.files.count(RESULTS), 0u);
  EXPECT_EQ(files.files.count(CURRENT), 0u);
  EXPECT_TRUE(data.pool == before.pool);
  EXPECT_TRUE(ShowsAt(4, 52, "1")) << "the results typed stay";

  files.files.clear();
  files.FailNext(RESULTS, FailureCode::DISK_FULL);
  files.FailNext(CURRENT, FailureCode::DISK_FULL);
  // The results file fails first and Enter declines the retry. F10 and Y process the week again,
  // this time the pool file fails, and the last Y retries it with success.
  ASSERT_EQ(Run(notRetried + ENTER + F10 + Typed("Y") + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(files.files.size(), 4u);
  EXPECT_EQ(handedOver().pool.PoolParameters[parameter::currentWeek], 2);
}

// The pool is the last file of the week: a failure there once left the new results file and
// prior-week copy beside an unprocessed pool.
TEST_F(ResultsEntryTest, AFailureOnAnyFileOfTheWeekLeavesEveryFileOfTheWeekAsItWas) {
  for (const std::string& failing : {PRIOR_WEEK, RESULTS, CURRENT}) {
    // Each file starts with a known text, so one that was replaced or removed would show. The
    // history is not among them and does not fail here.
    files.files = {
        {PRIOR_WEEK, "prior week before"}, {RESULTS, "results before"}, {CURRENT, "pool before"}};
    files.FailNext(failing, FailureCode::DISK_FULL);
    ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y") + Typed("N")), Stop::WAITING_FOR_A_KEY) << failing;
    EXPECT_EQ(files.files[PRIOR_WEEK], "prior week before") << failing;
    EXPECT_EQ(files.files[RESULTS], "results before") << failing;
    EXPECT_EQ(files.files[CURRENT], "pool before") << failing;
    // The files of the week are saved as a set, and a failure in one of them means that no set
    // counts as saved.
    EXPECT_EQ(files.setsSaved, 0) << failing;
  }
}

TEST_F(ResultsEntryTest, AWriteProtectedDiskIsRetriedWithTheProposedY) {
  files.FailNext(PRIOR_WEEK, FailureCode::WRITE_PROTECTED);
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find("TRYING TO WRITE ON PROTECTED DISK ON DRIVE C:"), std::string::npos);
  EXPECT_TRUE(files.files.empty());
  files.FailNext(PRIOR_WEEK, FailureCode::WRITE_PROTECTED);
  // Enter means yes to this question, unlike the one for a full disk, where it means no.
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y") + ENTER), Stop::HANDED_TO_TVR);
  EXPECT_EQ(files.files.size(), 4u);
}

// The week goes on with the weeks that still read; the damaged file is kept aside and named.
TEST_F(ResultsEntryTest, ADamagedHistoryIsKeptAsideAndNamedAndTheWeekIsProcessed) {
  const std::unique_ptr<ProcessedWeek> expected = Expected(data.pool);
  files.files[HISTORY] = "not a history\r\n";
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find(" WKHS01.DAT IS DAMAGED: KEPT AS WKHS01.BAD - PRESS ANY KEY "),
            std::string::npos);
  // The damaged bytes are kept unchanged under the new name. No week could be read from them, so
  // the new history starts with week 1 alone.
  EXPECT_EQ(files.files[DATA_PATH + "WKHS01.BAD"], "not a history\r\n");
  EXPECT_EQ(files.files[HISTORY], WriteWeekHistory({{1, WriteResultsFile(expected->results)}}));
  EXPECT_EQ(files.files[CURRENT], WritePoolFile(expected->pool))
      << "the week is written before the notice";
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y") + Typed(" ")), Stop::HANDED_TO_TVR);
}

// A history that cannot be read at all is left as it is: the week is processed without it.
TEST_F(ResultsEntryTest, AHistoryThatCannotBeReadIsLeftAndNamed) {
  files.files[HISTORY] = "kept";
  // The failure hits the reading of the history, not a save.
  files.FailNext(HISTORY, FailureCode::DEVICE_IO_ERROR);
  ASSERT_EQ(Run(WEEK_TYPED + F10 + Typed("Y")), Stop::WAITING_FOR_A_KEY);
  EXPECT_NE(Row(25).find(" WKHS01.DAT CANNOT BE READ: WEEK 1 NOT KEPT - PRESS ANY KEY "),
            std::string::npos);
  // Writing a new history here would lose weeks that may still be in the old one, so it must keep
  // its content while the pool is written all the same.
  EXPECT_EQ(files.files[HISTORY], "kept");
  EXPECT_EQ(files.files.count(CURRENT), 1u);
}

TEST_F(ResultsEntryTest, EndsAtOnceWhenNotStartedFromTvr) {
  // An empty SharedData carries no hand-off from TVR, and TVB must end before it has drawn
  // anything.
  data = SharedData{};
  EXPECT_EQ(Run(NO_KEYS), Stop::ENDED);
  EXPECT_EQ(terminal.presentCount(), 0);
}

// Eighteen games: the total right below the last game, and the summary in a window over the games.
class EighteenGameWeek : public ResultsEntryTest {
 protected:
  EighteenGameWeek() {
    data.pool.PoolParameters[parameter::maxGamesPerWeek] = 18;
    // The team numbers go round the fixture's eight teams: game 1 is 2 against 5, and game 18 is
    // 18 % 8 + 1 = 3 against 21 % 8 + 1 = 6. The screen rows checked below follow from this.
    for (int game = 1; game <= 18; ++game)
      data.pool.Schedule[1][game] = {0, game % 8 + 1, (game + 3) % 8 + 1, 7090527};
    PutEntry(data.pool, {1, "121212121212121212"});
    PutEntry(data.pool, {2, "221111111111111112", "", "35"});
  }

  // Odd games get 1 and even games 2. The Enter after game 18 moves to the total, which takes the
  // 40.
  static KeyScript EighteenResults() {
    KeyScript keys;
    for (int game = 1; game <= 18; ++game) keys = keys + Typed(game % 2 == 1 ? "1\r" : "2\r");
    return keys + Typed("40\r");
  }
};

TEST_F(EighteenGameWeek, TheGamesFillTheRowsTo21AndTheTotalIsOnRow22) {
  ASSERT_EQ(Run(NO_KEYS), Stop::WAITING_FOR_A_KEY);
  EXPECT_TRUE(ShowsAt(4, 3, " 1    SUNDAY     TEAM 2         TEAM 5"));
  EXPECT_TRUE(ShowsAt(21, 3, "18    SUNDAY     TEAM 3         TEAM 6"));
  // The whole row is compared: 51 columns of label, 3 of the empty total field from column 52, and
  // 26 blanks make 80.
  EXPECT_EQ(Row(22), FitToWidth("  TIE BREAKER GAME - ACTUAL TOTAL POINTS", 51) + "   " +
                         std::string(26, ' '));
  EXPECT_TRUE(RowIsBlank(23));
  EXPECT_TRUE(RowIsBlank(24));
  // Up from game 1 goes round to the total.
  ASSERT_EQ(Run(UP), Stop::WAITING_FOR_A_KEY);
  EXPECT_EQ(console.cursor().row, 22);
  EXPECT_EQ(console.cursor().column, 52);
}

TEST_F(EighteenGameWeek, F10ShowsTheSummaryInAWindowAndNShowsTheGamesAgain) {
  ASSERT_EQ(Run(EighteenResults() + F10), Stop::WAITING_FOR_A_KEY);
  // The frame uses the double-line characters of the PC character set, with 78 between the two
  // corners. The window covers rows 9 to 16, which are games 6 to 13; game 18 on row 21 stays
  // visible below it.
  EXPECT_EQ(Row(9), "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_TRUE(ShowsAt(11, 1, "\xBA PLAYERS IN THIS WEEK 2"));
  EXPECT_TRUE(ShowsAt(12, 3, "COLLECTED $10.00"));
  EXPECT_TRUE(ShowsAt(13, 3, "1ST $7.00   2ND $3.00   EXPENSES $0.00"));
  EXPECT_EQ(Row(16), "\xC8" + std::string(78, '\xCD') + "\xBC");
  EXPECT_TRUE(ShowsAt(21, 3, "18    SUNDAY     TEAM 3         TEAM 6           2"));
  ASSERT_EQ(Run(EighteenResults() + F10 + Typed("N")), Stop::WAITING_FOR_A_KEY);
  // Game 6 was under the top edge of the window, so its row shows that the games were drawn again,
  // with the result typed.
  EXPECT_TRUE(ShowsAt(9, 3, " 6    SUNDAY     TEAM 7         TEAM 2           2"));
  EXPECT_TRUE(ShowsAt(22, 52, "40 "));
  EXPECT_TRUE(files.files.empty());
}

TEST_F(EighteenGameWeek, YProcessesAllEighteenGames) {
  // Expected fills three games, so the eighteen results are built here by the same odd and even
  // rule as the keys.
  EnteredResults entered;
  for (int game = 1; game <= 18; ++game)
    entered.gameResult[game] = static_cast<std::int16_t>(game % 2 == 1 ? 1 : 2);
  entered.tieBreakerTotal = 40;
  const ProcessedWeek expected = ProcessWeek(data.pool, entered);
  ASSERT_EQ(Run(EighteenResults() + F10 + Typed("Y")), Stop::HANDED_TO_TVR);
  EXPECT_EQ(files.files[RESULTS], WriteResultsFile(expected.results));
  EXPECT_EQ(handedOver().pool.Players[1].ytdRight, 18);
  // Player 2 has game 2, the eight odd games from 3 to 17 and game 18 right: 1 + 8 + 1 = 10.
  // Player 1 picked exactly the pattern of the results and has 18.
  EXPECT_EQ(handedOver().pool.Players[2].ytdRight, 10);
}

}  // namespace
}  // namespace talvora::results_entry_test
