// Processing a week's results: the pool and the results entered in; the pool after the week and the
// week's WeekResults (figures, entries, game results and the four ranked list lines) out.
//
// One call per week, with no screen and no file:
//   EnteredResults entered = ...;                       // the week's game results and total
//   ProcessedWeek week = ProcessWeek(pool, entered);    // the pool is left as it was
//   write WriteResultsFile(week.results), then keep week.pool as the pool.
// A season is this call in a loop, the entries of each week put into the pool before it.
#pragma once

#include <array>
#include <cstdint>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

struct EnteredResults {
  // Games 1 to the week's game count: 1 the first team won, 2 the second, 3 no loser (every pick
  // right), 0 no play (no pick right).
  std::array<std::int16_t, LAST_GAME + 1> gameResult{};
  // The tie breaker game's actual total points, 0 to 998.
  int tieBreakerTotal = 0;
};

struct ProcessedWeek {
  // The pool after the week: the players' year-to-date figures, the week's results in
  // WeekGameResults, the week's entries cleared, the pot of gold balance, the next week.
  PoolDataBase pool;
  // What the results file holds, with the parameters as they stand after the week.
  WeekResults results;
};

// currentWeek is past weeksInSchedule: there is no week left to process.
bool SeasonIsOver(const PoolDataBase& pool);

// The week currentWeek is the season's last: the pot of gold pays out.
bool IsLastWeek(const PoolDataBase& pool);

// Processes week currentWeek of `pool` (which is not past the season) with the results entered.
ProcessedWeek ProcessWeek(const PoolDataBase& pool, const EnteredResults& entered);

}  // namespace talvora
