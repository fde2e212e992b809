// The report menu: its lines for the week's reports, its key line, and the loop of choices.
#include "results/report_menu.h"

#include <string>
#include <string_view>

#include "console/screen_helpers.h"
#include "results/individual_options_screen.h"
#include "results/report_runner.h"
#include "results/report_stream.h"
#include "results/report_stream_screen.h"
#include "results/tvc_context.h"
#include "shared/number_text.h"
#include "shared/printer_settings.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Builds the menu from the week's results, draws it, and turns each choice into a run of reports.
// The shared state is context.menu: DrawReportMenu rebuilds it, and the line drawing, the option
// field and the lookup of the chosen report all read it, so the menu must be drawn before a choice
// is read. RunReportMenu then repeats ReadAndRunOneChoice, which draws the key line afresh, waits
// for a valid line number or a function key, and returns after acting on it. A ReturnToMenu thrown
// on the way ends only that pass.
constexpr int MARK_COLUMN = 14;
constexpr int LINE_NUMBER_COLUMN = 20;
constexpr int OPTION_COLUMN = 13;
// Up to nine lines one digit chooses; with more the field takes two and Enter.
constexpr int MOST_LINES_FOR_ONE_DIGIT = 9;

std::string_view MenuTextOf(ReportId report, const WeekResults& results) {
  switch (report) {
    case ReportId::REPORT_MATRIX_EPSON_HP:
      return " - Result Matrix (Printers EPSON & HP SII ONLY)";
    case ReportId::REPORT_MATRIX_ALL:
      return " - Result Matrix (Printers EPSON & HP SII & OTHERS)";
    case ReportId::REPORT_RECAP:
      return " - Results Recap";
    case ReportId::REPORT_REGULAR:
      return " - Regular Game Results";
    case ReportId::REPORT_RIGHT_OPTION:
      return " - Games Right Option Results";
    case ReportId::REPORT_MONDAY_TIE:
      // The title follows the settings copied into the results, so it names the option as it was
      // played in the processed week.
      return results.parameterCopy[parameter::optionIsMondayNight] != 0
                 ? " - Monday Night Option Results"
                 : " - Tie Breaker Option Results";
    case ReportId::REPORT_YTD:
      return " - YTD Standings";
    case ReportId::REPORT_MONETARY:
      return " - Monetary Distribution Recap";
    case ReportId::REPORT_INPUT_CONTROL:
      return " - Next Week's Input Control Document";
    case ReportId::REPORT_INDIVIDUAL:
      return " - Individual Player Results";
    case ReportId::REPORT_STREAM:
      return " - Print Report Stream";
  }
  // Reached only by a value that none of the cases covers; its line would show a number without a
  // text.
  return "";
}

// The mark's brackets start at column 14, which puts the mark itself at column 15, where the
// report stream screen edits it. The two columns have to move together.
void DrawReportLine(TvcContext& context, int line) {
  const ReportId report = context.menu.menuReportId[line];
  const int row = ReportMenu::RowOfLine(line);
  const char mark = InReportStream(context.reportStream(), report) ? STREAM_MARK_IN : ' ';
  context.console.Print(row, MARK_COLUMN, std::string{'(', mark, ')'});
  context.console.Print(
      row, LINE_NUMBER_COLUMN,
      TwoCharacterNumber(line) + std::string(MenuTextOf(report, context.data.weekResults)));
}

// The stream line sits one empty row below the reports, and the option prompt one below it.
void DrawStreamLineAndOption(TvcContext& context) {
  const int streamLine = context.menu.menuLineCount;
  const int streamRow = ReportMenu::RowOfLine(streamLine) + 1;
  context.console.Print(
      streamRow, LINE_NUMBER_COLUMN,
      TwoCharacterNumber(streamLine) +
          std::string(MenuTextOf(ReportId::REPORT_STREAM, context.data.weekResults)));
  context.console.Print(context.menu.optionRow, OPTION_COLUMN, "Option");
}

// With up to nine lines the field is the single column 21, under the units digit of the line
// numbers, and a typed digit ends it at once. With ten or eleven lines it starts at column 20 and
// waits for a key, because a first "1" could still become 10 or 11.
ExitKey EditOptionField(TvcContext& context) {
  const bool oneDigit = context.menu.menuLineCount <= MOST_LINES_FOR_ONE_DIGIT;
  const FieldPlace place{context.menu.optionRow,
                         oneDigit ? LINE_NUMBER_COLUMN + 1 : LINE_NUMBER_COLUMN,
                         FieldKind::FIELD_DIGITS, oneDigit ? 1 : 2};
  return EditFieldAt(context.editor, context.console, place, "",
                     {ExitKey::KEY_ENTER, ExitKey::KEY_F7, ExitKey::KEY_F9, ExitKey::KEY_ESC},
                     {.end = oneDigit ? FieldEnd::WHEN_FULL : FieldEnd::ON_EXIT_KEY});
}

