// Who has paid: each player's fees, prizes, payments and balance, and the pool's own account,
// from the weeks processed and the ledger.
#pragma once

#include <array>
#include <limits>
#include <vector>

#include "ledger/ledger.h"
#include "ledger/week_money.h"

namespace talvora {

// Whether a prize counts against what the player owes (NET) or is held for him apart (GROSS).
enum class Settlement { GROSS, NET };

struct PlayerAccount {
  LedgerCents feesDue = 0;
  LedgerCents prizesWon = 0;
  LedgerCents received = 0;
  LedgerCents paidOut = 0;

  // What he owes the pool; below zero, what the pool holds for him. Settled net, his prizes not
  // yet paid out count against it.
  LedgerCents Owes(Settlement settlement) const {
    const LedgerCents fees = feesDue - received;
    return settlement == Settlement::NET ? fees - (prizesWon - paidOut) : fees;
  }
  // Settled gross, the prizes won and not yet paid out; settled net they are in Owes.
  LedgerCents PrizeDue(Settlement settlement) const {
    return settlement == Settlement::NET ? 0 : prizesWon - paidOut;
  }
};

// The pool's money. The weeks' figures add up: feesCharged + potOfGoldBroughtIn is prizesWon +
// expenses + potOfGoldHeld, to the cent. The ledger's: received - paidOut is the cash in hand.
struct PoolAccount {
  LedgerCents feesCharged = 0;
  LedgerCents prizesWon = 0;
  LedgerCents expenses = 0;
  // The pot of gold the season started with, and any change made to it by hand between weeks.
  LedgerCents potOfGoldBroughtIn = 0;
  LedgerCents potOfGoldHeld = 0;
  LedgerCents received = 0;
  LedgerCents paidOut = 0;

  LedgerCents CashInHand() const { return received - paidOut; }
};

struct MoneyAccounts {
  Settlement settlement = Settlement::GROSS;
  std::array<PlayerAccount, LAST_PLAYER + 1> players{};
  PoolAccount pool;
};

inline constexpr int EVERY_WEEK = std::numeric_limits<int>::max();

// The accounts after week `throughWeek`: the weeks up to it, and the ledger lines written while
// the pool stood at that week or before (the lines of a later week's collection come after it).
MoneyAccounts AccountsOf(const std::vector<WeekMoney>& weeks, const LedgerRead& ledger,
                         int throughWeek = EVERY_WEEK);

}  // namespace talvora
