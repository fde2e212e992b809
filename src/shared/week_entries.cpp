// Who plays this week, which pick is right, and what a tie breaker guess is.
#include "shared/week_entries.h"

#include <algorithm>

namespace talvora {

bool PlaysThisWeek(const PoolDataBase& pool, int player) {
  return player >= 1 && player <= LAST_PLAYER && pool.PlayerPicks[player][1][PICK_TEAM] != 0;
}

bool PlaysThisWeek(const PickEntry& entry) { return entry.picks[1].team != 0; }

bool PickIsRight(int gameResult, int teamPicked) {
  switch (gameResult) {
    case GAME_NO_LOSER:
      return true;
    case FIRST_TEAM_WON:
    case SECOND_TEAM_WON:
      return teamPicked == gameResult;
    default:
      return false;
  }
}

std::optional<int> GuessValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(),
                   [](char character) { return character >= '0' && character <= '9'; })) {
    return std::nullopt;
  }
  const std::size_t firstDigit = digits.find_first_not_of('0');
  if (firstDigit == std::string_view::npos) return 0;
  const std::string_view significant = digits.substr(firstDigit);
  // Four digits or more are past the highest guess; the check keeps the sum below in range.
  if (significant.size() > 3) return std::nullopt;
  int value = 0;
  for (char character : significant) value = value * 10 + (character - '0');
  if (value > HIGHEST_TIE_BREAKER_TOTAL) return std::nullopt;
  return value;
}

}  // namespace talvora
