// What the reports of the week's ranked lists share: the regular game, the games right option and
// the Monday night / tie breaker option results.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "report/report_writer.h"
#include "results/result_report.h"
#include "shared/week_results.h"
#include "week_figures/week_figures.h"

namespace talvora {

inline constexpr int NO_TIE_BREAKERS_HEADING = 0;

// Whether the processed week was played with point values, which decides the points columns of
// the regular game and of the Monday night / tie breaker option.
enum class PointValues { NOT_IN_USE, IN_USE };
PointValues PointValuesOf(const WeekResults& results);

// What one list's report prints in its own way. Each report is, in order: the page heading, one
// line per ranked line in stored order (place, name, figures, amount received), the active
// players out of the list's game, the summary line when there is one, a blank line, and the count
// of players in and out.
struct RankedListReport {
  std::string_view fileName;
  // Centred on the heading's "POOL" line.
  std::string title;
  // The lines as stored, best first, and the players out of the list's game.
  WeekList list;
  int pageBreakMargin;
  // Where "TIE BREAKERS" stands over the figures that break ties, or NO_TIE_BREAKERS_HEADING.
  int tieBreakersColumn;
  // The headings over the figures and the amount, printed from their column after "PLACE".
  int figureHeadingsColumn;
  std::string figureHeadings;
  // What a ranked line prints between the name's ">" and the amount received.
  std::function<std::string(const RankedLineFigures& line)> figures;
  // A line printed under the players out, ended by the function; none when it is empty.
  std::function<void(ReportWriter& writer)> printSummary;
};

// Opens the report, prints the list with its page breaks and Esc polls, and closes it. Esc before
// a ranked line ends the report at once: nothing more is printed than the ending strings.
ReportOutcome PrintRankedList(ResultReportRequest& request, const RankedListReport& report);

}  // namespace talvora
