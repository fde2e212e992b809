// The results recap ("ARECAP.RPT"), and the lines of the ranked lists it shares with the
// individual player results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_name.h"
#include "report/report_writer.h"
#include "results/result_report.h"
#include "shared/pool_data_base.h"
#include "shared/week_results.h"

namespace talvora {

// Prints the top of each ranked list of the week on one page, as many lines of each as the place
// list limits of the paper allow. Esc is looked for between the sections only.
ReportOutcome PrintResultsRecap(ResultReportRequest& request);

// The ranked lists of the week, in the order the reports print them.
enum class RankedList { REGULAR, RIGHT_OPTION, MONDAY_TIE, YTD_STANDINGS };

// Whether a list line ends with what the player receives (the amount, or the pot of gold text of
// the standings) or stops before it, as a player's own placement line does.
enum class LineExtent { WHOLE_LINE, WITHOUT_RECEIVED };

// The lines of the week's ranked lists as the results recap and the individual player results
// print them: the column headings over each list and its lines, their figures as stored.
class RankedListLines {
 public:
  RankedListLines(ReportWriter& writer, const PoolDataBase& pool, const WeekResults& results,
                  const ReportNameLayout& nameLayout);

  // The lines the list holds, within the table.
  int Count(RankedList list) const;
  // Line `index` of the list, counted from 1; an empty line beyond the list's end.
  std::string_view Line(RankedList list, int index) const;
  // The first line of the list that names the player; 0 when none does. The list is read once,
  // at its first Find, so that a report that looks up every player reads each line only once.
  int Find(RankedList list, int playerNumber) const;

  // The list's column heading line, then an empty line.
  void PrintColumnHeadings(RankedList list);
  // One line of the list: place, name and figures; the line is ended.
  void PrintLine(RankedList list, std::string_view line, LineExtent extent);

 private:
  bool PointValues() const;
  int PlayerNumber(RankedList list, std::string_view line) const;
  std::string NameOf(RankedList list, std::string_view line) const;
  const std::vector<std::int16_t>& FirstLinesOfPlayers(RankedList list) const;

  ReportWriter& writer_;
  const PoolDataBase& pool_;
  const WeekResults& results_;
  ReportNameLayout nameLayout_;
  // By list: the first line of each player number 1 to LAST_PLAYER, 0 for none; empty until read.
  mutable std::array<std::vector<std::int16_t>, 4> firstLinesOfPlayers_;
};

}  // namespace talvora
