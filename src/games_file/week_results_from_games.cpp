// Filling a week's results from the scores of the games file.
#include "games_file/week_results_from_games.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "games_file/league_teams.h"
#include "shared/week_games.h"
#include "week_processing/week_ranking.h"

namespace talvora {
namespace {

// Finds for each game slot of the pool's week the file's game between the same two teams and
// records its winner and score. WeekResultsFromGamesFile settles the season, lets GamesOfWeek
// gather the week's rows in kickoff order and then walks the slots. Teams meet by name: NameOfCode
// translates the file's codes, PoolTeamName the pool's numbers. A refusal ends the work before any
// slot is filled, while a slot without its game is listed as a mismatch and the rest go on.
constexpr int AWAY_TEAM_WON = 1;
constexpr int HOME_TEAM_WON = 2;
constexpr int NO_LOSER = 3;

// A game of the week as the file gives it, its teams by the names the pool's teams carry.
struct FileGame {
  // Points into the rows given to GamesOfWeek, which must outlive the FileGame.
  const GameRow* row;
  std::string awayName;
  std::string homeName;
};

std::string UpperTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text of nothing but blanks ends here; substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  std::string upper(text.substr(first, text.find_last_not_of(' ') - first + 1));
  for (char& character : upper) {
    if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
  }
  return upper;
}

// An unknown code keeps its own letters, which no team of the pool is named by.
std::string NameOfCode(std::string_view code) {
  const std::optional<std::string_view> name = LeagueTeamNameOf(code);
  // The row is kept, not dropped, so the games after it keep their places in kickoff order.
  return name ? std::string(*name) : "(" + std::string(code) + ")";
}

std::string PoolTeamName(const PoolDataBase& pool, std::int32_t team) {
  // A number outside the table gives an empty name instead of an index past TeamNames.
  if (team < 1 || team > LAST_TEAM_NAME) return {};
  return UpperTrimmed(pool.TeamNames[static_cast<std::size_t>(team)]);
}

std::optional<int> SeasonOfPool(const PoolDataBase& pool) {
  // Reads the first game of week 1, whose date ends in the two digits of the year: 90524 % 100 =
  // 24 gives 2024. Zero or less counts as no date.
  const std::int32_t packedDate = pool.Schedule[1][1][GAME_DATE_FIELD];
  if (packedDate <= 0) return std::nullopt;
  return 2000 + packedDate % 100;
}

std::vector<FileGame> GamesOfWeek(const std::vector<GameRow>& rows, int season, int week) {
  std::vector<FileGame> games;
  for (const GameRow& row : rows) {
    if (row.gameType != REGULAR_SEASON || WholeNumberField(row.season) != season ||
        WholeNumberField(row.week) != week) {
      continue;
    }
    games.push_back({&row, NameOfCode(row.awayTeam), NameOfCode(row.homeTeam)});
  }
  // The same keys as the season schedule's sort, so game n here is game n of a week built from the
  // same rows.
  std::stable_sort(games.begin(), games.end(), [](const FileGame& left, const FileGame& right) {
    return std::tie(left.row->gameday, left.row->gametime) <
           std::tie(right.row->gameday, right.row->gametime);
  });
  return games;
}

struct Score {
  int away;
  int home;
};

std::optional<Score> ScoreOf(const GameRow& row) {
  const std::optional<int> away = WholeNumberField(row.awayScore);
  const std::optional<int> home = WholeNumberField(row.homeScore);
  // One score without the other counts as none.
  if (!away || !home) return std::nullopt;
  return Score{*away, *home};
}

// 24 to 17 gives 1, 17 to 24 gives 2, and equal scores, 0 to 0 included, give 3.
int ResultCodeOf(Score score) {
  if (score.away > score.home) return AWAY_TEAM_WON;
  if (score.home > score.away) return HOME_TEAM_WON;
  return NO_LOSER;
}

}  // namespace

WeekResultsFromGames WeekResultsFromGamesFile(const PoolDataBase& pool,
                                              std::string_view gamesFileBytes,
                                              std::optional<int> season, int week) {
  WeekResultsFromGames filled;
  // Must live to the end of the method, as the games found below point into its rows.
  const GamesFileRead read = ReadGamesFile(gamesFileBytes);
  if (read.refusal) {
    filled.refusal = read.refusal;
    return filled;
  }
  if (!season) season = SeasonOfPool(pool);
  if (!season) season = LatestSeasonOf(read.games);
  if (!season) {
    filled.refusal = GamesFileRefusal{0, "the file has no game of a regular season"};
    return filled;
  }
  const std::vector<FileGame> games = GamesOfWeek(read.games, *season, week);
  if (games.empty()) {
    filled.refusal =
        GamesFileRefusal{0, "the file has no game of week " + std::to_string(week) + " of the " +
                                std::to_string(*season) + " regular season"};
    return filled;
  }
  const int count = WeekGameCount(pool, week);
  const auto& schedule = pool.Schedule[static_cast<std::size_t>(week)];
  for (int game = 1; game <= count; ++game) {
    const auto& slot = schedule[static_cast<std::size_t>(game)];
    const std::string away = PoolTeamName(pool, slot[AWAY_TEAM_FIELD]);
    const std::string home = PoolTeamName(pool, slot[HOME_TEAM_FIELD]);
    // Searches the whole week, so the pool's slots may be in another order than the file's. The
    // same teams with home and away exchanged do not match.
    const auto same = std::find_if(games.begin(), games.end(), [&](const FileGame& candidate) {
      return candidate.awayName == away && candidate.homeName == home;
    });
    if (same == games.end()) {
      MismatchedGame& mismatch = filled.mismatches.emplace_back();
      mismatch.game = game;
      // The game named is the one at the same place in kickoff order: slot 5 names the file's
      // fifth game. When the file has fewer games, line stays 0 and the teams stay empty.
      if (game <= static_cast<int>(games.size())) {
        const GameRow& row = *games[static_cast<std::size_t>(game - 1)].row;
        mismatch.line = row.line;
        mismatch.awayTeam = row.awayTeam;
        mismatch.homeTeam = row.homeTeam;
      }
      continue;
    }
    const std::optional<Score> score = ScoreOf(*same->row);
    // A game not yet scored leaves its slot empty without counting as a mismatch.
    if (!score) continue;
    filled.results[static_cast<std::size_t>(game)] = ResultCodeOf(*score);
    filled.scores[static_cast<std::size_t>(game)] = GameScore{score->away, score->home};
    ++filled.filled;
    // Only the last slot sets the total, capped at the highest allowed: 24 to 17 gives 41. It
    // stays empty while that game has no match or no score.
    if (game == count)
      filled.tieBreakerTotal = std::min(score->away + score->home, HIGHEST_TIE_BREAKER_TOTAL);
  }
  return filled;
}

}  // namespace talvora
