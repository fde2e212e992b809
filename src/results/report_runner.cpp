// The run of one report or of the report stream, in ReportId order, with the skips and the cancel.
#include "results/report_runner.h"

#include "platform/replacement_file.h"
#include "results/report_stream.h"
#include "results/tvc_context.h"

namespace talvora {
namespace {

// Runs one report, or the stream as a loop over report numbers 1 to 10, passing over what is
// unmarked or not offered. RunChosenReports sets streamRunning before the loop because the skip
// test reads it: the marks count only in a stream, the week's offer in both kinds of run. A
// cancelled report is passed back to the loop through reportState.printCancelled.
bool SkippedInThisRun(TvcContext& context, ReportId report) {
  if (context.streamRunning && !InReportStream(context.reportStream(), report)) return true;
  // The stream text may mark reports that the week does not hold.
  return !ReportOffered(context.data.weekResults, report);
}

ResultReportRequest RequestFor(TvcContext& context, ReportId report) {
  return ResultReportRequest{.context = context,
                             .reportId = report,
                             .menuLineNumber = context.menu.LineOf(report),
                             .linesPerPage = context.reportState.linesPerPage,
                             .reportDateText = context.reportState.reportDateText,
                             .individualFirstPlayer = context.individualFirstPlayer,
                             .individualLastPlayer = context.individualLastPlayer,
                             .individualMessage = context.individualMessage};
}

void PrintReport(TvcContext& context, ReportId report) {
  const ReportFunction& print = context.reports.Find(report);
  if (!print) return;
  ResultReportRequest request = RequestFor(context, report);
  if (print(request) == ReportOutcome::CANCELLED) {
    context.reportState.printCancelled = true;
  }
}

}  // namespace

void RunChosenReports(TvcContext& context, ReportId chosen) {
  const bool stream = chosen == ReportId::REPORT_STREAM;
  const int first = stream ? FIRST_REPORT : NumberOf(chosen);
  const int last = stream ? LAST_REPORT : NumberOf(chosen);
  context.streamRunning = stream;
  // The stream's report files are put in place together: their directory is synced once, after
  // the last of them.
  const DirectorySyncBatch reportFiles;
  for (int number = first; number <= last; ++number) {
    const ReportId report = ReportWithNumber(number);
    if (SkippedInThisRun(context, report)) continue;
    PrintReport(context, report);
    if (context.reportState.printCancelled) break;
  }
  context.streamRunning = false;
}

}  // namespace talvora
