// The week's processing: rankings, shared places, money, the pot of gold and the year-to-date
// figures, checked case by case on small pools, and the money adding up in every case.
#include "week_processing/week_processing.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "results_file/results_file_reader.h"
#include "results_file/results_file_writer.h"
#include "week_pool_fixture.h"
#include "week_processing/week_money.h"
#include "week_processing/week_ranking.h"

namespace talvora {
namespace {

using test_support::Entry;
using test_support::FixturePool;
using test_support::PutEntry;
using test_support::Results;

// The figures of the regular game: collected, expense, deduction, 1st and 2nd prize.
struct RegularFigures {
  // Amounts are in cents: three entries at 333 make a total of 999.
  long total = 0;
  long expense = 0;
  long deduction = 0;
  long first = 0;
  // First and second prize together are the total less expense and deduction, even when a tie or a
  // lone player means that they are not paid out as two separate sums.
  long second = 0;
};

// One row of the table behind the WeekProcessingTest tests. The settings change the fixture pool
// first, the entries go in next, and the week is then processed with the results and the total;
// the other members, apart from the name, are what has to come out.
struct WeekCase {
  std::string name;
  std::function<void(PoolDataBase&)> settings;
  std::vector<Entry> entries;
  // Result codes by game, game 1 first: 1 or 2 for the team that won, 3 for no loser, 0 for no
  // play.
  std::vector<int> results;
  // Equal to the default guess of an Entry, so a player whose guess is not set is off by 0, which
  // a result line shows as 999. A guess of 30 is off by 10 and shows as 989.
  int total = 40;
  RegularFigures figures;
  std::vector<std::string> regular;
  std::vector<std::string> right = {};
  std::vector<std::string> mondayTie = {};
  // Stays empty unless the case switches the standings on, and the list is then expected to have
  // no lines.
  std::vector<std::string> ytd = {};
};

// The case's name, in place of its bytes, where a test reports it.
void PrintTo(const WeekCase& week, std::ostream* stream) { *stream << week.name; }

// Leaves the fixture pool as it is: 500 cents a player, 30 percent of the prize money to 2nd
// place, no expense and no deduction.
void NoSettings(PoolDataBase&) {}

std::vector<std::string> Lines(const std::array<std::string, LAST_RESULT_LINE + 1>& list,
                               int count) {
  // Result lines count from 1, so element 0 is skipped and the copy ends after line `count`. A
  // wrong count therefore shows up as a missing or an extra line in the comparison.
  return {list.begin() + 1, list.begin() + 1 + count};
}

// The amounts the lines of a list carry, from column `first` on.
long AmountsListed(const std::array<std::string, LAST_RESULT_LINE + 1>& list, int count,
                   int first) {
  long sum = 0;
  for (int line = 1; line <= count; ++line) {
    // Searching from column `first` keeps the ranking figures to its left out of the amount. With
    // 13, "  3 3999 1 1    5.00" leaves "    5.00".
    const std::string_view text = ResultLineFrom(list[line], first);
    const std::size_t point = text.find('.');
    // A player who won nothing has a line without an amount, which adds nothing to the sum.
    if (point == std::string_view::npos) continue;
    // Dollars and cents are read as whole numbers on either side of the point, so no fraction is
    // rounded: "4.99" gives 4 * 100 + 99 = 499.
    sum += ResultLineNumber(text.substr(0, point), 1, static_cast<int>(point)) * 100 +
           ResultLineNumber(text.substr(point + 1), 1, 2);
  }
  return sum;
}

// With these results the picks "121" are all right, "221" has two right and "222" one.
const std::vector<int> ALL_WIN = {1, 2, 1};

// Tied players pool the prizes of the positions they fill, and odd cents go to the first of them.
// In the first case 999 cents split into 699 and 300; players 1 and 2 fill both positions and get
// 500 and 499, and player 3, in place 3, gets nothing.
const WeekCase CASES[] = {
    {"TieForFirstWithSecondPrize",
     [](PoolDataBase& pool) { pool.PoolParameters[parameter::regularEntryFee] = 333; },
     {{1, "121"}, {2, "121"}, {3, "221", "", "30"}},
     ALL_WIN,
     40,
     {999, 0, 0, 699, 300},
     {"  3 3999 1 1    5.00", "  3 3999 2 1    4.99", "  2 2989 3 3"}},
    {"TieForFirstWithoutSecondPrize",
     [](PoolDataBase& pool) {
       pool.PoolParameters[parameter::regularEntryFee] = 333;
       // Without a 2nd place percentage the whole 999 is the first prize. The two tied players
       // still get 500 and 499, as in the case before.
       pool.PoolParameters[parameter::regularSecondPlacePercent] = 0;
     },
     {{1, "121"}, {2, "121"}, {3, "221", "", "30"}},
     ALL_WIN,
     40,
     {999, 0, 0, 999, 0},
     {"  3 3999 1 1    5.00", "  3 3999 2 1    4.99", "  2 2989 3 3"}},
    {"ThreeWayTieAtFirst",
     NoSettings,
     {{1, "121"}, {2, "121"}, {3, "121"}, {4, "222"}},
     ALL_WIN,
     40,
     {2000, 0, 0, 1400, 600},
     {"  3 3999 1 1    6.67", "  3 3999 2 1    6.67", "  3 3999 3 1    6.66", "  1 1999 4 4"}},
    {"TieAtSecond",
     NoSettings,
     {{1, "121"}, {2, "121", "", "30"}, {3, "121", "", "50"}, {4, "221"}},
     ALL_WIN,
     40,
     {2000, 0, 0, 1400, 600},
     {"  3 3999 1 1   14.00", "  3 3989 2 2    3.00", "  3 3989 3 2    3.00", "  2 2999 4 4"}},
    {"LonePlayerWinsBothPrizes",
     NoSettings,
     {{1, "121"}},
     ALL_WIN,
     40,
     {500, 0, 0, 350, 150},
     {"  3 3999 1 1    5.00"}},
    {"NobodyIn",
     [](PoolDataBase& pool) {
       // Ten percent of nothing collected is nothing, so the deduction has to be 0 although the
       // pot already holds 5000.
       pool.PoolParameters[parameter::potOfGoldDeductionPercent] = 10;
       pool.PoolParameters[parameter::potOfGoldBalance] = 5000;
     },
     {},
     ALL_WIN,
     40,
     {0, 0, 0, 0, 0},
     {}},
    {"NoLoserAndNoPlay",
     NoSettings,
     {{1, "111"}, {2, "222", "", "45"}},
     {3, 0, 1},
     40,
     {1000, 0, 0, 700, 300},
     {"  2 2999 1 1    7.00", "  1 1994 2 2    3.00"}},
    {"MissingOrUnreadableGuesses",
     NoSettings,
     {{1, "121", "", ""}, {2, "121", "", "4X"}, {3, "121", "", "999"}, {4, "121", "", " 41 "}},
     ALL_WIN,
     40,
     {2000, 0, 0, 1400, 600},
     {"  3 3998 4 1   14.00", "  3 3  0 1 2    2.00", "  3 3  0 2 2    2.00",
      "  3 3  0 3 2    2.00"}},
    {"OptionsCountOnlyPlayersWhoPlay",
     [](PoolDataBase& pool) {
       // An option in use is marked by -1, not 1. Player 1 alone is in this option, since the "y"
       // of player 4 does not count as a yes; the list therefore pays a single fee of 200.
       pool.PoolParameters[parameter::rightOptionInUse] = -1;
       pool.PoolParameters[parameter::rightOptionEntryFee] = 200;
       // Players 1 and 3 are in this option, so 200 is collected and goes to player 1, who has
       // three right against two.
       pool.PoolParameters[parameter::mondayTieOptionInUse] = -1;
       pool.PoolParameters[parameter::mondayTieOptionEntryFee] = 100;
       // Player 2 answered the options but handed in no picks: not in this week.
       pool.PlayerEntryTexts[2] = {"", "40", "Y", "Y"};
     },
     {{1, "121", "", "40", "Y", "Y"},
      {3, "221", "", "40", "N", "Y"},
      {4, "121", "", "41", "y", "N"}},
     ALL_WIN,
     40,
     {1500, 0, 0, 1050, 450},
     {"  3 3999 1 1   10.50", "  3 3998 4 2    4.50", "  2 2999 3 3"},
     {" 3  3999 1 1    2.00"},
     {"999  3 3 1 1    2.00", "999  2 2 3 2"}},
    {"PointValuesRankBeforeRight",
     [](PoolDataBase& pool) { pool.PoolParameters[parameter::pointValuesInUse] = -1; },
     {{1, "121", "123"}, {2, "221", "911"}},
     ALL_WIN,
     40,
     {1000, 0, 0, 700, 300},
     {"  6 3999 1 1    7.00", "  2 2999 2 2    3.00"}},
    {"FirstPrizeRoundsAHalfUp",
     [](PoolDataBase& pool) {
       pool.PoolParameters[parameter::regularEntryFee] = 1001;
       // Half of 1001 is 500.5, so the first prize becomes 501 and the second takes the remaining
       // 500. Rounding both up would pay a cent more than was collected.
       pool.PoolParameters[parameter::regularSecondPlacePercent] = 50;
     },
     {{1, "121"}},
     ALL_WIN,
     40,
     {1001, 0, 0, 501, 500},
     {"  3 3999 1 1   10.01"}},
    {"ExpenseAndDeductionRoundAHalfUpToDollars",
     [](PoolDataBase& pool) {
       // Ten percent of 1500 is 150, which rounds up to 200.
       pool.PoolParameters[parameter::processingExpensePercent] = 10;
       // The deduction is worked out after the expense is taken off: half of 1300 is 650, rounded
       // up to 700. Half of the full 1500 would have given 800. The 600 left over splits into 420
       // and 180.
       pool.PoolParameters[parameter::potOfGoldDeductionPercent] = 50;
     },
     {{1, "121"}, {2, "121"}, {3, "121"}},
     ALL_WIN,
     40,
     {1500, 200, 700, 420, 180},
     {"  3 3999 1 1    2.00", "  3 3999 2 1    2.00", "  3 3999 3 1    2.00"}},
    {"LastWeekPaysThePotOfGoldWithATieAtSecond",
     [](PoolDataBase& pool) {
       auto& parameters = pool.PoolParameters;
       parameters[parameter::currentWeek] = 2;
       parameters[parameter::ytdStandingsInUse] = -1;
       // The week's own deduction reaches the pot before it is paid out: 10 percent of 2000 is
       // 200, so 10200 is shared, not 10000.
       parameters[parameter::potOfGoldDeductionPercent] = 10;
       parameters[parameter::potOfGoldFirstPercent] = 50;
       parameters[parameter::potOfGoldSecondPercent] = 30;
       // The three shares of 10200 are 5100, 3060 and 2040. Players 2 and 3 tie at second and fill
       // positions two and three, so they split 3060 + 2040 into 2550 each. The percentages add up
       // to 100, and the pot ends at 0.
       parameters[parameter::potOfGoldThirdPercent] = 20;
       parameters[parameter::potOfGoldBalance] = 10000;
       // Right, wrong and total points before this week, by player. All four get three more right,
       // so player 1 goes from 3 to 6 and stays ahead, players 2 and 3 are level at 5, and player
       // 4 has 4.
       const int before[][3] = {{3, 0, 3}, {2, 1, 2}, {2, 1, 2}, {1, 2, 1}};
       for (int player = 1; player <= 4; ++player) {
         PlayerRecord& record = pool.Players[player];
         record.ytdRight = static_cast<std::int16_t>(before[player - 1][0]);
         record.ytdWrong = static_cast<std::int16_t>(before[player - 1][1]);
         record.ytdTotalPoints = static_cast<std::int16_t>(before[player - 1][2]);
         // One week already played makes the standings show 2 weeks after this one.
         record.ytdWeeksPlayed = 1;
         record.lastWeekPlayed = 1;
       }
     },
     {{1, "121"}, {2, "121"}, {3, "121"}, {4, "121"}},
     ALL_WIN,
     40,
     {2000, 0, 200, 1260, 540},
     {"  3 3999 1 1    4.50", "  3 3999 2 1    4.50", "  3 3999 3 1    4.50",
      "  3 3999 4 1    4.50"},
     {},
     {},
     {"   6  6 1  0 2 1         51.00", "   5  5 2  1 2 2         25.50",
      "   5  5 3  1 2 2         25.50", "   4  4 4  2 2 4"}},
};

// Processes the case's week afresh for each test and keeps the pool as it was before, so that a
// test can compare both sides of the step.
class WeekProcessingTest : public ::testing::TestWithParam<WeekCase> {
 protected:
  void SetUp() override {
    const WeekCase& week = GetParam();
    before_ = std::make_unique<PoolDataBase>(FixturePool());
    // The settings run before the entries, so an entry replaces any texts that the settings gave
    // the same player. A player with texts from the settings and no entry, as in the options case,
    // keeps them.
    week.settings(*before_);
    for (const Entry& entry : week.entries) PutEntry(*before_, entry);
    processed_ =
        std::make_unique<ProcessedWeek>(ProcessWeek(*before_, Results(week.results, week.total)));
  }

