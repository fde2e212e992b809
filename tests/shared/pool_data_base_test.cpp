// Clearing parts of the pool data base, and the bounds its counts give.
#include "shared/pool_data_base.h"

#include <gtest/gtest.h>

#include "sample_pools.h"

namespace talvora {
namespace {

// Clears parts of a filled sample pool and checks both what becomes empty and what must stay. The
// counts in PoolParameters decide how far each clearing reaches, and several clearings then set
// their own count to 1, so the order of the steps inside a clearing matters. The fixture sets
// three of these counts before each test and keeps a copy of player 20, who lies outside the
// scanned numbers. The last test leaves clearing aside and checks which screen colours are taken
// from the parameters.
struct ClearFixture : ::testing::Test {
  // Ten of the players' numbers are scanned; player 20 lies beyond them and must be left alone.
  void SetUp() override {
    pool = sample::MaximalPool();
    pool.PoolParameters[parameter::playerSlots] = 10;
    pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
    pool.PoolParameters[parameter::weeksInSchedule] = 18;
    beyond = pool.Players[20];
  }

  PoolDataBase pool;
  PlayerRecord beyond;
};

TEST_F(ClearFixture, AllLeavesTheCountsAtOne) {
  pool.Clear(ClearPart::ALL);
  EXPECT_EQ(pool.PoolParameters[parameter::weeksInSchedule], 1);
  EXPECT_EQ(pool.PoolParameters[parameter::teamCount], 1);
  EXPECT_EQ(pool.PoolParameters[parameter::playerSlots], 1);
  EXPECT_EQ(pool.PoolParameters[parameter::maxGamesPerWeek], 14);
  // With 14 games a week, slots 1 to 15 are cleared: one for each game and one for the
  // tie-breaker.
  for (int game = 1; game <= 15; ++game) EXPECT_EQ(pool.WeekGameResults[game], 0);
  EXPECT_EQ(pool.Schedule[18][14][3], 0);
  EXPECT_EQ(pool.TeamNames[400], "");
  // Week entries were cleared while playerSlots still reached player 10.
  EXPECT_EQ(pool.PlayerPicks[10][14][2], 0);
  EXPECT_EQ(pool.PlayerEntryTexts[10][3], "");
  EXPECT_EQ(pool.Players[10], PlayerRecord{.printIndividual = -1});
  EXPECT_EQ(pool.Players[20], beyond);
  EXPECT_EQ(pool.PlayerPicks[20][1][2], sample::MaximalPool().PlayerPicks[20][1][2]);
}

TEST_F(ClearFixture, YearToDateFiguresKeepNamesDepartmentAndYearsPlayed) {
  const PlayerRecord before = pool.Players[3];
  pool.Clear(ClearPart::YEAR_TO_DATE_FIGURES);
  PlayerRecord expected = before;
  // The cleared value of printIndividual is -1, not 0, so it can't be lumped with the figures
  // below.
  expected.printIndividual = -1;
  expected.ytdRight = expected.ytdWrong = expected.ytdTotalPoints = expected.ytdRegular1stCount = 0;
  expected.ytdRegular1stAmount = expected.ytdRegular2ndAmount = 0;
  expected.ytdRegular2ndCount = expected.ytdRegular3rdCount = 0;
  expected.ytdRightOptionWeeksPlayed = expected.ytdRightOptionWon = 0;
  expected.ytdRightOptionWinnings = expected.ytdMondayOptionWinnings =
      expected.ytdPotOfGoldWinnings = 0;
  expected.ytdMondayOptionWeeksPlayed = expected.ytdMondayOptionWon = 0;
  expected.ytdWeeksPlayed = expected.lastWeekPlayed = expected.weekPrepaidThru = 0;
  expected.reservedInt1 = expected.reservedInt2 = 0;
  expected.reservedAmount1 = expected.reservedAmount2 = 0;
  EXPECT_EQ(pool.Players[3], expected);
  EXPECT_EQ(pool.Players[3].yearsPlayed, 7);
  EXPECT_EQ(pool.Players[3].deptCode, "ACCTG");
  EXPECT_EQ(pool.Players[20], beyond);
  EXPECT_EQ(pool.PoolParameters[parameter::playerSlots], 10);
}

TEST_F(ClearFixture, AllPlayersClearsYearsPlayedAndDepartmentToo) {
  pool.Clear(ClearPart::ALL_PLAYERS);
  EXPECT_EQ(pool.Players[3].yearsPlayed, 0);
  // Cleared player texts are blanks at their full width, 5 for the department and 25 for an
  // address line, not empty strings.
  EXPECT_EQ(pool.Players[3].deptCode, "     ");
  EXPECT_EQ(pool.Players[3].status, " ");
  EXPECT_EQ(pool.Players[3].addressLine1, std::string(25, ' '));
  EXPECT_EQ(pool.Players[3].printIndividual, -1);
  EXPECT_EQ(pool.PoolParameters[parameter::playerSlots], 1);
  // The week entries are a part of their own.
  EXPECT_NE(pool.PlayerPicks[3][1][2], 0);
}

TEST_F(ClearFixture, WeekEntriesClearPicksAndAllThreeTextsInEveryPool) {
  // Two games clear picks 1 and 2 only. Game 3 keeps its values, since the extra tie-breaker slot
  // of the week results has no counterpart here, and index 0 is never touched.
  pool.PoolParameters[parameter::maxGamesPerWeek] = 2;
  pool.PlayerPicks[4][0][1] = 9;
  pool.Clear(ClearPart::WEEK_ENTRIES);
  EXPECT_EQ(pool.PlayerPicks[4][1][1], 0);
  EXPECT_EQ(pool.PlayerPicks[4][2][2], 0);
  EXPECT_EQ(pool.PlayerPicks[4][3][2], sample::MaximalPool().PlayerPicks[4][3][2]);
  EXPECT_EQ(pool.PlayerPicks[4][0][1], 9);
  for (int item = 1; item <= 3; ++item) EXPECT_EQ(pool.PlayerEntryTexts[4][item], "");
  EXPECT_EQ(pool.Players[4], sample::MaximalPool().Players[4]);
}

TEST_F(ClearFixture, ScheduleAndTeamNamesUseTheirCountsThenSetThemToOne) {
  // Week 2 is the last one cleared and week 3 stays; likewise name 3 goes and name 4 stays.
  pool.PoolParameters[parameter::weeksInSchedule] = 2;
  pool.PoolParameters[parameter::teamCount] = 3;
  pool.Clear(ClearPart::SCHEDULE);
  pool.Clear(ClearPart::TEAM_NAMES);
  EXPECT_EQ(pool.Schedule[2][14][1], 0);
  EXPECT_NE(pool.Schedule[3][1][1], 0);
  EXPECT_EQ(pool.TeamNames[3], "");
  EXPECT_EQ(pool.TeamNames[4], "Team 4");
  EXPECT_EQ(pool.PoolParameters[parameter::weeksInSchedule], 1);
  EXPECT_EQ(pool.PoolParameters[parameter::teamCount], 1);
}

TEST_F(ClearFixture, CountsBeyondTheTablesClearNoMoreThanTheTablesHold) {
  pool.PoolParameters[parameter::playerSlots] = 5000;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 40;
  pool.PoolParameters[parameter::weeksInSchedule] = 99;
  pool.PoolParameters[parameter::teamCount] = 1000;
  pool.Clear(ClearPart::ALL);
  // Player 99, result slot 19 and week 21 with game 18 are reached although the counts ask for far
  // more.
  EXPECT_EQ(pool.Players[99], PlayerRecord{.printIndividual = -1});
  EXPECT_EQ(pool.WeekGameResults[19], 0);
  EXPECT_EQ(pool.Schedule[21][18][3], 0);

  PoolDataBase negative = sample::MaximalPool();
  negative.PoolParameters[parameter::playerSlots] = -3;
  // A count of -3 is taken as 0 before the tie-breaker slot is added. Adding 1 to -3 itself would
  // give -2, and slot 1 would not be cleared.
  negative.PoolParameters[parameter::maxGamesPerWeek] = -3;
  negative.Clear(ClearPart::ALL);
  EXPECT_EQ(negative.Players[1], sample::MaximalPool().Players[1]);
  // No games still leaves the tie-breaker slot to clear.
  EXPECT_EQ(negative.WeekGameResults[1], 0);
  EXPECT_EQ(negative.WeekGameResults[2], sample::MaximalPool().WeekGameResults[2]);
}

// A foreground of 0 to 15 and a background of 0 to 7 are accepted if they differ; 15 on 7 is the
// upper edge. Otherwise both colours are replaced together by 7 on 0, so 16 on 1 does not keep its
// usable background.
TEST(ColoursOfPool, PoolColoursUnlessEqualOrBeyondTheScreen) {
  const struct {
    int foreground;
    int background;
    PoolColours expected;
  } cases[] = {
      {14, 1, {14, 1}}, {15, 7, {15, 7}}, {3, 3, {7, 0}},
      {16, 1, {7, 0}},  {2, 8, {7, 0}},   {-1, 0, {7, 0}},
  };
  for (const auto& each : cases) {
    PoolDataBase pool;
    pool.PoolParameters[parameter::foregroundColour] = each.foreground;
    pool.PoolParameters[parameter::backgroundColour] = each.background;
    const PoolColours colours = ColoursOfPool(pool);
    EXPECT_EQ(colours.foreground, each.expected.foreground)
        << each.foreground << " on " << each.background;
    EXPECT_EQ(colours.background, each.expected.background)
        << each.foreground << " on " << each.background;
  }
}

}  // namespace
}  // namespace talvora
