// The week's scores, the four ranked lists with their shared places, and prizes shared down a list.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/week_entries.h"

namespace talvora {

// The longest tie breaker difference: the lists hold 999 minus the difference.
inline constexpr int LONGEST_DIFFERENCE = 999;

// One player's week.
struct WeekScore {
  int right = 0;
  int wrong = 0;
  long points = 0;
  int difference = LONGEST_DIFFERENCE;

  int DifferenceKey() const { return LONGEST_DIFFERENCE - difference; }
};

// A stored tie breaker guess as a number: a guess of at most three digits, blanks around it
// allowed; any other text is no guess.
std::optional<int> TieBreakerGuessValue(std::string_view guess);

// |total - guess|, at most 999; no guess counts as the longest difference.
int TieBreakerDifference(int actualTotal, std::string_view guess);

// The player's right and wrong picks and points over games 1 to gameCount of the week, with
// `results` indexed by game number.
WeekScore ScorePlayer(const PoolDataBase& pool, int player, std::span<const std::int16_t> results,
                      int gameCount, int actualTotal);

// A ranking key: compared part by part, higher first.
using RankingKey = std::array<long, 3>;

struct RankedPlayer {
  int player = 0;
  int place = 0;
  RankingKey key{};
};

// The players best first. Players equal on every key share the place of the first of them and are
// listed by player number; the places they fill are skipped (1, 1, 3).
std::vector<RankedPlayer> RankPlayers(std::vector<RankedPlayer> players);

// What each listed player receives, in the order of the list. The prizes stand in place order: a
// group of g tied players at positions k to k + g - 1 divides the prizes of those positions, each
// taking the whole-cent share and the first (sum mod g) listed one cent more. The prizes of
// positions that nobody reaches go to the last group, so that whenever anyone is listed everything
// is paid out to the cent.
std::vector<std::int64_t> SharePrizes(const std::vector<RankedPlayer>& ranked,
                                      std::span<const std::int64_t> prizes);

}  // namespace talvora
