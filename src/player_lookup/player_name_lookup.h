// The player name lookup: the active players sorted by name, forty to a page, to find a number.
#pragma once

#include <vector>

#include "shared/pool_data_base.h"

namespace talvora {

class ProgramContext;

// Shows the active players by name until Esc; Page Down and Page Up turn the pages. The caller
// draws its own screen again afterwards.
void PlayerNameLookup(ProgramContext& context);

// The numbers of the active players in the lookup's order: by last name, first name and initial,
// each compared in upper case by character code, and by number among equal names.
std::vector<int> PlayersInNameOrder(const PoolDataBase& pool);

}  // namespace talvora
