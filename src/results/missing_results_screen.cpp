// The missing-results screen: one message under the menu heading, every key but Esc ignored.
#include "results/missing_results_screen.h"

#include <string>

#include "console/screen_helpers.h"
#include "results/tvc_context.h"
#include "shared/results_week.h"

namespace talvora {
namespace {

constexpr int FIRST_LINE_ROW = 22;
constexpr int LAST_LINE_ROW = 23;

void DrawNothingToPrint(Console& console, const std::string& reason) {
  console.UseHighlightColours();
  if (!reason.empty()) PrintCentred(console, FIRST_LINE_ROW, " " + reason + " ");
  PrintCentred(console, LAST_LINE_ROW, " There isn't any Results to Load & Print ");
  console.UseNormalColours();
  PrintExitLegend(console);
}

[[noreturn]] void NothingToPrintScreen(TvcContext& context, const std::string& reason) {
  for (;;) {
    DrawNothingToPrint(context.console, reason);
    WaitForExitKey(context.editor, context.console, {ExitKey::KEY_ESC});
    try {
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // TVR could not be started; its message has been shown over this screen.
      context.console.UseNormalColours();
      context.console.Clear();
      DrawReportMenuHeading(context);
    }
  }
}

}  // namespace

void MissingResultsScreen(TvcContext& context) { NothingToPrintScreen(context, ""); }

void ResultsOfAnotherWeekScreen(TvcContext& context) {
  NothingToPrintScreen(context, ResultsOfAnotherWeekText(context.errors.workFileName,
                                                         context.data.weekResults, context.pool()));
}

}  // namespace talvora
