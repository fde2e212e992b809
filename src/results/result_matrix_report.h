// The result matrix, reports 1 and 2: every player's picks of the week, one column per game.
#pragma once

#include "results/result_report.h"

namespace talvora {

// Prints the result matrix of the loaded week, marking losers and wrong picks in bold print for
// REPORT_MATRIX_EPSON_HP and with stars for REPORT_MATRIX_ALL, whose run leaves the bold strings
// as it found them however it ends.
ReportOutcome PrintResultMatrix(ResultReportRequest& request);

}  // namespace talvora