// The report options screen comes first for the individual results, also when they are part of
// the stream; the demonstration prints them for every player without asking.
bool AsksIndividualOptions(TvcContext& context, ReportId chosen) {
  if (context.handOff().demoMode) return false;
  if (chosen == ReportId::REPORT_INDIVIDUAL) return true;
  return chosen == ReportId::REPORT_STREAM &&
         StreamCharacterOf(context.reportStream(), ReportId::REPORT_INDIVIDUAL) == STREAM_MARK_IN;
}

// The new line count reaches every later report through its request. The menu is redrawn here,
// while its key line, which may show another paper size, follows at the start of the next pass.
void SetPrintOptionsOfMenu(TvcContext& context) {
  context.reportState.linesPerPage =
      SetPrintOptions(context.console, context.editor, context.printOptions(),
                      context.printerType(), PrintOptionsProgram::RESULTS_PROGRAM);
  DrawReportMenu(context);
}

// One pass of the menu loop: reads the option field until a choice is made, and acts on it.
void ReadAndRunOneChoice(TvcContext& context) {
  // RunChosenReports stops when this flag is set and a successful report does not clear it, so a
  // flag left from an earlier cancel would end the next stream after its first printed report.
  context.reportState.printCancelled = false;
  DrawReportMenuKeyLine(context);
  for (;;) {
    switch (EditOptionField(context)) {
      case ExitKey::KEY_ESC:
        // No break is needed: the call either hands over to TVR or comes back to RunReportMenu as
        // a ReturnToMenu.
        context.StartSuiteProgram("TVR");
      case ExitKey::KEY_F9:
        // The stream screen leaves the bottom line cleared; returning starts a new pass, which
        // draws the key line again.
        ReportStreamScreen(context);
        return;
      case ExitKey::KEY_F7:
        SetPrintOptionsOfMenu(context);
        return;
      default:
        break;
    }
    const int line = static_cast<int>(DecimalValue(context.editor.value));
    // A number outside the menu just reads the field again. The check also keeps the index into
    // menuReportId within the lines that were filled.
    if (line < 1 || line > context.menu.menuLineCount) continue;
    context.chosenOption = line;
    context.chosenReport = context.menu.menuReportId[line];
    // The options have to be settled before the run, since each request takes the player range and
    // the message from the context.
    if (AsksIndividualOptions(context, context.chosenReport)) IndividualOptionsScreen(context);
    RunChosenReports(context, context.chosenReport);
    return;
  }
}

}  // namespace

// The search starts at 1 because entry 0 belongs to no line, which leaves 0 free to mean "not
// found".
int ReportMenu::LineOf(ReportId report) const {
  for (int line = 1; line <= menuLineCount; ++line) {
    if (menuReportId[line] == report) return line;
  }
  return 0;
}

ReportMenu BuildReportMenu(const WeekResults& results) {
  ReportMenu menu;
  int line = 0;
  for (int number = FIRST_REPORT; number <= LAST_REPORT; ++number) {
    const ReportId report = ReportWithNumber(number);
    if (ReportOffered(results, report)) menu.menuReportId[++line] = report;
  }
  menu.menuReportId[++line] = ReportId::REPORT_STREAM;
  menu.menuLineCount = static_cast<std::int16_t>(line);
  menu.optionRow = ReportMenu::RowOfLine(line) + 3;
  return menu;
}

void DrawReportMenuHeading(TvcContext& context) {
  PrintMenuHeader(context.console, context.Parameter(parameter::poolNumber),
                  context.Parameter(parameter::currentWeek), "PRINT POOL RESULTS", 32);
}

void DrawReportMenu(TvcContext& context) {
  Console& console = context.console;
  // Has to come before the lines are drawn, as they take their reports and rows from it.
  context.menu = BuildReportMenu(context.data.weekResults);
  console.UseNormalColours();
  console.Clear();
  DrawReportMenuHeading(context);
  console.Print(3, 13, "REPORT");
  console.Print(3, 60, "RESULTS FOR WEEK" + PrintedNumber(context.data.weekResults.resultsWeek));
  console.Print(4, 13, "STREAM");
  // Stops one short of the last line, the stream, which has no mark and is drawn separately.
  for (int line = 1; line < context.menu.menuLineCount; ++line) DrawReportLine(context, line);
  DrawStreamLineAndOption(context);
}

void DrawReportMenuKeyLine(TvcContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  std::string printOptions = "F7=Set Print Options";
  // The paper size is shown for the LaserJet only. Even with "(LETTER)" the text ends at column
  // 29, short of the F9 text at 34.
  if (context.printerType() == PRINTER_LASERJET) {
    printOptions += context.printOptions().paperSize == 2 ? "(LEGAL)" : "(LETTER)";
  }
  console.Print(BOTTOM_LINE_ROW, 2, printOptions);
  console.Print(BOTTOM_LINE_ROW, 34, "F9=Change REPORT STREAM");
  PrintExitLegend(console);
}

void RunReportMenu(TvcContext& context) {
  // Needed before the first pass, which draws only the key line itself.
  DrawReportMenu(context);
  for (;;) {
    try {
      ReadAndRunOneChoice(context);
    } catch (const ReturnToMenu&) {
      // A report that could not be printed, or a TVR that could not be started, comes back here.
      context.streamRunning = false;
      DrawReportMenu(context);
    }
  }
}

}  // namespace talvora
