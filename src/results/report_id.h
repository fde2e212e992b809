// The results program's reports by number, and which of them a processed week offers.
#pragma once

#include "results/result_report.h"
#include "shared/week_results.h"

namespace talvora {

// The reports that print something, 1 to 10; the stream is the eleventh choice of the menu.
inline constexpr int FIRST_REPORT = 1;
inline constexpr int LAST_REPORT = 10;

constexpr int NumberOf(ReportId report) { return static_cast<int>(report); }
constexpr ReportId ReportWithNumber(int number) { return static_cast<ReportId>(number); }

// Whether the week's results hold the report: the option reports and the standings exist only
// when the pool ran them that week, as the copy of its settings in the results says.
bool ReportOffered(const WeekResults& results, ReportId report);

}  // namespace talvora
