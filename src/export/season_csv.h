// "season.csv": the season as one table, a row for each player and week he played.
#pragma once

#include <string>

#include "export/exported_season.h"
#include "export/exported_week.h"
#include "export/season_figures.h"

namespace talvora {

inline constexpr char SEASON_CSV_NAME[] = "season.csv";

// Week, Player, Name, Points, Right, Difference, Place, Amount Received (the regular game's) and
// Total Received (the options' and, at the season's end, the pot of gold's too), in the order of
// the weeks and of each week's regular game.
std::string SeasonCsv(const ExportedWeek& latest, const ExportedSeason& season);
// The same with the season's figures already worked out (SeasonFiguresOf its weeks).
std::string SeasonCsv(const ExportedWeek& latest, const ExportedSeason& season,
                      const SeasonFigures& figures);

}  // namespace talvora
