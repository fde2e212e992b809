// What each processed week charged and paid each player, and what it did with the pool's money.
#pragma once

#include <array>
#include <cstdint>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// Whole cents, in 64 bits so that a season's sums never overflow.
using LedgerCents = std::int64_t;

struct WeekMoney {
  int week = 0;
  // The season so far as one sum from the players' year-to-date figures, not one week.
  bool yearToDate = false;
  // By player number: the entry fees of the games he was in, and what he won (the pot of gold
  // included, in the week that pays it out).
  std::array<LedgerCents, LAST_PLAYER + 1> fees{};
  std::array<LedgerCents, LAST_PLAYER + 1> prizes{};
  // The regular game's and the options' money collected, the processing expenses kept back, the
  // prizes paid, and the pot of gold before the week and after it (after its payout).
  LedgerCents collected = 0;
  LedgerCents expenses = 0;
  LedgerCents prizesPaid = 0;
  LedgerCents potOfGoldBefore = 0;
  LedgerCents potOfGoldHeld = 0;
};

// One week as its results file gives it. The pot of gold's shares come from the year-to-date
// standings of the week that pays them; a pool that keeps no standings has them only in its
// players' year-to-date pot of gold winnings, which `pool` gives.
WeekMoney WeekMoneyOf(const WeekResults& results, const PoolDataBase& pool);

// The season so far as one sum, from the pool's year-to-date figures alone: for a pool whose
// weeks are not kept one by one. The fees are the weeks played in each game at the fees as they
// stand now; the expenses are what the fees leave after the prizes and the pot of gold.
WeekMoney SeasonMoneyOfYearToDate(const PoolDataBase& pool);

}  // namespace talvora
