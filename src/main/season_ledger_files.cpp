// The pool's ledger at the end of a season and when the pool is deleted.
#include "main/season_ledger_files.h"

#include "ledger/pool_money.h"
#include "main/season_history_files.h"

namespace talvora {

void KeepLedgerOfFinishedSeason(TvrContext& context, int seasonYear) {
  // A demonstration's ledger belongs to the shipped files.
  if (context.handOff().demoMode) return;
  const int pool = context.Parameter(parameter::poolNumber);
  const bool net = LoadPoolMoney(context).accounts.settlement == Settlement::NET;
  const bool kept = KeepFileOfFinishedSeason(
      context, LedgerFileName(pool),
      [pool](int year, int season) { return SeasonLedgerFileName(pool, year, season); },
      seasonYear);
  if (kept && net) {
    AddToLedger(context, {LedgerKind::SETTLE_NET, LedgerDateOf(context.console.Today()),
                          context.Parameter(parameter::currentWeek), 0, 1, ""});
  }
}

void DeleteLedgerOfPool(TvrContext& context, int poolNumber) {
  DeleteFilesOfPool(
      context, [poolNumber](std::string_view name) { return IsLedgerFileOf(poolNumber, name); });
}

}  // namespace talvora