  const WeekResults& results() const { return processed_->results; }

  std::unique_ptr<PoolDataBase> before_;
  std::unique_ptr<ProcessedWeek> processed_;
};

// The lines are compared as whole texts, so a shifted column fails as surely as a wrong place or
// amount.
TEST_P(WeekProcessingTest, ListsHoldTheRankedPlayersWithTheirPlacesAndAmounts) {
  const WeekCase& week = GetParam();
  EXPECT_EQ(Lines(results().RegularResultLine, results().regularLineCount), week.regular);
  EXPECT_EQ(Lines(results().RightResultLine, results().rightLineCount), week.right);
  EXPECT_EQ(Lines(results().MondayTieResultLine, results().mondayTieLineCount), week.mondayTie);
  EXPECT_EQ(Lines(results().YtdStandingLine, results().ytdLineCount), week.ytd);
}

TEST_P(WeekProcessingTest, RegularGameFigures) {
  const RegularFigures& expected = GetParam().figures;
  // Holds because a case lists a player at most once and each of its entries has a pick for game
  // 1.
  EXPECT_EQ(results().regularCountIn, static_cast<int>(GetParam().entries.size()));
  EXPECT_EQ(results().regularCountOut,
            test_support::FIXTURE_ACTIVE_PLAYERS - results().regularCountIn);
  EXPECT_EQ(results().regularTotal, expected.total);
  EXPECT_EQ(results().processingExpenseAmount, expected.expense);
  EXPECT_EQ(results().potOfGoldDeduction, expected.deduction);
  EXPECT_EQ(results().regularFirstPrize, expected.first);
  EXPECT_EQ(results().regularSecondPrize, expected.second);
}

// Whenever anyone is in, everything collected is kept back, put into the pot or paid, to the cent.
TEST_P(WeekProcessingTest, TheMoneyAddsUp) {
  const WeekResults& week = results();
  const auto& further = week.furtherAmounts;
  // The first further amount is the prize money of the regular game; the second is what its lines
  // pay out. They are checked by separate routes, so a cent lost in sharing a prize shows up
  // against the total.
  EXPECT_EQ(further[0], week.regularTotal - week.processingExpenseAmount - week.potOfGoldDeduction);
  EXPECT_EQ(further[0], week.regularFirstPrize + week.regularSecondPrize);
  EXPECT_EQ(further[1] + week.processingExpenseAmount + week.potOfGoldDeduction, week.regularTotal);
  EXPECT_EQ(further[2], week.rightTotal);
  EXPECT_EQ(further[3], week.mondayTieTotal);
  // The amount starts after column 12, where the place ends, in all three of these lists.
  EXPECT_EQ(AmountsListed(week.RegularResultLine, week.regularLineCount, 13), further[1]);
  EXPECT_EQ(AmountsListed(week.RightResultLine, week.rightLineCount, 13), further[2]);
  EXPECT_EQ(AmountsListed(week.MondayTieResultLine, week.mondayTieLineCount, 13), further[3]);
  EXPECT_EQ(week.currentYtdPotOfGold, week.priorYtdPotOfGold + week.potOfGoldDeduction);
  // What the pot paid out plus what stays in it has to be the balance after this week's deduction.
  // In the last-week case that is 0 + 10200; when nothing is paid, the balance alone has to match.
  EXPECT_EQ(processed_->pool.PoolParameters[parameter::potOfGoldBalance] + further[4],
            week.currentYtdPotOfGold);
}

TEST_P(WeekProcessingTest, ThePoolMovesOnToTheNextWeek) {
  const PoolDataBase& after = processed_->pool;
  // Read from the pool before processing, because the processed pool already stands at the
  // following week.
  const int week = before_->PoolParameters[parameter::currentWeek];
  EXPECT_EQ(after.PoolParameters[parameter::currentWeek], week + 1);
  EXPECT_EQ(results().resultsWeek, week);
  // The copy in the results is taken from the pool after processing, so it carries the next week's
  // number and the new pot balance, while resultsWeek names the week just played.
  EXPECT_EQ(results().parameterCopy, after.PoolParameters);
  for (int game = 1; game <= test_support::FIXTURE_GAMES; ++game) {
    EXPECT_EQ(after.WeekGameResults[game], GetParam().results[static_cast<std::size_t>(game - 1)]);
  }
  EXPECT_EQ(after.WeekGameResults[4], 0) << "the slot after the week's games";
  // The tie-breaker total goes in the slot after the four that the pool allows per week, not after
  // the three games played.
  EXPECT_EQ(after.WeekGameResults[5], GetParam().total);
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    // Index 2 holds the team picked. With the first game's pick cleared, nobody counts as playing
    // the new week until a new entry is put in.
    EXPECT_EQ(after.PlayerPicks[player][1][2], 0) << "player " << player;
    EXPECT_EQ(after.PlayerEntryTexts[player][1], "") << "player " << player;
  }
  // The pool has dropped the picks and guesses by now, so the results are the place where the
  // week's entries must survive.
  for (const Entry& entry : GetParam().entries) {
    EXPECT_EQ(results().PickEntries[entry.player].tieBreakerGuess, entry.guess);
    EXPECT_EQ(results().PickEntries[entry.player].picks[1].team, entry.teams[0] - '0');
  }
}

// What is written is what the reports read back.
TEST_P(WeekProcessingTest, TheResultsFileReadsBackAsTheSameWeekResults) {
  auto readBack = std::make_unique<WeekResults>();
  // An assertion that ends the test, since comparing a week that did not load would say nothing
  // useful.
  ASSERT_EQ(LoadWeekResults(WriteResultsFile(results()), *readBack), WeekResultsOutcome::OK);
  EXPECT_TRUE(*readBack == results());
}

// Names the tests after their cases. GoogleTest needs these names to be unique and made of
// letters, digits and underscores, so a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, WeekProcessingTest, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<WeekCase>& testCase) {
                           return testCase.param.name;
                         });

