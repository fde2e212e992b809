// What the report menu hands to each result report, and what a report tells it back.
#include "results/result_report.h"

namespace talvora {

// Carries a report through its run: the request becomes a fresh state, the run opens the output,
// the caller's function prints, and the closed run and its state together give the outcome.
ReportState ReportStateOf(const ResultReportRequest& request) {
  return ReportState{.linesPerPage = request.linesPerPage,
                     .printCancelled = false,
                     .reportDateText = request.reportDateText};
}

ReportOutcome OutcomeOf(const ReportState& state, const ReportRun& run) {
  return state.printCancelled || run.cancelled() ? ReportOutcome::CANCELLED
                                                 : ReportOutcome::PRINTED;
}

ReportOutcome RunResultReport(ResultReportRequest& request, std::string_view fileName,
                              const std::function<void(ReportRun& run)>& print,
                              ReportEnding ending) {
  ReportState state = ReportStateOf(request);
  ReportRun run(request.context, state);
  run.Open(request.menuLineNumber, fileName);
  print(run);
  run.Close(ending);
  // Read after the close, so that whatever closing records in the state or the run still counts.
  return OutcomeOf(state, run);
}

}  // namespace talvora
