// The missing-results screen: one message under the menu heading, every key but Esc ignored.
#include "results/missing_results_screen.h"

#include "console/screen_helpers.h"
#include "results/tvc_context.h"

namespace talvora {
namespace {

void DrawMissingResults(Console& console) {
  console.UseHighlightColours();
  PrintCentred(console, 23, " There isn't any Results to Load & Print ");
  console.UseNormalColours();
  PrintExitLegend(console);
}

void WaitForEsc(TvcContext& context) {
  FieldEditor& editor = context.editor;
  editor.kind = FieldKind::FIELD_KEY_WAIT;
  ResetFieldKeys(editor);
  editor.enabledKeys.Enable(ExitKey::KEY_ESC);
  EditField(editor, context.console);
}

}  // namespace

void MissingResultsScreen(TvcContext& context) {
  for (;;) {
    DrawMissingResults(context.console);
    WaitForEsc(context);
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

}  // namespace talvora
