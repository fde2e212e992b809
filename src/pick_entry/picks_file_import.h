// TVA's import of the week's pick file: the players' own picks from week-W-picks.csv of the data
// directory, stored as typed sheets are, and what became of them in a window.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Reads week-W-picks.csv of the data directory for the pool's current week. When every row passes
// the checks of a typed sheet, stores them all and shows the summary; otherwise stores nothing and
// shows why, row by row. The window stays until a key is pressed; the caller draws its screen anew.
void ImportPicksFile(ProgramContext& context);

}  // namespace talvora
