// The games right option results ("RS.RPT"): the option's players in finishing order, the active
// players out of it and the count of players in and out.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the games right option's result lines as the results file ranks them. Esc before a
// player line cancels it.
ReportOutcome PrintRightOptionResults(ResultReportRequest& request);

}  // namespace talvora
