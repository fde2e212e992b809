// The entry status list: the players without picks first, then those with, on the lookup's pages.
#include "pick_entry/entry_status_list.h"

#include <algorithm>
#include <string>

#include "console/program_context.h"
#include "ledger/pool_money.h"
#include "picks/week_entry.h"
#include "player_lookup/player_name_lookup.h"
#include "player_lookup/player_pages.h"

namespace talvora {

EntryCounts CountEntries(const PoolDataBase& pool) {
  EntryCounts counts;
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    if (!pool.Players[player].InUse()) continue;
    ++(PlaysThisWeek(pool, player) ? counts.withPicks : counts.withoutPicks);
  }
  return counts;
}

void EntryStatusList(ProgramContext& context) {
  const PoolDataBase& pool = context.pool();
  PlayerPages pages;
  pages.title = " PICK ENTRY STATUS ";
  pages.players = PlayersInNameOrder(pool);
  // The sheets still to come are what the operator looks for, so they lead the list.
  std::stable_partition(pages.players.begin(), pages.players.end(),
                        [&](int player) { return !PlaysThisWeek(pool, player); });
  for (int player : pages.players)
    pages.marked[static_cast<std::size_t>(player)] = PlaysThisWeek(pool, player);
  const EntryCounts counts = CountEntries(pool);
  pages.summary = "WITHOUT PICKS " + std::to_string(counts.withoutPicks) + "     WITH PICKS " +
                  std::to_string(counts.withPicks);
  pages.markLegend = "\xFB=PICKS ENTERED";
  const PoolMoney money = LoadPoolMoney(context);
  if (money.kept) {
    int owing = 0;
    for (int player : pages.players) {
      const bool owes = PlayerOwes(money, player);
      pages.owing[static_cast<std::size_t>(player)] = owes;
      owing += owes ? 1 : 0;
    }
    pages.summary += "     OWING " + std::to_string(owing);
    pages.markLegend = "\xFB=PICKS ENTERED  $=OWES MONEY";
  }
  ShowPlayerPages(context, pages);
}

}  // namespace talvora
