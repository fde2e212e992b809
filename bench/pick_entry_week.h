// The week the pick entry benchmarks type into: 14 games for player 1, with or without point
// values, both options in use; and the keys of one whole sheet.
#pragma once

#include <string>

#include "shared/pool_data_base.h"

namespace talvora {

inline void SetUpPickEntryWeek(PoolDataBase& pool, bool pointValues) {
  pool.PoolParameters[parameter::currentWeek] = 1;
  pool.PoolParameters[parameter::weeksInSchedule] = 18;
  pool.PoolParameters[parameter::maxGamesPerWeek] = 14;
  pool.PoolParameters[parameter::teamCount] = 28;
  pool.PoolParameters[parameter::pointValuesInUse] = pointValues ? -1 : 0;
  pool.PoolParameters[parameter::rightOptionInUse] = -1;
  pool.PoolParameters[parameter::mondayTieOptionInUse] = -1;
  for (int team = 1; team <= 28; ++team) pool.TeamNames[team] = "TEAM " + std::to_string(team);
  for (int game = 1; game <= 14; ++game)
    pool.Schedule[1][game] = {0, 2 * game - 1, 2 * game, 7091227};
  pool.Players[1].status = PLAYER_IN_USE;
}

// The characters typed for a sheet: each pick, with its points and Enter, then the guess and the
// options. F10, which stores the sheet, follows them.
inline std::string PickSheetCharacters(bool pointValues) {
  std::string typed;
  for (int game = 1; game <= 14; ++game) {
    typed += game % 2 == 0 ? "1" : "2";
    if (pointValues) typed += std::to_string(15 - game) + "\r";
  }
  return typed + "45\rYN";
}

}  // namespace talvora
