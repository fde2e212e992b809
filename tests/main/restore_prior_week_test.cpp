// Restoring the pool to its prior-week copy: the screen, the answer, the results file and failure
// 253.
#include "main/restore_prior_week.h"

#include <gtest/gtest.h>

#include "console/program_flow.h"
#include "ledger/ledger.h"
#include "pools_test_support.h"
#include "results_file/results_file_writer.h"
#include "results_file/week_history.h"

namespace talvora {
namespace {

using namespace test_support;

// Runs RestorePriorWeek with a pool in memory at week 6 and a prior-week copy at week 5, and
// checks which of the two is in memory afterwards and which files remain. The constructor builds
// both pools but puts no file on disk, so a test stores the copy as "WKPR01.DAT" when it needs
// one, adds results, history or ledger files, and queues the answer. Yes replaces the pool in
// memory, deletes the results and takes the week out of the history, while other answers leave
// everything alone. A missing copy leads back to the main menu, and a damaged one ends the
// program.
class RestorePriorWeekTest : public PoolsTest {
 protected:
  RestorePriorWeekTest() {
    current = SmallPool(1, "Current");
    current.PoolParameters[parameter::currentWeek] = 6;
    prior = SmallPool(1, "Prior");
    prior.PoolParameters[parameter::currentWeek] = 5;
    // Differs from the 21 of the current pool, so the two pools differ in a player's figures as
    // well as in week and title.
    prior.Players[1].ytdRight = 3;
    LoadIntoMemory(current, "WKCU01.DAT");
    // Set so that a test can tell a restore, which clears it, from a refusal, which leaves it.
    data.handOff.resultsLoaded = true;
  }

  PoolDataBase current;
  PoolDataBase prior;
};

TEST_F(RestorePriorWeekTest, WithoutAPriorWeekFileThereIsNothingToRestore) {
  Keys(ANY_KEY);

  // Caught by hand because the menu carried by the exception matters too; a normal return is
  // reported as a failure.
  try {
    RestorePriorWeek(context);
    ADD_FAILURE() << "back to the main menu expected";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, MenuChoice::MAIN_MENU);
  }

  EXPECT_TRUE(terminal.Showed(" THERE IS NOT A PRIOR WEEK TO RESTORE"));
  EXPECT_EQ(data.pool, current);
  EXPECT_TRUE(data.handOff.resultsLoaded);
}

TEST_F(RestorePriorWeekTest, YesPutsThePriorWeekBackAndDeletesTheResultsFile) {
  PutPool("WKPR01.DAT", prior);
  PutFile("WKRS01.DAT", "results of week 5");
  Keys(Typed("Y"));

  RestorePriorWeek(context);

  EXPECT_EQ(WritePoolFile(data.pool), FileBytes("WKPR01.DAT"));
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 5);
  EXPECT_FALSE(HasFile("WKRS01.DAT"));
  EXPECT_TRUE(HasFile("WKPR01.DAT")) << "a second restore gives the same state";
  EXPECT_FALSE(HasFile("WKCU01.DAT")) << "the restored pool reaches its file with the next save";
  EXPECT_FALSE(data.handOff.resultsLoaded);
}

// Weeks 1 to lastWeek, each with results that hold just their week number. HistoryOfWeeks(4) is
// therefore exactly what HistoryOfWeeks(5) becomes when week 5 is taken out, and the written bytes
// can be compared.
std::vector<HistoryWeek> HistoryOfWeeks(int lastWeek) {
  std::vector<HistoryWeek> weeks;
  for (int week = 1; week <= lastWeek; ++week) {
    auto results = std::make_unique<WeekResults>();
    results->resultsWeek = static_cast<std::int16_t>(week);
    weeks.push_back({week, WriteResultsFile(*results)});
  }
  return weeks;
}

// The copy is of week 5 before it was processed: week 5 goes from the history with its results.
TEST_F(RestorePriorWeekTest, TheWeekPutBackLeavesTheHistory) {
  PutPool("WKPR01.DAT", prior);
  PutFile("WKHS01.DAT", WriteWeekHistory(HistoryOfWeeks(5)));
  Keys(Typed("Y"));

  RestorePriorWeek(context);

  // Weeks 1 to 4 must come through unchanged, byte for byte.
  EXPECT_EQ(FileBytes("WKHS01.DAT"), WriteWeekHistory(HistoryOfWeeks(4)));
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 5);
}

// Payments are not undone with a week: the ledger stays as it was.
TEST_F(RestorePriorWeekTest, TheLedgerIsKeptAsItWas) {
  PutPool("WKPR01.DAT", prior);
  // Starts from no ledger and adds one payment, so the file is in the real format and not just
  // filler text.
  const std::string ledger =
      LedgerWithLineAdded(std::nullopt, {LedgerKind::RECEIVED, {2027, 10, 6}, 6, 2, 500, ""});
  PutFile("WKLG01.DAT", ledger);
  Keys(Typed("Y"));

  RestorePriorWeek(context);

  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 5);
  EXPECT_EQ(FileBytes("WKLG01.DAT"), ledger);
}

