// The player labels ("PLYRLBS.RPT"): their two questions below the menu and the labels.
#include "players/player_labels_report.h"

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_helpers.h"
#include "players/player_list_report.h"
#include "report/report_framework.h"
#include "shared/number_text.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr char LABELS_FILE_NAME[] = "PLYRLBS.RPT";

constexpr int LINES_ROW = 23;
constexpr int LINES_COLUMN = 22;
constexpr int LINES_FIELD_LENGTH = 2;
constexpr int FEWEST_LINES_PER_LABEL = 4;
constexpr int MOST_LINES_PER_LABEL = 14;
// Every label has the name line and three address lines, whatever they hold.
constexpr int LABEL_TEXT_LINES = 4;

constexpr int LABEL_COLUMN = 2;
constexpr int COUNT_COLUMN = 7;

bool IsLinesPerLabel(double lines) {
  return lines >= FEWEST_LINES_PER_LABEL && lines <= MOST_LINES_PER_LABEL;
}

// The stored lines per label as the field shows them. A value that never was set is 0; one that
// two digits cannot show (damaged) starts the field empty.
std::string LinesPerLabelDigits(std::int32_t lines) {
  if (lines < 0 || lines > 99) return {};
  return std::to_string(lines);
}

void ShowLinesPerLabel(TvdContext& context) {
  Console& console = context.console;
  console.UseHighlightColours();
  console.Print(LINES_ROW, LINES_COLUMN,
                FitToWidth(LinesPerLabelDigits(context.Parameter(parameter::linesPerLabel)),
                           LINES_FIELD_LENGTH));
  console.UseNormalColours();
  console.Print(LINES_ROW, 26, "ENTER # of lines per Label (4-14)");
}

ExitKey EditLinesField(TvdContext& context) {
  return EditFieldAt(context.editor, context.console,
                     {LINES_ROW, LINES_COLUMN, FieldKind::FIELD_DIGITS, LINES_FIELD_LENGTH},
                     LinesPerLabelDigits(context.Parameter(parameter::linesPerLabel)),
                     {ExitKey::KEY_ENTER, ExitKey::KEY_UP, ExitKey::KEY_F10, ExitKey::KEY_ESC},
                     {.highlight = FieldHighlight::KEPT});
}

enum class LabelsAnswer { PRINT, ESCAPED };
enum class LabelsField { SEQUENCE, LINES_PER_LABEL };

// The two fields take turns until F10 prints or Esc leaves.
LabelsAnswer AskLabelQuestions(TvdContext& context) {
  FieldEditor& editor = context.editor;
  LabelsField field = LabelsField::SEQUENCE;
  for (;;) {
    if (field == LabelsField::SEQUENCE) {
      if (AskSequence(context, SequenceQuestion::LABELS) == SequenceAnswer::ESCAPED)
        return LabelsAnswer::ESCAPED;
      // F10 prints at once only with a pitch already set; a pool that never printed labels is
      // asked.
      if (editor.exitKey == ExitKey::KEY_F10 &&
          IsLinesPerLabel(context.Parameter(parameter::linesPerLabel))) {
        return LabelsAnswer::PRINT;
      }
      field = LabelsField::LINES_PER_LABEL;
      continue;
    }
    if (EditLinesField(context) == ExitKey::KEY_ESC) return LabelsAnswer::ESCAPED;
    const double lines = RoundToWhole(DecimalValue(editor.value));
    if (!IsLinesPerLabel(lines)) {
      SoundAlert(context.console);
      continue;
    }
    context.pool().PoolParameters[parameter::linesPerLabel] = static_cast<std::int32_t>(lines);
    if (editor.exitKey == ExitKey::KEY_F10) return LabelsAnswer::PRINT;
    field = LabelsField::SEQUENCE;
  }
}

void PrintBlankLines(ReportWriter& writer, int count) {
  for (int line = 0; line < count; ++line) writer.EndLine();
}

// The name with the player's number and department, then the three address lines as stored.
void PrintLabelText(ReportWriter& writer, const PlayerRecord& player, int number) {
  writer.PrintAt(LABEL_COLUMN, ListedName(player) + " #" + PrintedNumber(number) +
                                   FitToWidth(player.deptCode, PlayerRecord::DEPT_CODE_WIDTH));
  writer.EndLine();
  for (const std::string* address :
       {&player.addressLine1, &player.addressLine2, &player.addressLine3}) {
    writer.PrintAt(LABEL_COLUMN, FitToWidth(*address, PlayerRecord::ADDRESS_LINE_WIDTH));
    writer.EndLine();
  }
}

// The labels run on from one to the next, so no page ends within them or after them. The first
// blank line above a label ends the line of the reset string, so every label, the first included,
// has the same lines above its text.
void WriteLabels(TvdContext& context) {
  const auto sequence = static_cast<PlayerSequence>(context.Parameter(parameter::labelSequence));
  const std::vector<int> players = PlayersInSequence(context.pool(), sequence);
  const LabelSpacing spacing = LabelSpacingOf(context.Parameter(parameter::linesPerLabel));
  context.reports.printCancelled = false;
  ReportRun run(context, context.reports);
  OpenPlayerReport(run, LABELS_FILE_NAME);
  ReportWriter& writer = run.writer();
  for (int number : players) {
    PrintBlankLines(writer, spacing.blankLinesAbove);
    PrintLabelText(writer, context.pool().Players[static_cast<std::size_t>(number)], number);
    PrintBlankLines(writer, spacing.blankLinesBelow);
    if (run.PollForCancel()) break;
  }
  if (!run.cancelled()) {
    PrintBlankLines(writer, spacing.blankLinesAbove);
    writer.PrintAt(COUNT_COLUMN, "PLAYER COUNT");
    writer.PrintListNumber(static_cast<std::int64_t>(players.size()));
    writer.EndLine();
  }
  PrintBlankLines(writer, spacing.blankLinesAbove);
  run.Close(ReportEnding::REPORT_END_ONLY);
}

}  // namespace

LabelSpacing LabelSpacingOf(int linesPerLabel) {
  const int blankLines = linesPerLabel > LABEL_TEXT_LINES ? linesPerLabel - LABEL_TEXT_LINES : 0;
  return LabelSpacing{blankLines / 2, blankLines - blankLines / 2};
}

void PrintPlayerLabels(TvdContext& context) {
  ShowLinesPerLabel(context);
  ShowSequenceChoices(context, "LABEL SEQUENCE:");
  if (AskLabelQuestions(context) == LabelsAnswer::PRINT) WriteLabels(context);
  EndQuestionsBelowMenu(context);
}

}  // namespace talvora
