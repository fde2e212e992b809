// The games right option results ("RS.RPT"): the option's players in finishing order, the active
// players out of it and the count of players in and out.
#include "results/right_option_report.h"

#include <string>

#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// The option ranks by right picks, then by points and the tie breaker difference. Both tie
// breakers are printed whether or not the pool uses point values.
constexpr int PAGE_BREAK_MARGIN = 0;
constexpr int TIE_BREAKERS_COLUMN = 46;
constexpr int FIGURE_HEADINGS_COLUMN = 37;

std::string Figures(const RankedLineFigures& line) {
  return "  " + line.rightText + "     " + line.pointsText + "    " +
         DifferenceText(line.storedKey, LargestDifference::PRINTED) + "    ";
}

}  // namespace

ReportOutcome PrintRightOptionResults(ResultReportRequest& request) {
  const RankedListReport report{
      .fileName = "RS.RPT",
      .title = "GAMES RIGHT OPTION RESULTS",
      .list = WeekList::RIGHT_OPTION,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = TIE_BREAKERS_COLUMN,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = "  RIGHT  POINTS  DIFF   RECEIVE",
      .figures = Figures,
      .printSummary = nullptr,
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
