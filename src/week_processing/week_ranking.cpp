// Scoring the players' picks, ranking the lists and sharing the prizes of tied places.
#include "week_processing/week_ranking.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace talvora {

// Turns picks into scores, scores into ordered places, and places into cents. A score's difference
// comes from the stored guess, and text that yields no number gets the longest difference. Ranking
// must come before sharing, because SharePrizes finds a tied group as neighbours with the same
// place. No state is kept between calls.
std::optional<int> TieBreakerGuessValue(std::string_view guess) {
  const std::size_t first = guess.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = guess.find_last_not_of(' ');
  const std::string_view digits = guess.substr(first, last - first + 1);
  // A stored guess is at most the three characters of its field.
  if (digits.size() > 3) return std::nullopt;
  return GuessValue(digits);
}

int TieBreakerDifference(int actualTotal, std::string_view guess) {
  const std::optional<int> value = TieBreakerGuessValue(guess);
  if (!value) return LONGEST_DIFFERENCE;
  return std::min(std::abs(actualTotal - *value), LONGEST_DIFFERENCE);
}

WeekScore ScorePlayer(const PoolDataBase& pool, int player, std::span<const std::int16_t> results,
                      int gameCount, int actualTotal) {
  WeekScore score;
  long pointsOfRightPicks = 0;
  for (int game = 1; game <= gameCount; ++game) {
    const auto& pick = pool.PlayerPicks[player][game];
    if (!PickIsRight(results[game], pick[PICK_TEAM])) continue;
    ++score.right;
    pointsOfRightPicks += pick[PICK_POINTS];
  }
  // Every game not won counts as wrong, including one with no play.
  score.wrong = gameCount - score.right;
  score.points =
      pool.PoolParameters[parameter::pointValuesInUse] != 0 ? pointsOfRightPicks : score.right;
  score.difference = TieBreakerDifference(actualTotal, pool.PlayerEntryTexts[player][ENTRY_GUESS]);
  return score;
}

std::vector<RankedPlayer> RankPlayers(std::vector<RankedPlayer> players) {
  // The player number settles equal keys, so the order is the same on each run; it also decides
  // who gets the odd cents.
  std::sort(players.begin(), players.end(), [](const RankedPlayer& one, const RankedPlayer& other) {
    if (one.key != other.key) return one.key > other.key;
    return one.player < other.player;
  });
  for (std::size_t position = 0; position < players.size(); ++position) {
    const bool tied = position > 0 && players[position].key == players[position - 1].key;
    players[position].place = tied ? players[position - 1].place : static_cast<int>(position) + 1;
  }
  return players;
}

std::vector<std::int64_t> SharePrizes(const std::vector<RankedPlayer>& ranked,
                                      std::span<const std::int64_t> prizes) {
  std::vector<std::int64_t> amounts(ranked.size(), 0);
  std::size_t start = 0;
  while (start < ranked.size()) {
    std::size_t end = start;
    while (end < ranked.size() && ranked[end].place == ranked[start].place) ++end;
    const bool lastGroup = end == ranked.size();
    // The last group also takes prizes beyond its end: a lone player with prizes of 6000 and 4000
    // gets 10000.
    const std::size_t prizeEnd = lastGroup ? std::max(prizes.size(), end) : end;
    std::int64_t sum = 0;
    for (std::size_t position = start; position < std::min(prizeEnd, prizes.size()); ++position) {
      sum += prizes[position];
    }
    // Never 0, since the player at start always belongs to the group.
    const auto group = static_cast<std::int64_t>(end - start);
    const std::int64_t share = sum / group;
    const std::int64_t centsLeft = sum % group;
    for (std::size_t position = start; position < end; ++position) {
      // 1000 cents among three gives a share of 333 with 1 left, so 334, 333 and 333.
      amounts[position] = share + (static_cast<std::int64_t>(position - start) < centsLeft ? 1 : 0);
    }
    start = end;
  }
  return amounts;
}

}  // namespace talvora
