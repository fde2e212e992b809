// The week of a results file against the week of its pool.
#include "shared/results_week.h"

namespace talvora {

bool ResultsBelongToPool(const WeekResults& results, const PoolDataBase& pool) {
  return static_cast<std::int32_t>(results.resultsWeek) + 1 ==
         pool.PoolParameters[parameter::currentWeek];
}

std::string ResultsOfAnotherWeekText(const std::string& resultsFile, const WeekResults& results,
                                     const PoolDataBase& pool) {
  return "RESULTS FILE " + resultsFile + " IS OF WEEK " + std::to_string(results.resultsWeek) +
         ", THE POOL IS AT WEEK " + std::to_string(pool.PoolParameters[parameter::currentWeek]);
}

}  // namespace talvora
