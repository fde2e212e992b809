// The schedule's games, teams and dates as the schedule screens check and change them.
#include "pool_setup/schedule_rules.h"

#include <algorithm>
#include <array>

namespace talvora {
namespace {

// Answers questions about the pool's schedule, teams and dates without changing the pool. Weeks,
// games and teams are numbered from 1 and index the tables directly, so callers must stay within
// range here; the loops below do so by taking their limits from the table's own counts.
const auto& GameOf(const PoolDataBase& pool, int week, int game) {
  return pool.Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)];
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int MostGamesOfAnyWeek(const PoolDataBase& pool, int weeks) {
  int most = 0;
  // The cap keeps a larger week count from reading past the last week of the table; below 1 the
  // result is 0.
  for (int week = 1; week <= std::min(weeks, LAST_SCHEDULE_WEEK); ++week)
    most = std::max(most, WeekGameCount(pool, week));
  return most;
}

std::vector<int> WeeksOfTeam(const PoolDataBase& pool, int team) {
  std::vector<int> weeks;
  for (int week = 1; week <= WeeksInScheduleInTable(pool); ++week) {
    for (int game = 1; game <= WeekGameCount(pool, week); ++game) {
      const auto& slot = GameOf(pool, week, game);
      if (slot[AWAY_TEAM_FIELD] == team || slot[HOME_TEAM_FIELD] == team) {
        weeks.push_back(week);
        // One game is enough, so a team playing twice in a week is still listed once.
        break;
      }
    }
  }
  return weeks;
}

std::string WeekListText(const std::vector<int>& weeks) {
  std::string text;
  for (int week : weeks) {
    if (!text.empty()) text += ", ";
    text += std::to_string(week);
  }
  return text;
}

bool IsCalendarDate(std::int32_t monthDayYear) {
  if (monthDayYear < 0 || monthDayYear >= DAY_CODE_UNIT) return false;
  // For 22924, which is 02/29/24, this gives month 2, day 29 and year 2024, a leap year, so the
  // date is accepted.
  const int month = monthDayYear / 10000;
  const int day = monthDayYear / 100 % 100;
  const int year = 2000 + monthDayYear % 100;
  static constexpr std::array<int, 12> DAYS_IN_MONTH = {31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  const int days =
      DAYS_IN_MONTH[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= days;
}

std::int32_t MonthDayYearOf(std::int32_t packedDate) { return packedDate % DAY_CODE_UNIT; }

bool NamesTeam(const PoolDataBase& pool, int team) {
  if (team < 1 || team > TeamCountInTable(pool)) return false;
  // A name of blanks alone counts as no name.
  return pool.TeamNames[static_cast<std::size_t>(team)].find_first_not_of(' ') != std::string::npos;
}

}  // namespace talvora
