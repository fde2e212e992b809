// A season of the games file put into a pool: its schedule, counts and team names, without
// changing what processed weeks and entered picks rely on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games_file/games_file.h"
#include "games_file/season_schedule.h"
#include "shared/pool_data_base.h"

namespace talvora {

// Why the season cannot replace the pool's schedule as the pool stands, or nothing. Once weeks
// have been processed, their games and the teams they name must stay as they are: only weeks from
// `currentWeek` on may change. Picks entered for the current week keep their games too.
std::optional<GamesFileRefusal> SeasonImportRefusal(const PoolDataBase& pool,
                                                    const SeasonSchedule& season);

// The season's teams become team numbers 1 to n in alphabetical order, its weeks the schedule
// (`weeksInSchedule` the weeks, `maxGamesPerWeek` the most games of a week), each game with its
// day code and date. Players, their figures and entries stay.
void PutSeasonIntoPool(PoolDataBase& pool, const SeasonSchedule& season);

// A season read and checked against the pool, ready to be put in once the organiser agrees.
struct PreparedSeason {
  std::optional<SeasonSchedule> schedule;
  std::optional<GamesFileRefusal> refusal;
};
PreparedSeason PrepareSeasonImport(const PoolDataBase& pool, std::string_view gamesFileBytes,
                                   std::optional<int> season);

struct SeasonImport {
  std::optional<GamesFileRefusal> refusal;
  // What was done, in one line: "2024 regular season: 18 weeks, 272 games, 32 teams".
  std::string summary;
  int season = 0;
};

// Reads the games file, builds the season (the latest when none is given), checks it against the
// pool and puts it in. The pool changes only when nothing is refused.
SeasonImport ImportSeason(PoolDataBase& pool, std::string_view gamesFileBytes,
                          std::optional<int> season);

}  // namespace talvora
