// The rules of the week's money.
#include "week_processing/week_money.h"

namespace talvora {

// Rounds to the nearest multiple of the unit, which must be above 0. With a unit of 100, 30
// percent of 500 cents is 15000; adding half of 10000 and dividing gives 2 units, so 200 cents.
Cents PercentRounded(Cents amount, std::int64_t percent, Cents unit) {
  const Cents hundredthsOfUnits = amount * percent;
  const Cents divisor = 100 * unit;
  const Cents half = divisor / 2;
  // Division cuts toward zero, so a negative amount is rounded as a positive one and negated;
  // halves then go away from zero on both sides.
  const Cents units = hundredthsOfUnits >= 0 ? (hundredthsOfUnits + half) / divisor
                                             : -((-hundredthsOfUnits + half) / divisor);
  return units * unit;
}

RegularGameMoney RegularGameMoneyOf(const PoolDataBase& pool, int playersIn) {
  const auto& parameters = pool.PoolParameters;
  RegularGameMoney money;
  money.total = Cents{playersIn} * parameters[parameter::regularEntryFee];
  money.processingExpense =
      PercentRounded(money.total, parameters[parameter::processingExpensePercent], WHOLE_DOLLARS);
  // The pot of gold percentage applies to what the expenses leave, so the expense has to be worked
  // out first.
  money.potOfGoldDeduction =
      PercentRounded(money.total - money.processingExpense,
                     parameters[parameter::potOfGoldDeductionPercent], WHOLE_DOLLARS);
  money.toDistribute = money.total - money.processingExpense - money.potOfGoldDeduction;
  const std::int64_t secondPercent = parameters[parameter::regularSecondPlacePercent];
  money.firstPrize = secondPercent > 0
                         ? PercentRounded(money.toDistribute, 100 - secondPercent, WHOLE_CENTS)
                         : money.toDistribute;
  // Taken as the remainder so that no cent is lost: 1001 cents with 30 percent for 2nd give 701
  // and 300.
  money.secondPrize = money.toDistribute - money.firstPrize;
  return money;
}

std::array<Cents, 3> PotOfGoldPrizes(const PoolDataBase& pool, Cents pot) {
  const auto& parameters = pool.PoolParameters;
  const std::array<std::int64_t, 3> percents{parameters[parameter::potOfGoldFirstPercent],
                                             parameters[parameter::potOfGoldSecondPercent],
                                             parameters[parameter::potOfGoldThirdPercent]};
  std::array<Cents, 3> prizes{};
  for (std::size_t place = 0; place < prizes.size(); ++place) {
    prizes[place] = PercentRounded(pot, percents[place], WHOLE_CENTS);
  }
  if (percents[0] + percents[1] + percents[2] == 100) {
    // Rounding each share would leave a cent in the pot or take one too many.
    std::size_t last = 2;
    while (percents[last] <= 0) --last;
    Cents others = 0;
    for (std::size_t place = 0; place < prizes.size(); ++place) {
      if (place != last) others += prizes[place];
    }
    prizes[last] = pot - others;
  }
  return prizes;
}

}  // namespace talvora
