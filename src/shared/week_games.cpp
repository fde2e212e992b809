// The games of one week of the schedule: their count and their days.
#include "shared/week_games.h"

namespace talvora {

int WeekGameCount(const PoolDataBase& pool, int week) {
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return 0;
  const auto& games = pool.Schedule[static_cast<std::size_t>(week)];
  const int slots = GamesPerWeekInTable(pool);
  int count = 0;
  while (count < slots && games[static_cast<std::size_t>(count + 1)][AWAY_TEAM_FIELD] != 0) ++count;
  return count;
}

std::string ShortTeamName(const PoolDataBase& pool, std::int32_t team) {
  if (team < 1 || team > LAST_TEAM_NAME) return {};
  return pool.TeamNames[static_cast<std::size_t>(team)].substr(0, TEAM_NAME_WIDTH);
}

std::int64_t DayCodeOf(std::int32_t packedDate) { return packedDate / DAY_CODE_UNIT; }

GameDay DayOfCode(std::int64_t code) {
  switch (code) {
    case 1:
      return {'M', "MONDAY"};
    case 2:
      return {'T', "TUESDAY"};
    case 3:
      return {'W', "WEDNESDAY"};
    case 4:
      return {'T', "THURSDAY"};
    case 5:
      return {'F', "FRIDAY"};
    case 6:
      return {'S', "SATURDAY"};
    default:
      return {' ', ""};
  }
}

std::string_view ScreenDayNameOf(std::int64_t code) {
  constexpr std::int64_t SUNDAY = 7;
  if (code == SUNDAY) return "SUNDAY";
  return DayOfCode(code).name;
}

}  // namespace talvora
