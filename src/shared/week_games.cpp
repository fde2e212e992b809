// The games of one week of the schedule: their count and their days.
#include "shared/week_games.h"

#include <algorithm>

namespace talvora {

// Counts the games of a week, words its days and teams, and resizes the schedule. A week's count
// is not stored: WeekGameCount stops at the first slot without an away team, so a game behind an
// empty slot is not counted. PackedDate puts a day code in front of a date, DayCodeOf takes it out
// again, and the two name functions put it into words. ChangeScheduleCounts keeps results,
// schedule, picks and both counts in step.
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

std::string NothingToEnterReason(const PoolDataBase& pool, int week, std::string_view entered) {
  const int weeksInSchedule = pool.PoolParameters[parameter::weeksInSchedule];
  // Tested first, so a week past the schedule reads as the end of the season and not as a week
  // without games.
  if (week > weeksInSchedule) {
    return "THE SEASON IS OVER: ALL " + std::to_string(weeksInSchedule) +
           " WEEKS HAVE BEEN PROCESSED";
  }
  return "WEEK " + std::to_string(week) + " HAS NO GAMES: THERE ARE NO " + std::string(entered) +
         " TO ENTER";
}

std::int32_t PackedDate(int dayCode, std::int32_t monthDayYear) {
  return static_cast<std::int32_t>(dayCode * DAY_CODE_UNIT + monthDayYear);
}

// The whole-number division drops the date, provided monthDayYear was below DAY_CODE_UNIT when
// packed.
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

// Adds Sunday, code 7, which DayOfCode leaves blank like an unknown code.
std::string_view ScreenDayNameOf(std::int64_t code) {
  constexpr std::int64_t SUNDAY = 7;
  if (code == SUNDAY) return "SUNDAY";
  return DayOfCode(code).name;
}

void ChangeScheduleCounts(PoolDataBase& pool, int weeks, int gameSlots) {
  weeks = std::clamp(weeks, 0, LAST_SCHEDULE_WEEK);
  gameSlots = std::clamp(gameSlots, 0, LAST_GAME);
  const int oldGames = GamesPerWeekInTable(pool);
  // Saved before the loop below clears its slot. Going from 14 to 16 games, slots 15 and up are
  // emptied and the figure moves from 15 to 17; going from 16 to 14, it moves from 17 to 15.
  const std::int16_t tieBreakerFigure =
      pool.WeekGameResults[static_cast<std::size_t>(oldGames + 1)];
  // The old tie-breaker slot becomes a game's result slot when the count grows: it starts empty.
  for (int slot = std::min(gameSlots, oldGames) + 1; slot <= LAST_WEEK_GAME_RESULT; ++slot) {
    pool.WeekGameResults[static_cast<std::size_t>(slot)] = 0;
  }
  pool.WeekGameResults[static_cast<std::size_t>(gameSlots + 1)] = tieBreakerFigure;

  for (int week = 1; week <= LAST_SCHEDULE_WEEK; ++week) {
    auto& games = pool.Schedule[static_cast<std::size_t>(week)];
    // A week past the new last one is emptied from game 1, a week that stays only behind its last
    // slot.
    for (int game = week > weeks ? 1 : gameSlots + 1; game <= LAST_GAME; ++game) {
      games[static_cast<std::size_t>(game)] = {};
    }
  }
  for (int player = 1; player <= LAST_PLAYER; ++player) {
    // Picks for dropped games go too. With 0 slots this clears game 1 as well, and then
    // PlaysThisWeek holds for no player.
    for (int game = gameSlots + 1; game <= LAST_GAME; ++game) {
      pool.PlayerPicks[static_cast<std::size_t>(player)][static_cast<std::size_t>(game)] = {};
    }
  }
  pool.PoolParameters[parameter::weeksInSchedule] = weeks;
  pool.PoolParameters[parameter::maxGamesPerWeek] = gameSlots;
}

}  // namespace talvora