ProcessedWeek Processed(const PoolDataBase& pool, const EnteredResults& entered) {
  return ProcessWeek(pool, entered);
}

// Three entries at 500 make 1500, so the prizes are 1050 and 450. Each expected record starts as a
// copy of the player before the week and changes just the fields that should move; comparing whole
// records then catches a change to any other field that the comparison covers.
TEST(WeekProcessingPlayers, EachPlayerWhoPlayedGainsTheWeekAndNothingElseChanges) {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  auto& parameters = pool->PoolParameters;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::rightOptionEntryFee] = 200;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::mondayTieOptionEntryFee] = 100;
  PutEntry(*pool, {1, "121", "", "40", "Y", "N"});
  PutEntry(*pool, {2, "221", "", "40", "Y", "Y"});
  PutEntry(*pool, {3, "222", "", "40", "N", "Y"});
  // An earlier amount shows that winnings are added to the record and do not replace it.
  pool->Players[2].ytdRegular2ndAmount = 1000;
  // Gives the player who sits out a figure that could be lost, so the last check is not just one
  // empty record against another.
  pool->Players[4].ytdRight = 7;
  const ProcessedWeek processed = Processed(*pool, Results({1, 2, 1}, 40));

  PlayerRecord first = pool->Players[1];
  first.ytdRight = 3;
  first.ytdTotalPoints = 3;
  first.ytdWeeksPlayed = 1;
  first.lastWeekPlayed = 1;
  first.ytdRegular1stCount = 1;
  first.ytdRegular1stAmount = 1050;
  first.ytdRightOptionWeeksPlayed = 1;
  first.ytdRightOptionWon = 1;
  // Players 1 and 2 paid 200 each into this option, and player 1 wins it with three right against
  // two.
  first.ytdRightOptionWinnings = 400;
  EXPECT_TRUE(processed.pool.Players[1] == first);

  PlayerRecord second = pool->Players[2];
  second.ytdRight = 2;
  second.ytdWrong = 1;
  second.ytdTotalPoints = 2;
  second.ytdWeeksPlayed = 1;
  second.lastWeekPlayed = 1;
  second.ytdRegular2ndCount = 1;
  second.ytdRegular2ndAmount = 1000 + 450;
  second.ytdRightOptionWeeksPlayed = 1;
  second.ytdMondayOptionWeeksPlayed = 1;
  second.ytdMondayOptionWon = 1;
  // Players 2 and 3 paid 100 each; their guesses are equally close, and player 2 has more right.
  second.ytdMondayOptionWinnings = 200;
  EXPECT_TRUE(processed.pool.Players[2] == second);

  PlayerRecord third = pool->Players[3];
  third.ytdRight = 1;
  third.ytdWrong = 2;
  third.ytdTotalPoints = 1;
  third.ytdWeeksPlayed = 1;
  third.lastWeekPlayed = 1;
  // Third place is counted, but there is no amount to go with it.
  third.ytdRegular3rdCount = 1;
  third.ytdMondayOptionWeeksPlayed = 1;
  EXPECT_TRUE(processed.pool.Players[3] == third);

  EXPECT_TRUE(processed.pool.Players[4] == pool->Players[4]) << "player 4 did not play";
}

