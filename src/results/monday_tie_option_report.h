// The Monday night or tie breaker option results ("MS.RPT"): the option's players in finishing
// order, the active players out of it and the count of players in and out.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the result lines of the pool's second option, Monday night or tie breaker, as the
// results file ranks them; only the title tells the two apart. Esc before a player line cancels it.
ReportOutcome PrintMondayTieOptionResults(ResultReportRequest& request);

}  // namespace talvora
