// TVB's screen: the week's game results and the tie breaker total typed in, then the week
// processed.
#pragma once

#include "console/program_context.h"

namespace talvora {

enum class ResultsEntryOutcome { LEFT, PROCESSED };

// Shows the week's games with a result field each and the tie breaker total. Esc leaves with
// nothing changed. F10 with every field filled shows the players in, the money and the prizes and
// asks whether to process the week ("N" proposed); "Y" writes the files and moves the pool on. In
// demonstration mode F10 shows the demonstration warning instead. A pool past its last week shows
// that the season is over, and a week without games (a new season before its schedule is entered)
// that there is nothing to enter, until Esc.
ResultsEntryOutcome ResultsEntryScreen(ProgramContext& context);

}  // namespace talvora
