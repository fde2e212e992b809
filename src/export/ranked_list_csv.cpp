// "week-W-regular.csv" and one file for each option the week ran: its ranked lines.
#include "export/ranked_list_csv.h"

#include <vector>

#include "csv/csv_table.h"
#include "export/export_text.h"
#include "export/ranked_list_figures.h"

namespace talvora {

// Names and writes the file of one ranked list of a week. The list and the week's own copy of the
// parameters settle the name's suffix and the columns, so a past week is written by the settings
// it was processed with.
std::string RankedListCsvName(const ExportedWeek& week, WeekList list) {
  std::string suffix = "regular";
  if (list == WeekList::RIGHT_OPTION) suffix = "right";
  if (list == WeekList::MONDAY_TIE_OPTION) {
    suffix =
        week.results.parameterCopy[parameter::optionIsMondayNight] != 0 ? "monday" : "tiebreaker";
  }
  return "week-" + std::to_string(week.results.resultsWeek) + "-" + suffix + ".csv";
}

std::string RankedListCsv(const ExportedWeek& week, WeekList list) {
  // The figures are chosen once and drive both header and rows, which keeps them aligned. A
  // regular game with point values gives Place, Player, Name, Points, Right, Difference, Received.
  const std::vector<RankedFigure> figures = RankedFiguresShown(week.results, list);
  std::vector<std::string> header{"Place", "Player", "Name"};
  for (const RankedFigure figure : figures) header.emplace_back(RankedFigureHeading(figure));
  header.emplace_back("Received");
  CsvTable table(header);

  const auto& lines = LinesOf(week.results, list);
  // Ranked lines count from 1, so the bound is included; a list without lines gives the header
  // alone.
  for (int index = 1; index <= LineCountOf(week.results, list); ++index) {
    const RankedLineFigures line =
        RankedLineFiguresOf(list, lines[static_cast<std::size_t>(index)]);
    std::vector<std::string> row{ExportText(line.placeText), std::to_string(line.playerNumber),
                                 PlayerDisplayName(week.pool, line.playerNumber)};
    for (const RankedFigure figure : figures)
      row.push_back(std::to_string(RankedFigureValue(line, figure)));
    row.push_back(StoredAmount(line.amountReceived));
    table.AddRow(row);
  }
  return table.Text();
}

}  // namespace talvora
