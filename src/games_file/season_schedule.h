// One season's regular season of a games file as the pool's schedule takes it: weeks of games in
// kickoff order, each with its teams' names, day code and date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games_file/games_file.h"

namespace talvora {

// The most weeks and the most games of a week the pool's schedule holds.
inline constexpr int MOST_SEASON_WEEKS = 18;
inline constexpr int MOST_WEEK_GAMES = 18;

struct SeasonGame {
  // The line of the games file the game is on.
  int line = 0;
  std::string_view awayName;
  std::string_view homeName;
  // 1 Monday to 6 Saturday, 7 Sunday, as the pool's schedules code the days.
  int dayCode = 0;
  std::int32_t monthDayYear = 0;
  // The order of kickoff: the date as YYYY-MM-DD, then the time as HH:MM.
  std::string gameday;
  std::string gametime;
};

struct SeasonSchedule {
  int season = 0;
  // weeks[0] holds the games of week 1, in kickoff order: the Monday night game is last.
  std::vector<std::vector<SeasonGame>> weeks;
  // The names of the season's teams, in alphabetical order: team number n is teamNames[n - 1].
  std::vector<std::string_view> teamNames;

  int GameCount() const;
  int MostGamesOfAnyWeek() const;
};

struct SeasonScheduleBuild {
  std::optional<SeasonSchedule> schedule;
  std::optional<GamesFileRefusal> refusal;
};

// The regular season of `season` (the latest of the file when none is given). Refused, naming the
// first line that shows it: a week that is no number from 1 to 18, an unknown team code, a date
// that is no day of the calendar as YYYY-MM-DD, a weekday that is no day's name, a team that plays
// twice in one week, a week of more than 18 games, a week without a game before the season's last,
// and a file without a game of the season asked for.
SeasonScheduleBuild BuildSeasonSchedule(const std::vector<GameRow>& games,
                                        std::optional<int> season);

// The day code of a weekday's name ("Sunday", "sunday", "SUN"), or nothing.
std::optional<int> DayCodeOfWeekday(std::string_view weekday);

// A date written YYYY-MM-DD as MMDDYY, or nothing when it is no day of the calendar.
std::optional<std::int32_t> MonthDayYearOfGameday(std::string_view gameday);

// "2024 regular season: 18 weeks, 272 games, 32 teams".
std::string SeasonSummary(const SeasonSchedule& schedule);

}  // namespace talvora
