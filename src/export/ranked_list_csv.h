// "week-W-regular.csv" and one file for each option the week ran: its ranked lines.
#pragma once

#include <string>

#include "export/exported_week.h"
#include "week_figures/week_figures.h"

namespace talvora {

// The file's name for the week: "week-8-regular.csv", "week-8-right.csv", and "week-8-monday.csv"
// or "week-8-tiebreaker.csv" after the pool's second option.
std::string RankedListCsvName(const ExportedWeek& week, WeekList list);

// One row per ranked line in finishing order: place, player number, name, the figures the list
// ranks by in its order (points only where the pool uses point values, as the reports), and the
// amount received.
std::string RankedListCsv(const ExportedWeek& week, WeekList list);

}  // namespace talvora
