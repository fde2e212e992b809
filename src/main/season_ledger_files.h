// What TVR does to a pool's ledger: a reset for a new season keeps it under the season's year,
// and deleting the pool deletes it. A restore leaves it alone: payments are not undone with a
// week.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// The selected pool's ledger of the finished season becomes "WKLG0n-YEAR.DAT" (the season's year,
// or this year when the schedule gives none), and the next season starts with an empty one that
// keeps only the pool's setting for prizes settled net. `seasonYear` is taken before the reset
// clears the schedule.
void KeepLedgerOfFinishedSeason(TvrContext& context, int seasonYear);

// Every ledger of pool `poolNumber`: the current season's and those kept under their years.
void DeleteLedgerOfPool(TvrContext& context, int poolNumber);

}  // namespace talvora
