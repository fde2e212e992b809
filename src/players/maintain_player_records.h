// Maintain player records: the player number screen that adds, changes and deletes players.
#pragma once

#include "shared/pool_data_base.h"

namespace talvora {

class TvdContext;

// Asks for player numbers and opens each player's record until Esc, which goes back to the menu
// with the count of player numbers in use set to the highest active player.
void MaintainPlayerRecords(TvdContext& context);

// The highest number of an active player, or 1 when no player is active.
int HighestActivePlayer(const PoolDataBase& pool);

// The lowest number from 1 to 99 that no active player has, or 0 when all 99 are taken.
int LowestFreePlayer(const PoolDataBase& pool);

}  // namespace talvora
