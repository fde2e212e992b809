// The monetary distribution recap ("MRECAP.RPT"): how the week's money is split.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the one-page recap of the processed week's money. It is written in one pass and does
// not look for Esc.
ReportOutcome PrintMonetaryRecap(ResultReportRequest& request);

}  // namespace talvora
