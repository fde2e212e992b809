// Reports 1 to 10 of the results program, each with the code that prints it.
#include "results/report_table.h"

#include "results/individual_results_report.h"
#include "results/input_control_report.h"
#include "results/monday_tie_option_report.h"
#include "results/monetary_recap_report.h"
#include "results/regular_game_report.h"
#include "results/result_matrix_report.h"
#include "results/results_recap_report.h"
#include "results/right_option_report.h"
#include "results/ytd_standings_report.h"

namespace talvora {

// Looks up the function that prints a report by walking the entries from the front; the first
// match wins. The reference returned points into the table, so it holds only as long as the table
// does. PrintReport tests it for emptiness before calling it.
const ReportFunction& ReportTable::Find(ReportId report) const {
  // Static, so that the reference to it stays valid after the return; an empty std::function tests
  // as false.
  static const ReportFunction NOTHING_TO_PRINT;
  for (const ReportEntry& entry : entries_) {
    if (entry.report == report) return entry.print;
  }
  return NOTHING_TO_PRINT;
}

// Every report of the menu, with the function that prints it.
ReportTable ResultsReportTable() {
  // The order of the rows does not set the printing order, which RunChosenReports takes from the
  // report numbers.
  return ReportTable({
      {ReportId::REPORT_MATRIX_EPSON_HP, PrintResultMatrix},
      {ReportId::REPORT_MATRIX_ALL, PrintResultMatrix},
      {ReportId::REPORT_RECAP, PrintResultsRecap},
      {ReportId::REPORT_REGULAR, PrintRegularGameResults},
      {ReportId::REPORT_RIGHT_OPTION, PrintRightOptionResults},
      {ReportId::REPORT_MONDAY_TIE, PrintMondayTieOptionResults},
      {ReportId::REPORT_YTD, PrintYtdStandings},
      {ReportId::REPORT_MONETARY, PrintMonetaryRecap},
      {ReportId::REPORT_INPUT_CONTROL, PrintInputControl},
      {ReportId::REPORT_INDIVIDUAL, PrintIndividualResults},
  });
}

}  // namespace talvora
