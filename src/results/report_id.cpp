// Which reports the processed week offers.
#include "results/report_id.h"

namespace talvora {

// Reads a report's in-use flag from the parameter copy inside the week's results, where zero means
// not offered; reports without such a flag, REPORT_STREAM among them, are offered.
bool ReportOffered(const WeekResults& results, ReportId report) {
  const auto inUse = [&](int index) { return results.parameterCopy[index] != 0; };
  switch (report) {
    case ReportId::REPORT_RIGHT_OPTION:
      return inUse(parameter::rightOptionInUse);
    case ReportId::REPORT_MONDAY_TIE:
      return inUse(parameter::mondayTieOptionInUse);
    case ReportId::REPORT_YTD:
      return inUse(parameter::ytdStandingsInUse);
    default:
      return true;
  }
}

}  // namespace talvora
