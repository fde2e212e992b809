// The one table from a report's number to the code that prints it.
#pragma once

#include <functional>
#include <vector>

#include "results/report_id.h"

namespace talvora {

class TvcContext;

// Prints one report: opens the printer or the report file, writes the report and closes it, and
// returns with the context's printCancelled set when the operator cancelled it with Esc. The
// number tells the two result matrices apart, which share their code.
using ReportFunction = std::function<void(TvcContext& context, ReportId report)>;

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
