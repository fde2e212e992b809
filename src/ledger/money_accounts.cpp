// Adding up the weeks and the ledger into the players' and the pool's accounts.
#include "ledger/money_accounts.h"

#include <algorithm>

namespace talvora {

MoneyAccounts AccountsOf(const std::vector<WeekMoney>& weeks, const LedgerRead& ledger,
                         int throughWeek) {
  MoneyAccounts accounts;
  accounts.settlement = SettlesNet(ledger) ? Settlement::NET : Settlement::GROSS;
  PoolAccount& pool = accounts.pool;
  // The week from which each number belongs to the player who holds it now.
  std::array<int, LAST_PLAYER + 1> heldSince{};
  for (const LedgerLine& line : ledger.lines) {
    if (line.kind != LedgerKind::CLOSED || line.week > throughWeek) continue;
    int& since = heldSince[static_cast<std::size_t>(line.player)];
    since = std::max(since, line.week);
  }
  LedgerCents heldBefore = 0;
  for (const WeekMoney& week : weeks) {
    if (week.week > throughWeek) continue;
    for (int player = 1; player <= LAST_PLAYER; ++player) {
      const auto index = static_cast<std::size_t>(player);
      // A deletion clears the year-to-date figures, so their sum is always the present player's.
      if (!week.yearToDate && week.week < heldSince[index]) continue;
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
    } else if (line.kind == LedgerKind::CLOSED) {
      // What the deleted player paid and was paid stays in the pool's cash, not with the number.
      account.received = 0;
      account.paidOut = 0;
    }
  }
  return accounts;
}

}  // namespace talvora