// A damaged history is kept aside and named; the restore itself is done.
TEST_F(RestorePriorWeekTest, ADamagedHistoryIsNamedAndTheRestoreGoesOn) {
  PutPool("WKPR01.DAT", prior);
  const std::string history = WriteWeekHistory(HistoryOfWeeks(5));
  // Cutting 50 bytes off the end damages the last week, so weeks 1 to 4 can still be recovered.
  const std::string damaged = history.substr(0, history.size() - 50);
  PutFile("WKHS01.DAT", damaged);
  // Y answers the question, and the second key the message about the damaged file.
  Keys(Typed("Y") + ANY_KEY);

  RestorePriorWeek(context);

  EXPECT_TRUE(terminal.Showed(" WKHS01.DAT IS DAMAGED: KEPT AS WKHS01.BAD - PRESS ANY KEY "));
  EXPECT_EQ(FileBytes("WKHS01.BAD"), damaged);
  // The damaged bytes are kept in full under the other name, while the usual name gets a readable
  // history without week 5.
  EXPECT_EQ(FileBytes("WKHS01.DAT"), WriteWeekHistory(HistoryOfWeeks(4)));
  EXPECT_EQ(data.pool.PoolParameters[parameter::currentWeek], 5);
  ExpectAllKeysRead();
}

TEST_F(RestorePriorWeekTest, WithoutAResultsFileTheRestoreWorksTheSame) {
  PutPool("WKPR01.DAT", prior);
  Keys(Typed("y"));

  RestorePriorWeek(context);

  EXPECT_EQ(WritePoolFile(data.pool), FileBytes("WKPR01.DAT"));
  EXPECT_FALSE(data.handOff.resultsLoaded);
}

TEST_F(RestorePriorWeekTest, TheScreenShowsTheCopysWeekWithTheAnswerAfterIt) {
  PutPool("WKPR01.DAT", prior);
  Keys(Typed("N"));

  RestorePriorWeek(context);

  // The first screen is recorded before N is read, so the N found in row 22 is the proposed answer
  // and not the typed one.
  const std::string& screen = terminal.screensAtKeyWaits.at(0);
  auto rowOf = [&](int row) { return screen.substr(static_cast<std::size_t>((row - 1) * 81), 80); };
  EXPECT_EQ(rowOf(2).substr(0, 9), "\xBA POOL 1 ") << "the frame stands on column 1";
  EXPECT_EQ(rowOf(2).substr(25, 26), "RESTORE POOL TO PRIOR WEEK");
  // The heading shows week 6 of the pool in memory, the question below week 5 of the copy;
  // exchanged numbers would fail here.
  EXPECT_EQ(rowOf(2).substr(70, 10), "WEEK 6   \xBA");
  EXPECT_EQ(rowOf(22).substr(21, 28), " RESTORE TO WEEK # 5 N (Y/N)");
  EXPECT_EQ(rowOf(24).substr(70, 8), "ESC=EXIT");
}

// One way of not saying yes; the name becomes part of the test's name through CaseName.
struct KeepCase {
  const char* name;
  KeyScript keys;
};

class RestoreKeepsEverything : public RestorePriorWeekTest,
                               public ::testing::WithParamInterface<KeepCase> {};

TEST_P(RestoreKeepsEverything, WhenTheAnswerIsNotYes) {
  PutPool("WKPR01.DAT", prior);
  PutFile("WKRS01.DAT", "results of week 5");
  Keys(GetParam().keys);

  RestorePriorWeek(context);

  // Compares the whole pool, so a copy loaded before the answer was known would be noticed.
  EXPECT_EQ(data.pool, current);
  EXPECT_TRUE(HasFile("WKRS01.DAT"));
  EXPECT_TRUE(data.handOff.resultsLoaded);
  ExpectAllKeysRead();
}

// Enter has to take the proposed N, so that a stray key press does not restore anything.
INSTANTIATE_TEST_SUITE_P(Answers, RestoreKeepsEverything,
                         ::testing::Values(KeepCase{"EnterKeepsTheProposedNo", ENTER},
                                           KeepCase{"No", Typed("n")}, KeepCase{"Esc", ESC}),
                         CaseName<KeepCase>);

TEST_F(RestorePriorWeekTest, ADamagedCopyEndsTheProgramBeforeTheResultsFileIsDeleted) {
  std::string bytes = WritePoolFile(prior);
  // Half the file is enough to have it refused as too short.
  bytes.resize(bytes.size() / 2);
  PutFile("WKPR01.DAT", bytes);
  PutFile("WKRS01.DAT", "results of week 5");
  Keys(Typed("Y") + ANY_KEY);

  EXPECT_THROW(RestorePriorWeek(context), EndProgram);

  EXPECT_TRUE(terminal.Showed("FILE WKPR01.DAT IS TO SHORT"));
  // The copy has to be read in full before anything is deleted; in the other order a damaged copy
  // would cost the user the results as well.
  EXPECT_TRUE(HasFile("WKRS01.DAT"));
}

}  // namespace
}  // namespace talvora
