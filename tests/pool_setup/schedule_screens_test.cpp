// The schedule and teams: the counts screen, a week's games and the team names, with the checks
// each makes, what each stores (that and nothing else), and a pool that always loads again.
#include <gtest/gtest.h>

#include "pool_setup/schedule_counts_screen.h"
#include "pool_setup/schedule_rules.h"
#include "pool_setup/team_names_screen.h"
#include "pool_setup/week_schedule_screen.h"
#include "setup_test_support.h"
#include "shared/pool_file_reader.h"
#include "shared/pool_file_writer.h"

namespace talvora::schedule_screens_test {
namespace {

using namespace test_support;

// Columns of the four fields of a game on the week screen. A row starts at column 3 with the
// game's number: in " 1   2   Lions" the 2 is the sixth character, so it stands at column 8. The
// names of teams and days are shown between the fields.
constexpr int AWAY = 8;
constexpr int HOME = 27;
constexpr int DAY = 46;
constexpr int DATE = 60;
// Both counts of the counts screen stand in this column, the weeks on row 6 and the game slots on
// row 8.
constexpr int COUNT = 52;

// The keys hold only what is typed into the fields. Each test adds the key that starts the checks,
// as that differs between the two screens.
struct RefusalCase {
  std::string name;
  KeyScript keys;
  std::string message;
  int row;
  int column;
};

// Run takes the screen as an argument, so a test can drive any of the schedule screens over the
// same pool. The pool carries over between the runs of a test, while each run starts its screen
// from the beginning.
class ScheduleScreensTest : public SetupProgramTest {
 protected:
  template <typename Screen>
  bool Run(Screen&& screen, const KeyScript& keys) {
    Keys(keys);
    return RunsToTheEnd(screen);
  }

  // What a save and a load make of the pool: the same pool, or the load's failure.
  void ExpectToLoadAgain() {
    // The pool is written, read into an empty one and written again. Equal bytes show that the
    // reader kept all that the writer puts out.
    PoolDataBase reloaded;
    // A failed ASSERT leaves only this method and the calling test goes on, but the comparison
    // below is skipped for a pool that did not load.
    ASSERT_EQ(LoadPoolFile(WritePoolFile(data.pool), reloaded), PoolFileOutcome::OK);
    EXPECT_EQ(WritePoolFile(reloaded), WritePoolFile(data.pool));
  }

  // Call this right after the refused run: it reads the bell, the screen and the cursor as that
  // run left them.
  void ExpectRefused(const RefusalCase& refusal) {
    EXPECT_GE(terminal.bellCount(), 1);
    EXPECT_TRUE(
        ShowsAt(25, CentredColumn(static_cast<int>(refusal.message.size())), refusal.message));
    EXPECT_EQ(console.cursor().row, refusal.row);
    EXPECT_EQ(console.cursor().column, refusal.column);
    EXPECT_EQ(data.pool, original) << "nothing is stored";
  }

  ::testing::AssertionResult AsksToDropTheChanges() const {
    // The N in the text is the answer proposed, which the tests take by pressing Enter.
    const std::string question = " DROP THE CHANGES? N (Y/N) ";
    return ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question);
  }

