// The report stream toggle screen: one mark field per report line, a blank typed toggles it.
#include "results/report_stream_screen.h"

#include <string>

#include "console/screen_helpers.h"
#include "results/report_stream.h"
#include "results/tvc_context.h"

namespace talvora {
namespace {

constexpr int MARK_COLUMN = 15;

std::string MarkOf(TvcContext& context, ReportId report) {
  return InReportStream(context.reportStream(), report) ? std::string(1, STREAM_MARK_IN) : " ";
}

void ShowLegend(Console& console) {
  ClearBottomLine(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, " Press Space Bar to Toggle ON/OFF ");
  console.UseNormalColours();
  console.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
}

// Up leaves the first line only upwards, Enter and Down leave the last report line only
// downwards: the marks do not wrap round, and the stream line is never edited.
ExitKey EditMarkField(TvcContext& context, int line) {
  const int lastReportLine = context.menu.menuLineCount - 1;
  ExitKeySet keys{ExitKey::KEY_F10};
  if (line > 1) keys.Enable(ExitKey::KEY_UP);
  if (line < lastReportLine) {
    keys.Enable(ExitKey::KEY_ENTER);
    keys.Enable(ExitKey::KEY_DOWN);
  }
  return EditFieldAt(context.editor, context.console,
                     {ReportMenu::RowOfLine(line), MARK_COLUMN, FieldKind::FIELD_TEXT, 1},
                     MarkOf(context, context.menu.menuReportId[line]), keys,
                     {.end = FieldEnd::WHEN_FULL});
}

}  // namespace

void ReportStreamScreen(TvcContext& context) {
  Console& console = context.console;
  FieldEditor& editor = context.editor;
  ShowLegend(console);
  int line = 1;
  for (;;) {
    const ReportId report = context.menu.menuReportId[line];
    const ExitKey key = EditMarkField(context, line);
    // A typed character ends the field at once; only a blank (the Space bar) changes the mark.
    if (key == ExitKey::KEY_NONE && editor.value.empty()) {
      ToggleStreamMark(context.reportStream(), report);
    }
    // The mark shown is always the stream's own, whatever was left in the field.
    console.UseNormalColours();
    console.Print(ReportMenu::RowOfLine(line), MARK_COLUMN, MarkOf(context, report));
    if (key == ExitKey::KEY_F10) break;
    if (key == ExitKey::KEY_UP) --line;
    if (key == ExitKey::KEY_ENTER || key == ExitKey::KEY_DOWN) ++line;
  }
  ClearBottomLine(console);
}

}  // namespace talvora
