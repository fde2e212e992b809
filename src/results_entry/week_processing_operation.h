// Writing a processed week: the prior-week copy, the results file, the history and the pool, as
// one.
#pragma once

#include "console/program_context.h"
#include "week_processing/week_processing.h"

namespace talvora {

// Saves the files of the week as one (FileSystem::SaveFilesAsOne): dataPath + priorWeekFile with
// the pool as it stands (so that the week can be put back), resultsFile with the week's results,
// the season's week history with the same results file added (a damaged history kept aside first
// and named on row 25 at the end) and currentPoolFile with the processed pool. After a failure or
// a kill at any instant the data directory holds the week before or the week after, never a mix,
// so the results file and the pool always agree on the week. Then takes the processed pool, the
// week's results and resultsLoaded false.
//
// A failure before the files go in goes to the error handler: a retry saves the whole week
// again; a step that is not retried leaves every file as it was and leaves by ReturnToMenu or
// EndProgram, with the pool in memory as it was before the week. Once the week is committed, a
// file that cannot be put in its place ends the program at once, saying so, without a further
// save: the next start of the suite puts the week in place.
void WriteProcessedWeek(ProgramContext& context, const ProcessedWeek& processed);

}  // namespace talvora
