// Whether a results file and a pool belong together: the week the results are of, and the week
// the pool is at.
#pragma once

#include <string>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// A processed week moves the pool on to the week after its results. A results file of any other
// week beside the pool (a week that was cut short before its files went in as one, a file copied
// in by hand) describes another state of the pool: nothing may be printed or exported from the
// pair, since every heading, total and year-to-date figure would be wrong.
bool ResultsBelongToPool(const WeekResults& results, const PoolDataBase& pool);

// The words that say so, the file named: "RESULTS FILE WKRS01.DAT IS OF WEEK 8, THE POOL IS AT
// WEEK 8".
std::string ResultsOfAnotherWeekText(const std::string& resultsFile, const WeekResults& results,
                                     const PoolDataBase& pool);

}  // namespace talvora
