// Deleting a player from the record screen: the question on row 25 and the clearing of the player.
#pragma once

#include "shared/pool_data_base.h"

namespace talvora {

class TvdContext;

// Asks on row 25 whether the player is to be deleted, proposing No. Returns true when the operator
// answered Yes and the player was deleted; otherwise row 25 is as it was.
bool ConfirmPlayerDelete(TvdContext& context, int playerNumber);

// Frees the player number: the record blank with individual results to be printed, every figure
// zero, the week's picks and option entries gone. The count of player numbers in use stays.
void DeletePlayer(PoolDataBase& pool, int playerNumber);

}  // namespace talvora
