// The regular game results ("RG.RPT"): the week's players in finishing order, the players who did
// not play, the averages and the count of players in and out.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the regular game's result lines as the results file ranks them. Esc before a player line
// cancels it, and the averages are then not printed.
ReportOutcome PrintRegularGameResults(ResultReportRequest& request);

}  // namespace talvora
