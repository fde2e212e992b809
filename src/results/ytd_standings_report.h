// The year-to-date standings report, wide ("PG1.RPT", compressed print) or narrow ("PG2.RPT").
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the standings in the order of the results file: the wide layout for Epson and HP
// printers, the narrow one for all other printers. Esc between player lines cancels it.
ReportOutcome PrintYtdStandings(ResultReportRequest& request);

}  // namespace talvora
