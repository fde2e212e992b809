// The week's date text of the report headings.
#pragma once

#include <string>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// MM-DD-YY of game 1 of the week: the date its pick sheets and reports show. A week outside the
// schedule, or a game without a date, prints as zeros.
std::string WeekDateText(const PoolDataBase& pool, int week);

// When the results are those of the season's last week (resultsWeek = weeksInSchedule):
// "EOY-19" + YY for a year above 50, else "EOY-20" + YY, with YY the year of the season's first
// game. Otherwise MM-DD-YY of game 1 of the pool's current week. A week outside the schedule
// counts as having no date, which prints as zeros.
std::string ReportDateText(const WeekResults& results, const PoolDataBase& pool);

// The season's year: that of its first game, 19YY for YY above 50, else 20YY; 0 when the
// schedule gives the first game no date.
int SeasonYear(const PoolDataBase& pool);

}  // namespace talvora