TEST(WeekProcessingWeek, TheWeekEndsAtTheFirstEmptyGameSlot) {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  // Removes the first team of game 2 and leaves game 3 in the schedule. Game 3 must then be
  // ignored too, although it has a result and a matching pick, so one right is expected and not
  // two.
  pool->Schedule[1][2][1] = 0;
  PutEntry(*pool, {1, "111"});
  const ProcessedWeek processed = Processed(*pool, Results({1, 1, 1}, 40));
  EXPECT_EQ(processed.results.RegularResultLine[1], "  1 1999 1 1    5.00")
      << "one game, one pick right";
  EXPECT_EQ(processed.pool.Players[1].ytdWrong, 0);
}

TEST(WeekProcessingSeason, TheSeasonIsOverPastItsLastWeek) {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  EXPECT_FALSE(SeasonIsOver(*pool));
  EXPECT_FALSE(IsLastWeek(*pool));
  // Week 2 of 2 is the last week but not yet past the season; processing it moves the pool to week
  // 3, which is.
  pool->PoolParameters[parameter::currentWeek] = 2;
  EXPECT_TRUE(IsLastWeek(*pool));
  const ProcessedWeek processed = Processed(*pool, Results({1, 2, 1}, 40));
  EXPECT_TRUE(SeasonIsOver(processed.pool));
}