  // Tests that store something put this back before they run a script again from the same start.
  const PoolDataBase original = PoolToSetUp();
};

class WeekRefusals : public ScheduleScreensTest,
                     public ::testing::WithParamInterface<RefusalCase> {};

// Week 1, as the screen first proposes it: Enter goes to its games.
TEST_P(WeekRefusals, SoundTheToneShowTheMessageAndEditTheFieldAgainWithNothingStored) {
  const RefusalCase& refusal = GetParam();
  // Week 1 has already been processed, so F10 would ask before storing it. That these cases get
  // their message instead shows that the fields are checked before the question.
  ASSERT_FALSE(Run(WeekScheduleScreen, ENTER + refusal.keys + F10));
  ExpectRefused(refusal);
}

// A game has four fields, the two teams, the day and the date, so four Enters reach the first team
// of game 2 on row 7. Team 1 is the first team of game 1, which makes it play itself when typed as
// the second, and play twice when typed into game 2. 2027 is not a leap year, so 022927 is refused
// although each of its parts is in range.
INSTANTIATE_TEST_SUITE_P(
    WeekScheduleScreen, WeekRefusals,
    ::testing::Values(RefusalCase{"ATeamNumber401", Retyped("401"),
                                  " TEAM 401 IS NOT A TEAM OF THE POOL ", 6, AWAY},
                      RefusalCase{"ATeamWithoutAName", ENTER + Retyped("7"),
                                  " TEAM 7 IS NOT A TEAM OF THE POOL ", 6, HOME},
                      RefusalCase{"AGameWithoutItsSecondTeam", ENTER + Retyped(""),
                                  " A GAME NEEDS ITS SECOND TEAM ", 6, HOME},
                      RefusalCase{"ATeamPlayingItself", ENTER + Retyped("1"),
                                  " A TEAM CANNOT PLAY ITSELF ", 6, HOME},
                      RefusalCase{"ATeamPlayingTwiceInAWeek", ENTER * 4 + Retyped("1"),
                                  " TEAM 1 PLAYS TWICE THIS WEEK ", 7, AWAY},
                      RefusalCase{"ADayCode0", ENTER * 2 + Retyped("0"),
                                  " THE DAY CODE IS FROM 1 TO 9 ", 6, DAY},
                      RefusalCase{"TheDate13_40_27", ENTER * 3 + Retyped("134027"),
                                  " THE DATE IS A DAY OF THE CALENDAR AS MMDDYY ", 6, DATE},
                      RefusalCase{"February29In2027", ENTER * 3 + Retyped("022927"),
                                  " THE DATE IS A DAY OF THE CALENDAR AS MMDDYY ", 6, DATE},
                      RefusalCase{"ADateOfFiveDigits", ENTER * 3 + Retyped("91227"),
                                  " THE DATE IS A DAY OF THE CALENDAR AS MMDDYY ", 6, DATE}),
    CaseName<RefusalCase>);

class CountRefusals : public ScheduleScreensTest,
                      public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CountRefusals, SoundTheToneShowTheMessageAndEditTheCountAgainWithNothingStored) {
  const RefusalCase& refusal = GetParam();
  // Once both counts are passed, "2" asks for the week screen, and that is when the counts are
  // checked. A refused count must keep that screen from opening.
  ASSERT_FALSE(Run(ScheduleCountsScreen, refusal.keys + Typed("2")));
  ExpectRefused(refusal);
}

// A count can be out of its range or in conflict with the pool: 2 slots are within 1 to 18, but a
// week of the sample pool has 3 games.
INSTANTIATE_TEST_SUITE_P(
    ScheduleCountsScreen, CountRefusals,
    ::testing::Values(RefusalCase{"ANineteenthGameSlot", ENTER + Retyped("19"),
                                  " GAME SLOTS PER WEEK ARE FROM 1 TO 18 ", 8, COUNT},
                      RefusalCase{"NoGameSlots", ENTER + Retyped("0"),
                                  " GAME SLOTS PER WEEK ARE FROM 1 TO 18 ", 8, COUNT},
                      RefusalCase{"ANineteenthWeek", Retyped("19") + ENTER,
                                  " WEEKS IN SCHEDULE ARE FROM 1 TO 18 ", 6, COUNT},
                      RefusalCase{"FewerSlotsThanAWeekHasGames", ENTER + Retyped("2"),
                                  " A WEEK OF THE SCHEDULE HAS 3 GAMES: NO FEWER SLOTS ", 8,
                                  COUNT}),
    CaseName<RefusalCase>);

