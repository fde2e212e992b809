// A small pool at a week of three games, with the entries of the players who play it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/pool_data_base.h"
#include "week_processing/week_processing.h"

namespace talvora::test_support {

// One player's sheet: the teams picked ("121": game 1 team 1, ...), the point values ("" for none),
// the guess and the two option answers.
struct Entry {
  int player = 0;
  std::string teams = "";
  std::string points = "";
  std::string guess = "40";
  std::string inRight = "N";
  std::string inMondayTie = "N";
};

inline constexpr int FIXTURE_GAMES = 3;
inline constexpr int FIXTURE_ACTIVE_PLAYERS = 6;

// Week 1 of 2, four game slots of which the week uses three, players 1 to 6 in use, $5.00 a
// player with 30 percent to 2nd place, no expense, no point values, no options, no standings, no
// pot of gold.
inline PoolDataBase FixturePool() {
  PoolDataBase pool;
  auto& parameters = pool.PoolParameters;
  parameters[parameter::fileVersion] = 130;
  parameters[parameter::currentWeek] = 1;
  parameters[parameter::playerSlots] = FIXTURE_ACTIVE_PLAYERS;
  parameters[parameter::weeksInSchedule] = 2;
  parameters[parameter::maxGamesPerWeek] = 4;
  parameters[parameter::regularEntryFee] = 500;
  parameters[parameter::regularSecondPlacePercent] = 30;
  parameters[parameter::poolNumber] = 1;
  parameters[parameter::teamCount] = 8;
  for (int team = 1; team <= 8; ++team) pool.TeamNames[team] = "TEAM " + std::to_string(team);
  for (int week = 1; week <= 2; ++week) {
    for (int game = 1; game <= FIXTURE_GAMES; ++game) {
      // Game 1 on a Thursday, the others on the Sunday.
      pool.Schedule[week][game] = {0, 2 * game - 1, 2 * game, game == 1 ? 4090227 : 7090527};
    }
  }
  for (int player = 1; player <= FIXTURE_ACTIVE_PLAYERS; ++player) {
    pool.Players[player].status = PLAYER_IN_USE;
    pool.Players[player].firstName =
        FitToWidth("Player" + std::to_string(player), PlayerRecord::FIRST_NAME_WIDTH);
  }
  return pool;
}

inline void PutEntry(PoolDataBase& pool, const Entry& entry) {
  for (std::size_t game = 0; game < entry.teams.size(); ++game) {
    pool.PlayerPicks[entry.player][game + 1][2] =
        static_cast<std::int16_t>(entry.teams[game] - '0');
    if (game < entry.points.size()) {
      pool.PlayerPicks[entry.player][game + 1][1] =
          static_cast<std::int16_t>(entry.points[game] - '0');
    }
  }
  pool.PlayerEntryTexts[entry.player] = {"", entry.guess, entry.inRight, entry.inMondayTie};
}

inline EnteredResults Results(const std::vector<int>& codes, int total) {
  EnteredResults entered;
  for (std::size_t game = 0; game < codes.size(); ++game) {
    entered.gameResult[game + 1] = static_cast<std::int16_t>(codes[game]);
  }
  entered.tieBreakerTotal = total;
  return entered;
}

}  // namespace talvora::test_support
