// Writing a processed week: the prior-week copy, the results file and the pool, in that order.
#pragma once

#include "console/program_context.h"
#include "week_processing/week_processing.h"

namespace talvora {

// Writes dataPath + priorWeekFile with the pool as it stands (so that the week can be put back),
// then resultsFile with the week's results, then the season's week history with the same results
// file added (a damaged history kept aside first and named on row 25 at the end), then takes the processed pool, the week's results
// and resultsLoaded false, and saves the pool to currentPoolFile at once. Each file replaces the
// old one whole. A failure goes to the error handler: a retry writes the same file again; a step
// that is not retried leaves its file as it was and leaves by ReturnToMenu or EndProgram, with the
// pool in memory as it was before the week.
void WriteProcessedWeek(ProgramContext& context, const ProcessedWeek& processed);

}  // namespace talvora
