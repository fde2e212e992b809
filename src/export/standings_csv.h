// "standings.csv": the year-to-date standings in their order, with what each player won.
#pragma once

#include <string>

#include "export/exported_week.h"

namespace talvora {

inline constexpr char STANDINGS_CSV_NAME[] = "standings.csv";

// One row per standings line: place, player, name, year-to-date points, right and wrong picks,
// the percentage right, weeks played, the regular game's places and winnings, each option's
// weeks, wins and winnings, the pot of gold won, the total won and the years played.
std::string StandingsCsv(const ExportedWeek& week);

}  // namespace talvora