TEST_F(ScheduleScreensTest, TheCountsKeepEveryGameAndPickAndMoveTheTieBreakerFigure) {
  // The sample pool has 3 weeks and 3 game slots, so both counts grow.
  const KeyScript counts = Retyped("5") + Retyped("4") + Typed("2");
  ASSERT_FALSE(Run(ScheduleCountsScreen, counts));
  EXPECT_TRUE(ShowsAt(1, CentredColumn(15), " SCHEDULE WEEK "));
  // The first run already stored the counts. The original is put back so that the next run makes
  // the change itself.
  data.pool = original;
  // Back from the week screen to the counts, and Esc there: the counts stay as they were kept.
  ASSERT_TRUE(Run(ScheduleCountsScreen, counts + ESC + ESC));

  PoolDataBase expected = original;
  expected.PoolParameters[parameter::weeksInSchedule] = 5;
  expected.PoolParameters[parameter::maxGamesPerWeek] = 4;
  // The tie breaker figure stands one place after the last game slot, at 4 for 3 slots and at 5
  // for 4. Its old place now belongs to game 4 and must be cleared, or the figure would be taken
  // for that game's result.
  expected.WeekGameResults[4] = 0;
  expected.WeekGameResults[5] = 41;
  EXPECT_EQ(data.pool.WeekGameResults, expected.WeekGameResults);
  EXPECT_EQ(data.pool, expected);
  ExpectToLoadAgain();
}

TEST_F(ScheduleScreensTest, EighteenGameSlotsAreKeptAndLoadAgain) {
  // Enter keeps the weeks as they are. 18 is the highest count accepted, and it moves the tie
  // breaker figure to place 19.
  ASSERT_FALSE(Run(ScheduleCountsScreen, ENTER + Retyped("18") + Typed("2")));
  EXPECT_EQ(terminal.bellCount(), 0);
  EXPECT_EQ(data.pool.PoolParameters[parameter::maxGamesPerWeek], 18);
  EXPECT_EQ(data.pool.WeekGameResults[19], original.WeekGameResults[4])
      << "the tie breaker figure moves";
  ExpectToLoadAgain();
}

TEST_F(ScheduleScreensTest, FewerWeeksThatDropProcessedGamesAskFirst) {
  const std::string question =
      " PROCESSED WEEKS GO: PRINTED RESULTS WILL NO LONGER MATCH - GO ON? N (Y/N) ";
  // Weeks 1 and 2 are processed, so a schedule of one week loses the processed week 2.
  const KeyScript oneWeek = Retyped("1") + ENTER + Typed("2");
  ASSERT_FALSE(Run(ScheduleCountsScreen, oneWeek));
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));
  ASSERT_FALSE(Run(ScheduleCountsScreen, oneWeek + Typed("N")));
  // "N" returns to the weeks on row 6, the count that caused the question.
  EXPECT_EQ(console.cursor().row, 6);
  EXPECT_EQ(data.pool, original);

  // Still false after "Y", as the "2" typed earlier now opens the week screen and the keys end
  // there.
  ASSERT_FALSE(Run(ScheduleCountsScreen, oneWeek + Typed("Y")));
  EXPECT_EQ(data.pool.PoolParameters[parameter::weeksInSchedule], 1);
  EXPECT_EQ(data.pool.Schedule[2][1][AWAY_TEAM_FIELD], 0) << "week 2 is gone";
  EXPECT_EQ(data.pool.Schedule[1], original.Schedule[1]);
}

TEST_F(ScheduleScreensTest, AWeekStoresItsGamesAndNothingElse) {
  // Week 3 is the current week: game 1 on another day, and an empty first team in game 3.
  ASSERT_TRUE(Run(WeekScheduleScreen, Retyped("3") + ENTER * 2 + Retyped("5") + Retyped("092527") +
                                          ENTER * 4 + Retyped("") + F10 + ESC));
  PoolDataBase expected = original;
  // Day 5 in front of 092527 gives 5092527. The teams stay as they were, since two Enters passed
  // over them.
  expected.Schedule[3][1] = {0, 6, 1, 5092527};
  // Emptying the first team clears the whole slot, with its second team, day and date. No half of
  // a game is left behind.
  expected.Schedule[3][3] = {0, 0, 0, 0};
  EXPECT_EQ(data.pool, expected);
  EXPECT_EQ(terminal.bellCount(), 0);
  ExpectToLoadAgain();
}

