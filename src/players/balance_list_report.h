// The balance list ("PLYRBAL.RPT"): every player's fees, payments, prizes and what he owes, the
// players who owe most first, and the pool's own account at the end.
#pragma once

#include "players/tvd_context.h"

namespace talvora {

// Option 4 of the records and lists menu: prints the list. Returns to the menu, which asks its
// option again without being drawn anew.
void PrintBalanceList(TvdContext& context);

}  // namespace talvora
