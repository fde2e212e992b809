// The week's results as the games file's scores give them, game by game of the pool's schedule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "games_file/games_file.h"
#include "shared/pool_data_base.h"

namespace talvora {

// A game of the file that is not the pool's game in its slot: the two teams the file names.
struct MismatchedGame {
  int game = 0;
  int line = 0;
  std::string awayTeam;
  std::string homeTeam;
};

// A game's score as the file gives it.
struct GameScore {
  int away = 0;
  int home = 0;
};

struct WeekResultsFromGames {
  // The result code of each game slot of the week (1 the first team won, 2 the second, 3 a tie), or
  // nothing where the file has no score yet or no such game.
  std::array<std::optional<int>, LAST_GAME + 1> results{};
  // The score of each game slot the result comes from, for the pages that show it.
  std::array<std::optional<GameScore>, LAST_GAME + 1> scores{};
  // The total points of the week's last game, once it is played.
  std::optional<int> tieBreakerTotal;
  int filled = 0;
  std::vector<MismatchedGame> mismatches;
  std::optional<GamesFileRefusal> refusal;
};

// The results of `week` of the pool from the games file's regular season `season`. Without a
// season, the season is the year of the pool's first game (a season starts in its own year), else
// the file's latest. A game counts when the file has a game of the week between the same two teams,
// the first team away; the pool's game in a slot where the file's game (in kickoff order) is
// between other teams stays empty and that game of the file is named.
WeekResultsFromGames WeekResultsFromGamesFile(const PoolDataBase& pool,
                                              std::string_view gamesFileBytes,
                                              std::optional<int> season, int week);

}  // namespace talvora
