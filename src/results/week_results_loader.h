// The results program's load of the results file into the shared WeekResults, with its message.
#pragma once

#include <string_view>

#include "console/program_context.h"
#include "results_file/results_file_reader.h"
#include "shared/week_results.h"

namespace talvora {

// The results program's load of the file it has read: "LOADING RESULTS........." on row 25 for at
// least a quarter of a second, the load into the shared WeekResults, then a blank row 25 when it
// loaded. The caller tells the operator about a file that did not.
WeekResultsOutcome LoadWeekResultsWithMessage(ProgramContext& context, std::string_view bytes);

}  // namespace talvora
