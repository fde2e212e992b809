// The one table from a report's number to the code that prints it.
#pragma once

#include <functional>
#include <vector>

#include "results/report_id.h"
#include "results/result_report.h"

namespace talvora {

// Prints one report: opens the printer or the report file, writes the report and closes it, and
// says whether it was printed or cancelled (with Esc, or because it could not be written), which
// stops the stream. The request's reportId tells the two result matrices apart, which share
// their code; the standings pick their variant for "all other printers" from the printer type.
// A report runs as
//   ReportState state{request.linesPerPage, false, request.reportDateText};
//   ReportRun run(request.context, state);
//   run.Open(request.menuLineNumber, "RG.RPT");
//   ...
//   run.Close();
//   return state.printCancelled ? ReportOutcome::CANCELLED : ReportOutcome::PRINTED;
using ReportFunction = std::function<ReportOutcome(ResultReportRequest& request)>;

struct ReportEntry {
  ReportId report;
  ReportFunction print;
};

class ReportTable {
 public:
  explicit ReportTable(std::vector<ReportEntry> entries) : entries_(std::move(entries)) {}

  // The report's function, or an empty one for a report that has none: choosing it comes back
  // to the menu at once, and the stream goes on with the next report.
  const ReportFunction& Find(ReportId report) const;

 private:
  std::vector<ReportEntry> entries_;
};

// Reports 1 to 10 of the results program.
ReportTable ResultsReportTable();

}  // namespace talvora
