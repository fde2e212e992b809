// The week's money: what is collected, kept back, put into the pot of gold and paid as prizes.
#pragma once

#include <array>
#include <cstdint>

#include "shared/pool_data_base.h"

namespace talvora {

// Whole cents, in 64 bits so that no figure of a pool can overflow on the way.
using Cents = std::int64_t;

// The amount's percentage, rounded to a multiple of `unit` cents with a half going up (away from
// zero for a negative amount).
Cents PercentRounded(Cents amount, std::int64_t percent, Cents unit);
inline constexpr Cents WHOLE_DOLLARS = 100;
inline constexpr Cents WHOLE_CENTS = 1;

struct RegularGameMoney {
  Cents total = 0;
  Cents processingExpense = 0;
  Cents potOfGoldDeduction = 0;
  Cents toDistribute = 0;
  Cents firstPrize = 0;
  Cents secondPrize = 0;
};

// The regular game of `playersIn` players by the pool's fee and percentages.
RegularGameMoney RegularGameMoneyOf(const PoolDataBase& pool, int playersIn);

// What the pot of gold would pay places 1 to 3 out of `pot`: each place's percentage rounded to the
// cent; when the three make 100, the last place with a percentage takes the pot less the others.
std::array<Cents, 3> PotOfGoldPrizes(const PoolDataBase& pool, Cents pot);

}  // namespace talvora
