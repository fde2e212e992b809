// The week page's games: the teams of each game, its day and date, how it ended, and the tie
// breaker game's total points.
#pragma once

#include <string>

#include "export/exported_week.h"

namespace talvora {

// A section "Games" with one row a game in the order of the week: both teams (the winner marked),
// the score when the games file gave one, the day, the date, and the result in words ("Tie",
// "Not played"); then the tie breaker game's total points. Nothing when the week has no games.
std::string WeekGamesSection(const ExportedWeek& week);

// A team's name as the pool keeps it, in UTF-8 and escaped; the team's number when it has none.
std::string TeamNameOfGame(const ExportedWeek& week, int game, int field);

// The game's date as "Sep 14, 2025"; empty when the schedule gives none.
std::string GameDateText(std::int32_t packedDate);

}  // namespace talvora
