// The largest week a pool processes: the sample season's pool at its last week, every option in
// use, and sheets that rank the players into many ties, as a real office's week does. Shared by
// the processing benchmark and the benchmarks of the jobs that print and export the week.
#pragma once

#include <cstdint>

#include "../tests/shared/sample_pools.h"
#include "week_processing/week_processing.h"

namespace talvora {

// `players` of the 99 in use (1 to players), the others' slots empty.
inline PoolDataBase MaximalLastWeek(int players = LAST_PLAYER) {
  PoolDataBase pool = sample::MaximalPool();
  auto& parameters = pool.PoolParameters;
  parameters[parameter::currentWeek] = 18;
  parameters[parameter::regularEntryFee] = 500;
  parameters[parameter::processingExpensePercent] = 5;
  parameters[parameter::pointValuesInUse] = -1;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::potOfGoldFirstPercent] = 50;
  parameters[parameter::potOfGoldSecondPercent] = 30;
  parameters[parameter::potOfGoldThirdPercent] = 20;
  parameters[parameter::potOfGoldBalance] = 123456;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::rightOptionEntryFee] = 200;
  parameters[parameter::potOfGoldDeductionPercent] = 10;
  parameters[parameter::mondayTieOptionInUse] = -1;
  parameters[parameter::mondayTieOptionEntryFee] = 200;
  parameters[parameter::regularSecondPlacePercent] = 30;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    PlayerRecord& record = pool.Players[player];
    if (player > players) {
      record = PlayerRecord{};
      pool.PlayerEntryTexts[player] = {};
      pool.PlayerPicks[player] = {};
      continue;
    }
    record.status = PLAYER_IN_USE;
    record.ytdRight = static_cast<std::int16_t>(150 + player % 23);
    record.ytdTotalPoints = static_cast<std::int16_t>(900 + player % 31);
    pool.PlayerEntryTexts[player][2] = "Y";
    pool.PlayerEntryTexts[player][3] = "Y";
    for (int game = 1; game <= 14; ++game) {
      pool.PlayerPicks[player][game][1] = static_cast<std::int16_t>(1 + (player * 7 + game) % 14);
      pool.PlayerPicks[player][game][2] = static_cast<std::int16_t>(1 + (player * game / 3) % 2);
    }
  }
  return pool;
}

inline EnteredResults MaximalResults() {
  EnteredResults entered;
  for (int game = 1; game <= 14; ++game)
    entered.gameResult[game] = static_cast<std::int16_t>(game % 4);
  entered.tieBreakerTotal = 41;
  return entered;
}

}  // namespace talvora
