// The start-up of TVC: the demonstration stream, the page length, the week's results, the menu.
#include "results/results_program.h"

#include "console/print_options.h"
#include "report/report_date_text.h"
#include "report/report_page.h"
#include "results/missing_results_screen.h"
#include "results/report_menu.h"
#include "results/report_stream.h"
#include "results/results_file_load.h"
#include "results/tvc_context.h"

namespace talvora {

void RunResultsProgram(TvcContext& context) {
  HandOffState& handOff = context.handOff();
  Console& console = context.console;
  console.HideCursor();
  if (!handOff.initialised) return;

  if (handOff.demoMode) context.reportStream() = DemonstrationReportStream(context.printerType());
  const PrintOptionChoices options = context.printOptions();
  context.reportState.linesPerPage =
      LinesPerPage(context.printerType(), options.paperSize, options.headingMethod);

  console.UseNormalColours();
  console.Clear();
  DrawReportMenuHeading(context);

  // The demonstration's results are read at every start, so that they always match its pool.
  if (handOff.demoMode) handOff.resultsLoaded = false;
  if (!handOff.resultsLoaded) {
    const ResultsFileOutcome outcome = LoadResultsFileOfPool(context);
    if (outcome == ResultsFileOutcome::MISSING) MissingResultsScreen(context);
    if (outcome == ResultsFileOutcome::OF_ANOTHER_WEEK) ResultsOfAnotherWeekScreen(context);
  }
  context.reportState.reportDateText = ReportDateText(context.data.weekResults, context.pool());
  RunReportMenu(context);
}

}  // namespace talvora
