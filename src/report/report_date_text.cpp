// The week's date text of the report headings.
#include "report/report_date_text.h"

#include <cstdint>
#include <cstdlib>

#include "shared/number_text.h"
#include "shared/week_games.h"

namespace talvora {
namespace {

// Years above this are of the 1900s.
constexpr int CENTURY_PIVOT_YEAR = 50;

// The packed date of game 1 of a week: a code digit followed by MMDDYY. A week outside the
// schedule has none.
std::int64_t FirstGameDate(const PoolDataBase& pool, std::int64_t week) {
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return 0;
  return std::llabs(
      static_cast<std::int64_t>(pool.Schedule[static_cast<std::size_t>(week)][1][GAME_DATE_FIELD]));
}

}  // namespace

std::string WeekDateText(const PoolDataBase& pool, int week) {
  const std::int64_t date = FirstGameDate(pool, week);
  return ZeroPaddedTwoDigits(date / 10000) + "-" + ZeroPaddedTwoDigits(date / 100) + "-" +
         ZeroPaddedTwoDigits(date);
}

int SeasonYear(const PoolDataBase& pool) {
  const std::int64_t date = FirstGameDate(pool, 1);
  if (date % 1000000 == 0) return 0;
  const std::int64_t year = date % 100;
  return static_cast<int>(year > CENTURY_PIVOT_YEAR ? 1900 + year : 2000 + year);
}

std::string ReportDateText(const WeekResults& results, const PoolDataBase& pool) {
  if (results.resultsWeek == pool.PoolParameters[parameter::weeksInSchedule]) {
    const std::int64_t year = FirstGameDate(pool, 1) % 100;
    return (year > CENTURY_PIVOT_YEAR ? "EOY-19" : "EOY-20") + ZeroPaddedTwoDigits(year);
  }
  return WeekDateText(pool, pool.PoolParameters[parameter::currentWeek]);
}

}  // namespace talvora