TEST_F(ScheduleScreensTest, TheWeekScreenShowsNamesAndDaysBesideTheNumbers) {
  // Page Down works while the week number is still being chosen, without Enter to go into the
  // games.
  ASSERT_FALSE(Run(WeekScheduleScreen, PAGE_DOWN));
  EXPECT_TRUE(ShowsAt(3, 3, "WEEK # 2  OF 3   (ALREADY PROCESSED)"));
  EXPECT_TRUE(ShowsAt(6, 3, " 1   2   Lions          3   Packers        4 THURSDAY    091627"));
  EXPECT_TRUE(ShowsAt(7, 3, " 2   4   Vikings        1   Bears          7 SUNDAY      091927"));
  // The blanks reach from the first team's field into that of the date, so neither zeros nor names
  // may show in an empty slot.
  EXPECT_TRUE(ShowsAt(8, 3, " 3" + std::string(60, ' '))) << "the third slot is empty";
  ASSERT_FALSE(Run(WeekScheduleScreen, PAGE_UP));
  EXPECT_TRUE(ShowsAt(3, 10, "3 ")) << "Page Up from week 1 goes round to the last week";

  // A team typed shows its name at once; F9 picks one from the list by name.
  ASSERT_FALSE(Run(WeekScheduleScreen, ENTER + Retyped("4")));
  EXPECT_TRUE(ShowsAt(6, AWAY, "4   Vikings"));
  // The first Enter goes to the games and the second to the home team, so the pick has to land in
  // that field and not in the first.
  const KeyScript listFromTheHomeTeam = ENTER * 2 + F9;
  ASSERT_FALSE(Run(WeekScheduleScreen, listFromTheHomeTeam));
  EXPECT_TRUE(ShowsAt(3, 4, "  1 Bears")) << "the list is in the order of the names";
  EXPECT_TRUE(ShowsAt(4, 4, "  5 Eagles"));
  EXPECT_TRUE(ShowsAt(8, 4, "  4 Vikings"));
  // The number typed finds the team in the list, although the list is in the order of names, and
  // Enter takes it.
  ASSERT_FALSE(Run(WeekScheduleScreen, listFromTheHomeTeam + Typed("6") + ENTER));
  EXPECT_TRUE(ShowsAt(6, HOME, "6   Giants"));
  EXPECT_EQ(console.cursor().column, HOME) << "the field picked into is edited again";
}

TEST_F(ScheduleScreensTest, AProcessedWeekIsChangedOnlyAfterTheQuestion) {
  // One Enter takes week 1 and three more pass the teams and the day, which leaves the cursor on
  // the date.
  const KeyScript newDate = ENTER + ENTER * 3 + Retyped("091127") + F10;
  ASSERT_FALSE(Run(WeekScheduleScreen, newDate + Typed("N")));
  EXPECT_EQ(data.pool, original);
  // After "N" the screen is back at the choice of the week, no longer in its games.
  EXPECT_TRUE(ShowsAt(25, 2, "ENTER=GAMES"));
  ASSERT_TRUE(Run(WeekScheduleScreen, newDate + Typed("Y") + ESC));
  // Only the date was typed, so the day code 7 in front of it stays.
  EXPECT_EQ(data.pool.Schedule[1][1][GAME_DATE_FIELD], 7091127);
}

