// The regular game results ("RG.RPT"): the week's players in finishing order, the players who did
// not play, the averages and the count of players in and out.
#include "results/regular_game_report.h"

#include <string>

#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "week_figures/week_figures.h"

namespace talvora {
namespace {

// A page keeps one line free at its foot.
constexpr int PAGE_BREAK_MARGIN = 1;
// Used only with point values. The headings then start at column 37 with the eight characters of "
// POINTS", so RIGHT starts at column 47 and these words stand over RIGHT and DIFF.
constexpr int TIE_BREAKERS_COLUMN = 47;
constexpr int FIGURE_HEADINGS_COLUMN = 37;
// "AVERAGES*>" fills columns 28 to 37, so the averages themselves follow from column 38.
constexpr int AVERAGES_COLUMN = 28;

// Without point values the points part is left out whole, its blanks included. The headings and
// PrintAverages drop theirs in the same way, so a change of width here has to be made in all
// three.
std::string Figures(const RankedLineFigures& line, PointValues pointValues) {
  std::string figures = " ";
  if (pointValues == PointValues::IN_USE) figures += " " + line.pointsText + "    ";
  figures += " " + line.rightText + "    ";
  figures += DifferenceText(line.storedKey, LargestDifference::PRINTED);
  return figures + "    ";
}

void PrintAverages(ReportWriter& writer, const RegularGameAverages& averages,
                   PointValues pointValues) {
  writer.PrintAt(AVERAGES_COLUMN, "AVERAGES*>");
  if (pointValues == PointValues::IN_USE) {
    writer.Print("  " + RightAlignedNumber(averages.points, 3) + "*  ");
  }
  writer.Print("  " + RightAlignedNumber(averages.right, 2) + "*   ");
  writer.Print(RightAlignedNumber(averages.difference, 3) + "*  ");
  writer.Print(averages.percentRight + "*");
  writer.EndLine();
}

}  // namespace

// The point values setting is read once and handed to the headings, the figures and the averages,
// which keeps their columns in step.
ReportOutcome PrintRegularGameResults(ResultReportRequest& request) {
  const PoolDataBase& pool = request.context.pool();
  const WeekResults& results = request.context.data.weekResults;
  const PointValues pointValues = PointValuesOf(results);
  const bool points = pointValues == PointValues::IN_USE;

  const RankedListReport report{
      .fileName = "RG.RPT",
      .title = "REGULAR GAME RESULTS",
      .list = WeekList::REGULAR_GAME,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = points ? TIE_BREAKERS_COLUMN : NO_TIE_BREAKERS_HEADING,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = std::string(points ? "  POINTS" : "") + "  RIGHT  DIFF   RECEIVE",
      .figures =
          [pointValues](const RankedLineFigures& line) { return Figures(line, pointValues); },
      .printSummary =
          [&pool, &results, pointValues](ReportWriter& writer) {
            // The averages are worked out when PrintRankedList calls this, not while the report is
            // being described, so a list ended early by Esc never needs them.
            PrintAverages(writer, RegularGameAveragesOf(pool, results), pointValues);
          },
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
