// The maximal season the benchmarks play: 99 players, 18 weeks of 14 games, every option, each
// player's sheet and each week's results drawn by a small fixed generator.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "shared/pool_data_base.h"
#include "week_processing/week_processing.h"

namespace talvora::maximal_season {

inline constexpr int PLAYERS = 99;
inline constexpr int WEEKS = 18;
inline constexpr int GAMES = 14;
inline constexpr int TEAMS = 28;

// A small fixed generator, so that every run processes the same season.
class SeasonDice {
 public:
  int Roll(int sides) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(sides));
  }

 private:
  std::uint64_t state_ = 20270905;
};

inline PoolDataBase SeasonPool() {
  PoolDataBase pool;
  auto& p = pool.PoolParameters;
  p[parameter::fileVersion] = 130;
  p[parameter::currentWeek] = 1;
  p[parameter::playerSlots] = PLAYERS;
  p[parameter::weeksInSchedule] = WEEKS;
  p[parameter::maxGamesPerWeek] = GAMES;
  p[parameter::regularEntryFee] = 500;
  p[parameter::processingExpensePercent] = 5;
  p[parameter::pointValuesInUse] = -1;
  p[parameter::ytdStandingsInUse] = -1;
  p[parameter::potOfGoldFirstPercent] = 50;
  p[parameter::potOfGoldSecondPercent] = 30;
  p[parameter::potOfGoldThirdPercent] = 20;
  p[parameter::rightOptionInUse] = -1;
  p[parameter::rightOptionEntryFee] = 200;
  p[parameter::potOfGoldDeductionPercent] = 10;
  p[parameter::mondayTieOptionInUse] = -1;
  p[parameter::mondayTieOptionEntryFee] = 200;
  p[parameter::regularSecondPlacePercent] = 30;
  p[parameter::poolNumber] = 1;
  p[parameter::optionIsMondayNight] = -1;
  p[parameter::teamCount] = TEAMS;
  pool.PoolTexts[poolText::poolTitle] = "Maximal season";
  for (int team = 1; team <= TEAMS; ++team) pool.TeamNames[team] = "Team " + std::to_string(team);
  for (int week = 1; week <= WEEKS; ++week) {
    for (int game = 1; game <= GAMES; ++game) {
      const int first = (week + 2 * game) % TEAMS + 1;
      pool.Schedule[week][game][1] = first;
      pool.Schedule[week][game][2] = first % TEAMS + 1;
      pool.Schedule[week][game][3] = 7090527 + week * 700;
    }
  }
  for (int player = 1; player <= PLAYERS; ++player) {
    PlayerRecord& record = pool.Players[player];
    record.status = PLAYER_IN_USE;
    record.firstName = FitToWidth("First", PlayerRecord::FIRST_NAME_WIDTH);
    record.lastName = FitToWidth("Player" + std::to_string(player), PlayerRecord::LAST_NAME_WIDTH);
  }
  return pool;
}

// Every player's sheet for the week: a pick per game, the points 1 to 14 each once, a guess and
// both options.
inline void EnterWeek(PoolDataBase& pool, SeasonDice& dice) {
  for (int player = 1; player <= PLAYERS; ++player) {
    std::int16_t points[GAMES];
    for (int game = 0; game < GAMES; ++game) points[game] = static_cast<std::int16_t>(game + 1);
    for (int game = GAMES - 1; game > 0; --game) std::swap(points[game], points[dice.Roll(game + 1)]);
    for (int game = 1; game <= GAMES; ++game) {
      pool.PlayerPicks[player][game][1] = points[game - 1];
      pool.PlayerPicks[player][game][2] = static_cast<std::int16_t>(1 + dice.Roll(2));
    }
    pool.PlayerEntryTexts[player][1] = std::to_string(20 + dice.Roll(40));
    pool.PlayerEntryTexts[player][2] = "Y";
    pool.PlayerEntryTexts[player][3] = "Y";
  }
}

inline EnteredResults WeekResultsOfDice(SeasonDice& dice) {
  EnteredResults entered;
  for (int game = 1; game <= GAMES; ++game) {
    const int roll = dice.Roll(20);
    // Now and then a game with no loser or one that was not played.
    entered.gameResult[game] = static_cast<std::int16_t>(roll == 0 ? 3 : roll == 1 ? 0 : 1 + roll % 2);
  }
  entered.tieBreakerTotal = 20 + dice.Roll(40);
  return entered;
}

}  // namespace talvora::maximal_season
