// The lines that show, before the week is processed, who played and where the money goes.
#pragma once

#include <string>
#include <vector>

#include "shared/week_results.h"

namespace talvora {

// Up to four lines of at most 78 characters: the players in the regular game and the options in
// use, the money collected in each, the regular prizes with the expenses and the pot of gold
// deduction, and the pot of gold (what it pays places 1 to 3 when this is the season's last week).
std::vector<std::string> ResultsSummaryLines(const WeekResults& results, bool lastWeek);

// An amount in cents as "$12.50".
std::string DollarText(long cents);

}  // namespace talvora
