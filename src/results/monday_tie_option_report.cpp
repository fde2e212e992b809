// The Monday night or tie breaker option results ("MS.RPT"): the option's players in finishing
// order, the active players out of it and the count of players in and out.
#include "results/monday_tie_option_report.h"

#include <string>
#include <string_view>

#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "results/week_results_loader.h"

namespace talvora {
namespace {

// The option ranks by the tie breaker difference first, then by points (when the pool uses point
// values) and right picks.
constexpr int KEY_FIRST = 1;
constexpr int KEY_LAST = 3;
constexpr int POINTS_FIRST = 4;
constexpr int POINTS_LAST = 6;
constexpr int RIGHT_FIRST = 7;
constexpr int RIGHT_LAST = 8;

constexpr int PAGE_BREAK_MARGIN = 0;
constexpr int TIE_BREAKERS_COLUMN = 45;
constexpr int FIGURE_HEADINGS_COLUMN = 39;

std::string Figures(std::string_view line, PointValues pointValues) {
  std::string figures =
      " " + DifferenceText(ResultLineNumber(line, KEY_FIRST, KEY_LAST), LargestDifference::PRINTED) +
      " ";
  if (pointValues == PointValues::IN_USE) {
    figures += "   " + ResultLineField(line, POINTS_FIRST, POINTS_LAST);
  }
  return figures + "     " + ResultLineField(line, RIGHT_FIRST, RIGHT_LAST) + "     ";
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
      .lines = results.MondayTieResultLine,
      .lineCount = results.mondayTieLineCount,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = points ? TIE_BREAKERS_COLUMN : NO_TIE_BREAKERS_HEADING,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = std::string("DIFF  ") + (points ? "POINTS" : "") + "  RIGHT   RECEIVE",
      .figures = [pointValues](std::string_view line) { return Figures(line, pointValues); },
      .isOut = [](const PickEntry& entry) { return entry.inMondayTieOption != "Y"; },
      .printSummary = nullptr,
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
