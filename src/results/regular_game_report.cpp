// The regular game results ("RG.RPT"): the week's players in finishing order, the players who did
// not play, the averages and the count of players in and out.
#include "results/regular_game_report.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/percent_text.h"
#include "report/report_fields.h"
#include "results/ranked_list_report.h"
#include "results/week_results_loader.h"

namespace talvora {
namespace {

// The regular game ranks by points (when the pool uses point values), then by right picks and
// the tie breaker difference.
constexpr int POINTS_FIRST = 1;
constexpr int POINTS_LAST = 3;
constexpr int RIGHT_FIRST = 4;
constexpr int RIGHT_LAST = 5;
constexpr int KEY_FIRST = 6;
constexpr int KEY_LAST = 8;

// A page keeps one line free at its foot.
constexpr int PAGE_BREAK_MARGIN = 1;
constexpr int TIE_BREAKERS_COLUMN = 47;
constexpr int FIGURE_HEADINGS_COLUMN = 37;
constexpr int AVERAGES_COLUMN = 28;

std::string Figures(std::string_view line, PointValues pointValues) {
  std::string figures = " ";
  if (pointValues == PointValues::IN_USE) {
    figures += " " + ResultLineField(line, POINTS_FIRST, POINTS_LAST) + "    ";
  }
  figures += " " + ResultLineField(line, RIGHT_FIRST, RIGHT_LAST) + "    ";
  figures += DifferenceText(ResultLineNumber(line, KEY_FIRST, KEY_LAST), LargestDifference::PRINTED);
  return figures + "    ";
}

// The highest game of the week that has a first team in the schedule: the games a player could
// get right.
int GamesOfTheWeek(const PoolDataBase& pool, int week, int gameSlots) {
  if (week < 1 || week > LAST_SCHEDULE_WEEK) return 0;
  for (int game = std::clamp(gameSlots, 0, LAST_GAME); game >= 1; --game) {
    if (pool.Schedule[static_cast<std::size_t>(week)][static_cast<std::size_t>(game)][1] != 0) {
      return game;
    }
  }
  return 0;
}

// The sums over the ranked lines and their averages, the fraction dropped.
struct RegularGameSums {
  std::int64_t points = 0;
  std::int64_t right = 0;
  std::int64_t difference = 0;
  std::int64_t lines = 0;

  std::int64_t Average(std::int64_t sum) const { return lines > 0 ? sum / lines : sum; }
};

RegularGameSums SumsOf(const WeekResults& results) {
  RegularGameSums sums;
  const int count = std::clamp<int>(results.regularLineCount, 0, LAST_RESULT_LINE);
  for (int index = 1; index <= count; ++index) {
    const std::string& line = results.RegularResultLine[static_cast<std::size_t>(index)];
    sums.points += ResultLineNumber(line, POINTS_FIRST, POINTS_LAST);
    sums.right += ResultLineNumber(line, RIGHT_FIRST, RIGHT_LAST);
    sums.difference += DifferenceOfStoredKey(ResultLineNumber(line, KEY_FIRST, KEY_LAST));
    ++sums.lines;
  }
  return sums;
}

// The share of right picks among all the picks the ranked players could have got right.
std::string PercentRightText(const RegularGameSums& sums, int games) {
  const std::int64_t picks = sums.lines * games;
  const double fraction = picks > 0 ? static_cast<double>(sums.right) / static_cast<double>(picks) : 0.0;
  return PercentText(fraction, PercentForm::SHORT_FORM);
}

void PrintAverages(ReportWriter& writer, const RegularGameSums& sums, int games,
                   PointValues pointValues) {
  writer.PrintAt(AVERAGES_COLUMN, "AVERAGES*>");
  if (pointValues == PointValues::IN_USE) {
    writer.Print("  " + RightAlignedNumber(sums.Average(sums.points), 3) + "*  ");
  }
  writer.Print("  " + RightAlignedNumber(sums.Average(sums.right), 2) + "*   ");
  writer.Print(RightAlignedNumber(sums.Average(sums.difference), 3) + "*  ");
  writer.Print(PercentRightText(sums, games) + "*");
  writer.EndLine();
}

}  // namespace

ReportOutcome PrintRegularGameResults(ResultReportRequest& request) {
  const PoolDataBase& pool = request.context.pool();
  const WeekResults& results = request.context.data.weekResults;
  const PointValues pointValues = PointValuesOf(results);
  const bool points = pointValues == PointValues::IN_USE;
  const int games =
      GamesOfTheWeek(pool, results.resultsWeek, results.parameterCopy[parameter::maxGamesPerWeek]);

  const RankedListReport report{
      .fileName = "RG.RPT",
      .title = "REGULAR GAME RESULTS",
      .lines = results.RegularResultLine,
      .lineCount = results.regularLineCount,
      .pageBreakMargin = PAGE_BREAK_MARGIN,
      .tieBreakersColumn = points ? TIE_BREAKERS_COLUMN : NO_TIE_BREAKERS_HEADING,
      .figureHeadingsColumn = FIGURE_HEADINGS_COLUMN,
      .figureHeadings = std::string(points ? "  POINTS" : "") + "  RIGHT  DIFF   RECEIVE",
      .figures = [pointValues](std::string_view line) { return Figures(line, pointValues); },
      // A player without a pick for game 1 did not play this week.
      .isOut = [](const PickEntry& entry) { return entry.picks[1].team == 0; },
      .printSummary =
          [&results, games, pointValues](ReportWriter& writer) {
            PrintAverages(writer, SumsOf(results), games, pointValues);
          },
  };
  return PrintRankedList(request, report);
}

}  // namespace talvora
