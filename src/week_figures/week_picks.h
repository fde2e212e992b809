// The week's games and picks as the result matrix shows them, for TVC and the export alike: which
// games a week has, which pick is right, which team is marked as the loser, a player's guess
// difference, and the order of the players.
#pragma once

#include <string_view>
#include <vector>

#include "shared/pool_data_base.h"
#include "shared/week_entries.h"
#include "shared/week_results.h"

namespace talvora {

// The game slots of a week are in use from game 1 up to the first slot without a first team.
int GameSlotsInUse(const PoolDataBase& pool, int week, int gameSlots);

// The losing team's letters are marked: the first team unless it won or the game had no loser, the
// second likewise, so both teams of a game with no play are marked.
bool FirstTeamIsMarked(int gameResult);
bool SecondTeamIsMarked(int gameResult);

// The difference the matrix prints: the actual total points against the player's guess read as a
// number the way the results file reads one (what it starts with counts), made positive. Unlike the
// ranking's difference, a guess that is no number of 0 to 998 is not held at 999.
long MatrixGuessDifference(int actualTotalPoints, std::string_view tieBreakerGuess);

// The player number of a regular game result line (columns 9-10), or 0 when the columns hold no
// player number of the tables.
int PlayerNumberOfRegularLine(std::string_view line);

// The players of the regular game list in the order the matrix prints them: by last name in upper
// case, first initial, middle initial and player number, compared by character code. Lines that
// name no player of the tables are left out.
std::vector<int> PlayersInNameOrder(const WeekResults& results, const PoolDataBase& pool);

}  // namespace talvora
