// The week page's grid of who picked what, as the result matrix shows it.
#pragma once

#include <string>

#include "export/exported_week.h"

namespace talvora {

// A section "Who picked what": one row a player of the regular game, in the matrix's order, one
// column a game; each cell the team picked (and the points put on it when the pool uses point
// values), a wrong pick marked; then the player's points, right picks and guess difference. The
// players who did not play are named under it.
std::string WeekPicksGrid(const ExportedWeek& week);

}  // namespace talvora