// Mid-season the standings show what the pot would pay now; the pot itself is only carried.
TEST(WeekProcessingPotOfGold, BeforeTheLastWeekThePotIsCarriedAndItsPlacesShown) {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  auto& parameters = pool->PoolParameters;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::potOfGoldDeductionPercent] = 10;
  parameters[parameter::potOfGoldFirstPercent] = 50;
  parameters[parameter::potOfGoldSecondPercent] = 50;
  // Two entries bring in 1000, of which 10 percent, 100, is added, so the pot comes to 1001: an
  // odd sum that cannot be halved evenly.
  parameters[parameter::potOfGoldBalance] = 1001 - 100;
  PutEntry(*pool, {1, "121"});
  PutEntry(*pool, {2, "221"});
  const ProcessedWeek processed = Processed(*pool, Results({1, 2, 1}, 40));
  EXPECT_EQ(processed.results.currentYtdPotOfGold, 1001);
  EXPECT_EQ(processed.results.potOfGoldFirstPrize, 501) << "a half cent up";
  EXPECT_EQ(processed.results.potOfGoldSecondPrize, 500)
      << "the last place with a share takes the rest";
  EXPECT_EQ(processed.results.potOfGoldThirdPrize, 0);
  EXPECT_EQ(processed.pool.PoolParameters[parameter::potOfGoldBalance], 1001);
  // The standings show 5.01 for this player, yet nothing may be credited before the last week.
  EXPECT_EQ(processed.pool.Players[1].ytdPotOfGoldWinnings, 0);
  EXPECT_EQ(processed.results.YtdStandingLine[1], "   3  3 1  0 1 1          5.01");
  EXPECT_EQ(processed.results.YtdStandingLine[2], "   2  2 2  1 1 2          5.00");
}