// Esc on a screen of the schedule: at once without changes; with changes it asks, "N" goes on
// editing with what was typed and "Y" leaves with the pool as it was.
TEST_F(ScheduleScreensTest, EscOnAWeekWithChangesAsksWhetherToDropThem) {
  // The first Esc leaves the games and the second the choice of the week.
  ASSERT_TRUE(Run(WeekScheduleScreen, Retyped("3") + Typed("6") + ESC + ESC));
  EXPECT_EQ(terminal.bellCount(), 0) << "6 is the team that is stored";

  // Emptying the first team of game 1 empties the games after it as well, and typing goes on from
  // game 1 again.
  const KeyScript emptied = Retyped("3") + Retyped("") + ESC;
  ASSERT_FALSE(Run(WeekScheduleScreen, emptied));
  EXPECT_TRUE(AsksToDropTheChanges());
  ASSERT_FALSE(Run(WeekScheduleScreen, emptied + ENTER));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=STORE WEEK"));
  EXPECT_EQ(console.cursor().row, 6) << "the first game, where the typing had gone back to";
  EXPECT_TRUE(ShowsAt(7, AWAY, "   ")) << "the games after the emptied one stay emptied";
  EXPECT_EQ(data.pool, original);

  // "Y" drops the changes but returns to the choice of the week, so one more Esc is needed to
  // leave.
  ASSERT_TRUE(Run(WeekScheduleScreen, emptied + Typed("Y") + ESC));
  EXPECT_EQ(data.pool, original);
}

TEST_F(ScheduleScreensTest, EscOnTheCountsWithChangesAsksWhetherToDropThem) {
  // The count is compared as a number: 03 is the 3 already stored.
  ASSERT_TRUE(Run(ScheduleCountsScreen, Typed("03") + ESC));
  EXPECT_EQ(terminal.bellCount(), 0);

  // Retyped has moved on to the game slots when Esc is pressed, which is why the cursor is
  // expected on row 8 after "N".
  const KeyScript fiveWeeks = Retyped("5") + ESC;
  ASSERT_FALSE(Run(ScheduleCountsScreen, fiveWeeks));
  EXPECT_TRUE(AsksToDropTheChanges());
  ASSERT_FALSE(Run(ScheduleCountsScreen, fiveWeeks + ENTER));
  EXPECT_EQ(console.cursor().row, 8) << "still on the game slots";
  EXPECT_TRUE(ShowsAt(6, COUNT, "5 "));
  ASSERT_TRUE(Run(ScheduleCountsScreen, fiveWeeks + Typed("Y")));
  EXPECT_EQ(data.pool, original);
}

TEST_F(ScheduleScreensTest, ATeamOfTheScheduleCannotBeBlanked) {
  const std::string message = " TEAM 1 PLAYS IN WEEK 1, 2, 3 ";
  // The name is refused on leaving the field, without waiting for F10, and the old one is shown
  // again.
  ASSERT_FALSE(Run(TeamNamesScreen, Retyped("")));
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(message.size())), message));
  EXPECT_TRUE(ShowsAt(3, 2, "  1 Bears       "));
  EXPECT_EQ(console.cursor().row, 3);
  EXPECT_GE(terminal.bellCount(), 1);
  ASSERT_TRUE(Run(TeamNamesScreen, F10));
  EXPECT_EQ(data.pool, original);
}

TEST_F(ScheduleScreensTest, TheTeamCountIsTheHighestNameInUse) {
  data.pool.TeamNames[7] = "Spare";
  data.pool.PoolParameters[parameter::teamCount] = 7;
  // Six Enters reach team 7. It plays in no week, so its name may be blanked and the count falls
  // back to 6.
  ASSERT_TRUE(Run(TeamNamesScreen, ENTER * 6 + Retyped("") + F10));
  EXPECT_EQ(data.pool.PoolParameters[parameter::teamCount], 6);
  EXPECT_EQ(data.pool.TeamNames[7], "");

  data.pool = original;
  ASSERT_FALSE(Run(TeamNamesScreen, PAGE_DOWN));
  // A page holds 80 names, so page 2 starts with team 81 and the 400 names fill 5 pages.
  EXPECT_TRUE(ShowsAt(24, CentredColumn(11), "PAGE 2 OF 5"));
  EXPECT_TRUE(ShowsAt(3, 2, " 81 "));
  ASSERT_TRUE(Run(TeamNamesScreen, PAGE_DOWN + Retyped("Far Away") + F10));
  // The count is the highest number with a name, not how many names there are: the teams between 6
  // and 81 have none.
  EXPECT_EQ(data.pool.PoolParameters[parameter::teamCount], 81);
  EXPECT_EQ(data.pool.TeamNames[81], "Far Away");

  // Up from the first name wraps to the 400th, the last a pool can hold.
  ASSERT_TRUE(Run(TeamNamesScreen, UP + Retyped("Last, Team") + F10));
  EXPECT_EQ(data.pool.PoolParameters[parameter::teamCount], LAST_TEAM_NAME);
  ExpectToLoadAgain();
}

