// The week's games and picks as the result matrix shows them.
#include "week_figures/week_picks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "report/report_fields.h"
#include "results_file/results_file_reader.h"
#include "shared/text_lines.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// A tie breaker guess is a whole number in text form; what it starts with counts, as the results
// file is read, and a value no game can reach is held at a size the difference can still take.
long WholeNumberOfText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const double value = RoundToWhole(DecimalValue(text));
  constexpr double LARGEST = 1e9;
  if (std::isnan(value)) return 0;
  return static_cast<long>(std::clamp(value, -LARGEST, LARGEST));
}

}  // namespace

int GameSlotsInUse(const PoolDataBase& pool, int week, int gameSlots) {
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return 0;
  const int slots = std::clamp(gameSlots, 0, LAST_GAME);
  int inUse = 0;
  while (inUse < slots && pool.Schedule[week][inUse + 1][1] != 0) ++inUse;
  return inUse;
}

bool FirstTeamIsMarked(int gameResult) {
  return gameResult != GAME_NO_LOSER && gameResult != FIRST_TEAM_WON;
}

bool SecondTeamIsMarked(int gameResult) {
  return gameResult != GAME_NO_LOSER && gameResult != SECOND_TEAM_WON;
}

long MatrixGuessDifference(int actualTotalPoints, std::string_view tieBreakerGuess) {
  return std::labs(actualTotalPoints - WholeNumberOfText(tieBreakerGuess));
}

int PlayerNumberOfRegularLine(std::string_view line) {
  const long number = ResultLineNumber(line, LINE_PLAYER_FIRST, LINE_PLAYER_LAST);
  return number >= 1 && number <= LAST_PLAYER ? static_cast<int>(number) : 0;
}

std::vector<int> PlayersInNameOrder(const WeekResults& results, const PoolDataBase& pool) {
  std::vector<std::pair<std::string, int>> keyed;
  const int lineCount = std::clamp<int>(results.regularLineCount, 0, LAST_RESULT_LINE);
  for (int line = 1; line <= lineCount; ++line) {
    const int player = PlayerNumberOfRegularLine(results.RegularResultLine[line]);
    if (player != 0) keyed.emplace_back(PlayerSortKey(pool.Players[player], player), player);
  }
  // Keys compare by character code (std::string compares as unsigned characters).
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> players;
  players.reserve(keyed.size());
  for (const auto& [key, player] : keyed) players.push_back(player);
  return players;
}

}  // namespace talvora
