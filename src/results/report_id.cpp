// Which reports the processed week offers.
#include "results/report_id.h"

#include "week_figures/week_figures.h"

namespace talvora {

// Decides from the processed week's own results whether a report can be offered: the two option
// lists and the standings depend on that week's settings, other reports always pass.
bool ReportOffered(const WeekResults& results, ReportId report) {
  switch (report) {
    case ReportId::REPORT_RIGHT_OPTION:
      return WeekListInUse(results, WeekList::RIGHT_OPTION);
    case ReportId::REPORT_MONDAY_TIE:
      return WeekListInUse(results, WeekList::MONDAY_TIE_OPTION);
    case ReportId::REPORT_YTD:
      return results.parameterCopy[parameter::ytdStandingsInUse] != 0;
    default:
      return true;
  }
}

}  // namespace talvora
