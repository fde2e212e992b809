// The Monday night or tie breaker option results ("MS.RPT"): the option's players in finishing
// order, the active players out of it and the count of players in and out.
#include "results/monday_tie_option_report.h"

#include <string>

#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// The option ranks by the tie breaker difference first, then by points (when the pool uses point
// values) and right picks.
constexpr int PAGE_BREAK_MARGIN = 0;
constexpr int TIE_BREAKERS_COLUMN = 45;
constexpr int FIGURE_HEADINGS_COLUMN = 39;

std::string Figures(const RankedLineFigures& line, PointValues pointValues) {
  std::string figures = " " + DifferenceText(line.storedKey, LargestDifference::PRINTED) + " ";
  if (pointValues == PointValues::IN_USE) figures += "   " + line.pointsText;
  return figures + "     " + line.rightText + "     ";
}

}  // namespace

ReportOutcome PrintMondayTieOptionResults(ResultReportRequest& request) {
  const WeekResults& results = request.context.data.weekResults;
  const auto& copy = results.parameterCopy;
  const PointValues pointValues = PointValuesOf(results);
  const bool points = pointValues == PointValues::IN_USE;
  const RankedListReport report{
      .fileName = "MS.RPT",
      .title = MondayTieOptionName(copy[parameter::optionIsMondayNight]) + " RESULTS",
      .list = WeekList::MONDAY_TIE_OPTION,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = points ? TIE_BREAKERS_COLUMN : NO_TIE_BREAKERS_HEADING,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = std::string("DIFF  ") + (points ? "POINTS" : "") + "  RIGHT   RECEIVE",
      .figures =
          [pointValues](const RankedLineFigures& line) { return Figures(line, pointValues); },
      .printSummary = nullptr,
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
