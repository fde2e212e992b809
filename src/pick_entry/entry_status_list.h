// The entry status list: the active players with and without picks this week, a page at a time.
#pragma once

#include "shared/pool_data_base.h"

namespace talvora {

class ProgramContext;

struct EntryCounts {
  int withPicks = 0;
  int withoutPicks = 0;
};

// The active players that have entries this week, and those that have none.
EntryCounts CountEntries(const PoolDataBase& pool);

// Lists the active players by name in two columns, those without picks first, those with picks
// marked, with the counts above; until Esc. When the pool keeps a ledger, the players who owe
// money from the weeks processed are marked too, and counted. The caller draws its own screen
// again afterwards.
void EntryStatusList(ProgramContext& context);

}  // namespace talvora
