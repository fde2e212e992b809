// A results file belongs to the pool that was moved on from its week.
#include "shared/results_week.h"

#include <gtest/gtest.h>

namespace talvora {
namespace {

TEST(ResultsBelongToPool, OnlyAPoolAtTheWeekAfterTheResults) {
  WeekResults results;
  results.resultsWeek = 8;
  PoolDataBase pool;
  const struct {
    std::int32_t poolWeek;
    bool belongs;
  } cases[] = {{9, true}, {8, false}, {10, false}, {1, false}};
  for (const auto& each : cases) {
    pool.PoolParameters[parameter::currentWeek] = each.poolWeek;
    EXPECT_EQ(ResultsBelongToPool(results, pool), each.belongs) << each.poolWeek;
  }
  pool.PoolParameters[parameter::currentWeek] = 8;
  EXPECT_EQ(ResultsOfAnotherWeekText("WKRS01.DAT", results, pool),
            "RESULTS FILE WKRS01.DAT IS OF WEEK 8, THE POOL IS AT WEEK 8");
}

}  // namespace
}  // namespace talvora
