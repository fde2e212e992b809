// What the schedule screens ask of the pool's schedule: games of a week, teams in use and dates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/week_games.h"

namespace talvora {

inline constexpr int FIRST_DAY_CODE = 1;
inline constexpr int LAST_DAY_CODE = 9;

// The most games any week from 1 to `weeks` has.
int MostGamesOfAnyWeek(const PoolDataBase& pool, int weeks);

// The weeks of the schedule in which the team plays, in order.
std::vector<int> WeeksOfTeam(const PoolDataBase& pool, int team);

// "1, 2, 7": weeks as the screens name them.
std::string WeekListText(const std::vector<int>& weeks);

// Whether MMDDYY is a day of the calendar; the two-digit year is taken as 2000 to 2099.
bool IsCalendarDate(std::int32_t monthDayYear);

std::int32_t MonthDayYearOf(std::int32_t packedDate);

// A team number that names a team of the pool: 1 to `teamCount` with a name.
bool NamesTeam(const PoolDataBase& pool, int team);

}  // namespace talvora
