// Taking a season's schedule from the distribution disk in drive A or B.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// Setup menu 4. Asks for the drive, lists the schedules of its "SCHLIST.SCH", and replaces the
// pool's schedule, team names, week game results and week entries with the schedule chosen; the
// players and their figures stay. A schedule file that cannot be used leaves the pool as it was.
// Returns to the setup menu.
void LoadScheduleFromDisk(TvrContext& context);

}  // namespace talvora
