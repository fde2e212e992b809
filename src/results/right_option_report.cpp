// The games right option results ("RS.RPT"): the option's players in finishing order, the active
// players out of it and the count of players in and out.
#include "results/right_option_report.h"

#include <string>
#include <string_view>

#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "results/week_results_loader.h"

namespace talvora {
namespace {

// The option ranks by right picks, then by points and the tie breaker difference. Both tie
// breakers are printed whether or not the pool uses point values.
constexpr int RIGHT_FIRST = 1;
constexpr int RIGHT_LAST = 2;
constexpr int POINTS_FIRST = 3;
constexpr int POINTS_LAST = 5;
constexpr int KEY_FIRST = 6;
constexpr int KEY_LAST = 8;

constexpr int PAGE_BREAK_MARGIN = 0;
constexpr int TIE_BREAKERS_COLUMN = 46;
constexpr int FIGURE_HEADINGS_COLUMN = 37;

std::string Figures(std::string_view line) {
  return "  " + ResultLineField(line, RIGHT_FIRST, RIGHT_LAST) + "     " +
         ResultLineField(line, POINTS_FIRST, POINTS_LAST) + "    " +
         DifferenceText(ResultLineNumber(line, KEY_FIRST, KEY_LAST), LargestDifference::PRINTED) +
         "    ";
}

}  // namespace

ReportOutcome PrintRightOptionResults(ResultReportRequest& request) {
  const WeekResults& results = request.context.data.weekResults;
  const RankedListReport report{
      .fileName = "RS.RPT",
      .title = "GAMES RIGHT OPTION RESULTS",
      .lines = results.RightResultLine,
      .lineCount = results.rightLineCount,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = TIE_BREAKERS_COLUMN,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = "  RIGHT  POINTS  DIFF   RECEIVE",
      .figures = Figures,
      .isOut = [](const PickEntry& entry) { return entry.inRightOption != "Y"; },
      .printSummary = nullptr,
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