// With fewer players than places the last one listed takes the places that nobody reaches.
TEST(WeekProcessingPotOfGold, AtTheLastWeekALonePlayerTakesTheWholePot) {
  auto pool = std::make_unique<PoolDataBase>(FixturePool());
  auto& parameters = pool->PoolParameters;
  parameters[parameter::currentWeek] = 2;
  parameters[parameter::potOfGoldFirstPercent] = 60;
  // The shares add up to 95 percent. The pot gets no deduction here, so the places are worth 1200,
  // 500 and 200 of its 2000.
  parameters[parameter::potOfGoldSecondPercent] = 25;
  parameters[parameter::potOfGoldThirdPercent] = 10;
  parameters[parameter::potOfGoldBalance] = 2000;
  PutEntry(*pool, {3, "121"});
  const ProcessedWeek processed = Processed(*pool, Results({1, 2, 1}, 40));
  EXPECT_EQ(processed.pool.Players[3].ytdPotOfGoldWinnings, 1200 + 500 + 200);
  EXPECT_EQ(processed.results.furtherAmounts[4], 1900);
  EXPECT_EQ(processed.pool.PoolParameters[parameter::potOfGoldBalance], 100)
      << "the 5 percent nobody is given";
  EXPECT_EQ(processed.results.ytdLineCount, 0)
      << "no standings in this pool, though the pot is paid by them";
}

