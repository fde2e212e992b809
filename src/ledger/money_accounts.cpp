// Adding up the weeks and the ledger into the players' and the pool's accounts.
#include "ledger/money_accounts.h"

namespace talvora {

MoneyAccounts AccountsOf(const std::vector<WeekMoney>& weeks, const LedgerRead& ledger,
                         int throughWeek) {
  MoneyAccounts accounts;
  accounts.settlement = SettlesNet(ledger) ? Settlement::NET : Settlement::GROSS;
  PoolAccount& pool = accounts.pool;
  LedgerCents heldBefore = 0;
  for (const WeekMoney& week : weeks) {
    if (week.week > throughWeek) continue;
    for (int player = 1; player <= LAST_PLAYER; ++player) {
      const auto index = static_cast<std::size_t>(player);
      accounts.players[index].feesDue += week.fees[index];
      accounts.players[index].prizesWon += week.prizes[index];
    }
    pool.feesCharged += week.collected;
    pool.prizesWon += week.prizesPaid;
    pool.expenses += week.expenses;
    pool.potOfGoldBroughtIn += week.potOfGoldBefore - heldBefore;
    heldBefore = week.potOfGoldHeld;
  }
  pool.potOfGoldHeld = heldBefore;
  for (const LedgerLine& line : ledger.lines) {
    if (line.week > throughWeek || line.player < 1 || line.player > LAST_PLAYER) continue;
    PlayerAccount& account = accounts.players[static_cast<std::size_t>(line.player)];
    if (line.kind == LedgerKind::RECEIVED) {
      account.received += line.cents;
      pool.received += line.cents;
    } else if (line.kind == LedgerKind::PAID_OUT) {
      account.paidOut += line.cents;
      pool.paidOut += line.cents;
    }
  }
  return accounts;
}

}  // namespace talvora
