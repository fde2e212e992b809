// The small rules of a player's entries of the week that every program reading them shares: who
// plays this week, which pick is right, and what a tie breaker guess is.
#pragma once

#include <optional>
#include <string_view>

#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// The highest total points of the tie breaker game, and so the highest guess: three digits, one
// value kept back.
inline constexpr int HIGHEST_TIE_BREAKER_TOTAL = 998;

// A player plays this week when his first game has a team picked. A number outside the players
// plays never.
bool PlaysThisWeek(const PoolDataBase& pool, int player);
// The same rule for an entry kept in the week's results.
bool PlaysThisWeek(const PickEntry& entry);

// The game results a week stores for each game.
inline constexpr int GAME_NO_PLAY = 0;
inline constexpr int FIRST_TEAM_WON = 1;
inline constexpr int SECOND_TEAM_WON = 2;
inline constexpr int GAME_NO_LOSER = 3;

// A pick is right when the game had no loser or the team picked won. A game with no play, or a
// result that is none of the four, has no right pick, whatever was picked.
bool PickIsRight(int gameResult, int teamPicked);

// A guess as a number: digits only, leading zeros allowed, 0 to HIGHEST_TIE_BREAKER_TOTAL; any
// other text (empty, blanks, a sign) is no guess.
std::optional<int> GuessValue(std::string_view digits);

}  // namespace talvora