TEST(WeekProcessingSharing, TiedGroupsShareThePrizesOfThePositionsTheyFill) {
  // Given out of order, so the ranking has to sort: player 2 leads with 9, and players 3, 4 and 7
  // are level at 5.
  const auto ranked =
      RankPlayers({{7, 0, {5, 0, 0}}, {2, 0, {9, 0, 0}}, {4, 0, {5, 0, 0}}, {3, 0, {5, 0, 0}}});
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(ranked[0].player, 2);
  EXPECT_EQ(ranked[1].player, 3) << "tied players by player number";
  EXPECT_EQ(ranked[3].player, 7);
  // The last of the tied players still has place 2, although he stands fourth in the list.
  EXPECT_EQ(ranked[3].place, 2);
  const std::vector<Cents> prizes{1000, 301};
  // The tied three fill positions two to four, and just the second has a prize. Their 301 splits
  // into 100 each, with the odd cent to the lowest player number.
  EXPECT_EQ(SharePrizes(ranked, prizes), (std::vector<Cents>{1000, 101, 100, 100}));
}

// Unlike GuessValue, this reading drops blanks at the ends and limits the length: "0998" is
// refused here, though its value would be in range.
TEST(WeekProcessingTieBreaker, AStoredGuessIsThreeDigitsAtMostWithBlanksAround) {
  const struct {
    std::string_view stored;
    std::optional<int> value;
  } cases[] = {{"45", 45},
               {" 45 ", 45},
               {"007", 7},
               {"998", 998},
               {"999", std::nullopt},
               {"0998", std::nullopt},
               {"   ", std::nullopt},
               {"4 5", std::nullopt},
               {"4A", std::nullopt}};
  for (const auto& one : cases) {
    EXPECT_EQ(TieBreakerGuessValue(one.stored), one.value) << '"' << one.stored << '"';
  }
  EXPECT_EQ(TieBreakerDifference(40, " 45"), 5);
  // Text that is no valid guess gets the longest difference instead of 999 - 40, which ranks it
  // behind real guesses when the rest is equal.
  EXPECT_EQ(TieBreakerDifference(40, "999"), LONGEST_DIFFERENCE) << "no guess";
}

}  // namespace
}  // namespace talvora
