// The results program's load of the results file, with the loading message on row 25.
#include "results/week_results_loader.h"

#include <chrono>

#include "console/screen_helpers.h"

namespace talvora {
namespace {

constexpr std::chrono::milliseconds LOADING_MESSAGE_TIME{250};
constexpr char LOADING_MESSAGE[] = "LOADING RESULTS.........";
constexpr int LOADING_MESSAGE_COLUMN = 2;

}  // namespace

WeekResultsOutcome LoadWeekResultsWithMessage(ProgramContext& context, std::string_view bytes) {
  Console& console = context.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.Print(BOTTOM_LINE_ROW, LOADING_MESSAGE_COLUMN, LOADING_MESSAGE);
  console.Pause(LOADING_MESSAGE_TIME);
  const WeekResultsOutcome outcome = LoadWeekResults(bytes, context.data.weekResults);
  if (outcome == WeekResultsOutcome::OK) ClearBottomLine(console);
  return outcome;
}

}  // namespace talvora