TEST_F(ScheduleScreensTest, EscOnTheTeamNamesWithChangesAsksWhetherToDropThem) {
  // Moving through the names without typing is no change.
  ASSERT_TRUE(Run(TeamNamesScreen, ENTER + ESC));
  EXPECT_EQ(terminal.bellCount(), 0);

  ASSERT_FALSE(Run(TeamNamesScreen, Typed("Cubs") + ESC));
  EXPECT_TRUE(AsksToDropTheChanges()) << "a name typed and not yet left counts";
  ASSERT_TRUE(Run(TeamNamesScreen, Typed("Cubs") + ESC + Typed("Y")));
  EXPECT_EQ(data.pool, original);

  // Cubs has been left and Tigers is still being typed when Esc is pressed. Enter takes the
  // proposed N, and F10 must then store both.
  ASSERT_TRUE(Run(TeamNamesScreen, Retyped("Cubs") + Typed("Tigers") + ESC + ENTER + F10));
  EXPECT_EQ(data.pool.TeamNames[1], "Cubs");
  EXPECT_EQ(data.pool.TeamNames[2], "Tigers") << "the name typed before Esc stays in its field";
}

// The date is MMDDYY as a number, so a month below 10 loses its leading zero: 91227 is September
// 12, 2027.
struct DateCase {
  std::int32_t monthDayYear;
  bool calendarDate;
};

// 22928 is accepted and 22927 refused because only 2028 is a leap year. 43127 is an April 31, 1127
// has month 0 and 100027 has day 0.
TEST(ScheduleRules, CalendarDates) {
  for (const DateCase& date :
       {DateCase{91227, true}, DateCase{123127, true}, DateCase{22928, true},
        DateCase{22927, false}, DateCase{43127, false}, DateCase{134027, false},
        DateCase{1127, false}, DateCase{100027, false}}) {
    EXPECT_EQ(IsCalendarDate(date.monthDayYear), date.calendarDate) << date.monthDayYear;
  }
}

TEST(ScheduleRules, FewerSlotsDropTheEmptySlotsAndTheirPicks) {
  PoolDataBase pool = PoolToSetUp();
  pool.PlayerPicks[1][3] = {};
  // Counts equal to those of the pool must leave it exactly as it was.
  ChangeScheduleCounts(pool, 3, 3);
  EXPECT_EQ(pool, [] {
    PoolDataBase same = PoolToSetUp();
    same.PlayerPicks[1][3] = {};
    return same;
  }());
  // Week 2 already has an empty third slot. With these two emptied no week uses it, so it can be
  // dropped.
  pool.Schedule[1][3] = {};
  pool.Schedule[3][3] = {};
  ChangeScheduleCounts(pool, 3, 2);
  // With 2 slots the figure moves down from place 4 to place 3.
  EXPECT_EQ(pool.WeekGameResults[3], 41) << "the tie-breaker figure follows the last slot";
  EXPECT_EQ(pool.WeekGameResults[4], 0);
  // A pick for a slot that remains must be left alone.
  EXPECT_EQ(pool.PlayerPicks[1][1][1], 3);
  EXPECT_EQ(MostGamesOfAnyWeek(pool, 3), 2);
}

}  // namespace
}  // namespace talvora::schedule_screens_test
