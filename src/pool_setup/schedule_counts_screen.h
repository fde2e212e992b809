// The first screen of the schedule and teams: the schedule's counts, then the team names or a week.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Edits `weeksInSchedule` and `maxGamesPerWeek` and offers the team names (1) and the weeks (2).
// The counts are checked and kept when 1 or 2 is chosen; Esc leaves the counts as they were
// last kept.
void ScheduleCountsScreen(ProgramContext& context);

}  // namespace talvora
