// Printing pick sheets and game result sheets: the range screen, the test lines and the sheets.
#include "players/pick_sheets.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "console/screen_helpers.h"
#include "player_lookup/player_name_lookup.h"
#include "players/pick_sheet_layouts.h"
#include "report/report_framework.h"
#include "shared/printer_settings.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr int VALUE_COLUMN = 25;
constexpr int LABEL_COLUMN = 29;
constexpr int GENERIC_ROW = 4;
constexpr int SHEETS_PER_WEEK_ROW = 7;
constexpr int FROM_PLAYER_ROW = 10;
constexpr int TO_PLAYER_ROW = 12;
constexpr int FROM_WEEK_ROW = 15;
constexpr int TO_WEEK_ROW = 17;
constexpr int TEST_LINE_ROW = 20;
constexpr int TEST_LINE_NOTE_ROW = 21;
// The rows under the test line question are blanked up to column 79.
constexpr int BLANKED_ROW_WIDTH = 79;
constexpr int TEST_LINE_WIDTH = 79;
constexpr int CUTTING_LINE_WIDTH = 80;
constexpr int MOST_SHEETS_PER_WEEK = 99;
constexpr int ANOTHER_LINE_ANSWER_COLUMN = 53;
constexpr char ANOTHER_LINE_QUESTION[] = " PRINT ANOTHER LINE FOR ALIGNMENT   (Y/N) ";

enum class SheetField {
  GENERIC_SHEETS,
  SHEETS_PER_WEEK,
  FROM_PLAYER,
  TO_PLAYER,
  FROM_WEEK,
  TO_WEEK
};

// CANCELLED means Esc at the question: no output is opened. NONE goes straight to the sheets.
enum class TestLines { NONE, PRINT, CANCELLED };

// The handler of the printing code looks after the printer only; the program's own handler is
// back as soon as the sheets are done, however the printing ends.
class PrintingErrorHandler {
 public:
  explicit PrintingErrorHandler(ErrorHandler& errors) : errors_(errors) {
    errors_.SetVariant(ErrorHandlerVariant::SIBLING_PRINTING);
  }
  // A copy would switch the handler back when it is destroyed, while the printing is still going
  // on.
  PrintingErrorHandler(const PrintingErrorHandler&) = delete;
  PrintingErrorHandler& operator=(const PrintingErrorHandler&) = delete;
  // Sets the main handler by name and does not remember what was active before, so this class fits
  // only where SIBLING_MAIN is the handler to return to. It runs during an exception as well.
  ~PrintingErrorHandler() { errors_.SetVariant(ErrorHandlerVariant::SIBLING_MAIN); }

 private:
  ErrorHandler& errors_;
};

bool IsPlayerField(SheetField field) {
  return field == SheetField::FROM_PLAYER || field == SheetField::TO_PLAYER;
}

bool IsFullPage(PickSheetChoice choice) {
  return choice == PickSheetChoice::FULL_PAGE_WITH_STUB ||
         choice == PickSheetChoice::FULL_PAGE_WITHOUT_STUB;
}

// A number as the field shows it: its digits, and a blank after a single digit so that both
// cells of the field are highlighted.
std::string FieldText(int value) {
  // 7 gives "7 " and 12 gives "12".
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text += ' ';
  return text;
}

class PickSheetRun {
 public:
  PickSheetRun(TvdContext& context, PickSheetChoice choice, const PlayerNameLookupOperation& lookup)
      : context_(context),
        console_(context.console),
        editor_(context.editor),
        choice_(choice),
        lookup_(lookup),
        lastWeek_(WeeksInScheduleInTable(context.pool())) {
    const bool demonstration = context.handOff().demoMode;
    toPlayer_ = demonstration ? 2 : LAST_PLAYER;
    fromWeek_ = demonstration
                    ? 1
                    : std::clamp(context.Parameter(parameter::currentWeek), 0, LAST_SCHEDULE_WEEK);
    toWeek_ = demonstration ? 2 : lastWeek_;
  }

  void Run() {
    DrawScreen();
    SheetField field = FirstField();
    for (;;) {
      Edit(field);
      const ExitKey key = editor_.exitKey;
      // Esc leaves before Accept, so the text typed last is not checked or stored.
      if (key == ExitKey::KEY_ESC) return;
      if (key == ExitKey::KEY_F9 && IsPlayerField(field)) {
        // The lookup may draw over the screen, so the whole screen is drawn again. What was typed
        // in the field is not stored; editing starts again from the stored number.
        if (lookup_) lookup_(context_);
        DrawScreen();
        continue;
      }
      if (!Accept(field)) {
        SoundAlert(console_);
        // The refused text goes to the next Edit of the same field, while the stored number stays
        // as it was.
        rejectedText_ = editor_.value;
        continue;
      }
      if (key == ExitKey::KEY_F10) {
        // Only the current field has just been checked; the others print with their stored values.
        Print();
        field = FirstField();
        continue;
      }
      // Enter and Down both move forward; only Up moves back.
      field = key == ExitKey::KEY_UP ? Previous(field) : Next(field);
    }
  }

 private:
  bool resultSheets() const { return choice_ == PickSheetChoice::GAME_RESULT_SHEETS; }
  bool generic() const { return genericSheets_ == "Y"; }

  SheetField FirstField() const {
    return resultSheets() ? SheetField::FROM_WEEK : SheetField::GENERIC_SHEETS;
  }

  void PrintHighlighted(int row, int column, const std::string& text) {
    console_.UseHighlightColours();
    console_.Print(row, column, text);
    console_.UseNormalColours();
  }

  void ShowLine(int row, const std::string& value, const char* label) {
    // A number fills columns 25 and 26, which leaves two blanks before the label at column 29.
    PrintHighlighted(row, VALUE_COLUMN, value);
    console_.Print(row, LABEL_COLUMN, label);
  }

  void DrawScreen() {
    StartEntryScreen(context_,
                     resultSheets() ? " PRINT GAME RESULT SHEETS " : " PRINT PLAYER PICK SHEETS ");
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    PrintExitLegend(console_);
    if (!resultSheets()) {
      console_.Print(GENERIC_ROW, 19, "(Y/N) ");
      ShowLine(GENERIC_ROW, genericSheets_, "Generic Pick Sheets");
      console_.Print(GENERIC_ROW + 1, 30, "(Don't Print for Specific Player #'s)");
      ShowLine(SHEETS_PER_WEEK_ROW, FieldText(sheetsPerWeek_), "# of Pick Sheets Per Week");
      ShowLine(FROM_PLAYER_ROW, FieldText(fromPlayer_),
               "Enter From Player #  (Press F9 to Lookup Player #)");
      ShowLine(TO_PLAYER_ROW, FieldText(toPlayer_),
               "Enter To Player #    (Press F9 to Lookup Player #)");
    }
    ShowLine(FROM_WEEK_ROW, FieldText(fromWeek_), "Enter From Week #");
    ShowLine(TO_WEEK_ROW, FieldText(toWeek_), "Enter To Week #");
  }

  static int RowOf(SheetField field) {
    switch (field) {
      case SheetField::GENERIC_SHEETS:
        return GENERIC_ROW;
      case SheetField::SHEETS_PER_WEEK:
        return SHEETS_PER_WEEK_ROW;
      case SheetField::FROM_PLAYER:
        return FROM_PLAYER_ROW;
      case SheetField::TO_PLAYER:
        return TO_PLAYER_ROW;
      case SheetField::FROM_WEEK:
        return FROM_WEEK_ROW;
      case SheetField::TO_WEEK:
        break;
    }
    return TO_WEEK_ROW;
  }

  // Gives the stored number itself, so that Accept can write through it. GENERIC_SHEETS has no
  // number and would yield toWeek_; Edit and Accept deal with that field before they call this.
  int& NumberOf(SheetField field) {
    switch (field) {
      case SheetField::SHEETS_PER_WEEK:
        return sheetsPerWeek_;
      case SheetField::FROM_PLAYER:
        return fromPlayer_;
      case SheetField::TO_PLAYER:
        return toPlayer_;
      case SheetField::FROM_WEEK:
        return fromWeek_;
      case SheetField::GENERIC_SHEETS:
      case SheetField::TO_WEEK:
        break;
    }
    return toWeek_;
  }

  void Edit(SheetField field) {
    const bool generic = field == SheetField::GENERIC_SHEETS;
    const FieldPlace place{RowOf(field), VALUE_COLUMN,
                           generic ? FieldKind::FIELD_YES_NO : FieldKind::FIELD_DIGITS,
                           generic ? 1 : 2};
    // A refused number is offered again as it was typed.
    const std::string value =
        rejectedText_.value_or(generic ? genericSheets_ : std::to_string(NumberOf(field)));
    rejectedText_.reset();
    ExitKeySet keys{ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP, ExitKey::KEY_F10,
                    ExitKey::KEY_ESC};
    if (IsPlayerField(field)) keys.Enable(ExitKey::KEY_F9);
    EditFieldAt(editor_, console_, place, value, keys, {.highlight = FieldHighlight::KEPT});
  }

  struct Range {
    int lowest;
    int highest;
  };

  // The lower limit of a "to" field is the stored "from" value. With from player 5, a to player of
  // 3 falls outside {5, LAST_PLAYER} and is refused.
  Range AllowedRange(SheetField field) const {
    switch (field) {
      case SheetField::SHEETS_PER_WEEK:
        return {1, MOST_SHEETS_PER_WEEK};
      case SheetField::FROM_PLAYER:
        return {1, LAST_PLAYER};
      case SheetField::TO_PLAYER:
        return {fromPlayer_, LAST_PLAYER};
      case SheetField::FROM_WEEK:
        return {1, lastWeek_};
      case SheetField::GENERIC_SHEETS:
      case SheetField::TO_WEEK:
        break;
    }
    return {fromWeek_, lastWeek_};
  }

  // Stores the edited value when it is allowed.
  bool Accept(SheetField field) {
    if (field == SheetField::GENERIC_SHEETS) {
      // An answer emptied with Ctrl+End keeps the one before.
      if (!editor_.value.empty()) genericSheets_ = editor_.value;
      return true;
    }
    const double number = RoundToWhole(DecimalValue(editor_.value));
    const Range range = AllowedRange(field);
    // The comparison is made on the double, before the conversion to int, so only a number within
    // the range is converted.
    if (number < range.lowest || number > range.highest) return false;
    NumberOf(field) = static_cast<int>(number);
    return true;
  }

  // Goes round in a circle. Generic sheets skip both player fields, from the copies to the weeks;
  // result sheets alternate between the two week fields.
  SheetField Next(SheetField field) const {
    switch (field) {
      case SheetField::GENERIC_SHEETS:
        return SheetField::SHEETS_PER_WEEK;
      case SheetField::SHEETS_PER_WEEK:
        return generic() ? SheetField::FROM_WEEK : SheetField::FROM_PLAYER;
      case SheetField::FROM_PLAYER:
        return SheetField::TO_PLAYER;
      case SheetField::TO_PLAYER:
        return SheetField::FROM_WEEK;
      case SheetField::FROM_WEEK:
        return SheetField::TO_WEEK;
      case SheetField::TO_WEEK:
        break;
    }
    return resultSheets() ? SheetField::FROM_WEEK : SheetField::GENERIC_SHEETS;
  }

  // The reverse of Next, with the same fields skipped. A change to one path must be made in both,
  // or Up and Down would visit different fields.
  SheetField Previous(SheetField field) const {
    switch (field) {
      case SheetField::GENERIC_SHEETS:
        return SheetField::TO_WEEK;
      case SheetField::SHEETS_PER_WEEK:
        return SheetField::GENERIC_SHEETS;
      case SheetField::FROM_PLAYER:
        return SheetField::SHEETS_PER_WEEK;
      case SheetField::TO_PLAYER:
        return SheetField::FROM_PLAYER;
      case SheetField::FROM_WEEK:
        if (resultSheets()) return SheetField::TO_WEEK;
        return generic() ? SheetField::SHEETS_PER_WEEK : SheetField::TO_PLAYER;
      case SheetField::TO_WEEK:
        break;
    }
    return SheetField::FROM_WEEK;
  }

  void BlankTestLineRows() {
    console_.UseNormalColours();
    console_.Print(TEST_LINE_ROW, 1, std::string(BLANKED_ROW_WIDTH, ' '));
    console_.Print(TEST_LINE_NOTE_ROW, 1, std::string(BLANKED_ROW_WIDTH, ' '));
  }

  // A one-letter Y/N answer with autoExit, as typed: an answer emptied with Ctrl+End is neither
  // "Y" nor "N".
  std::optional<std::string> AskYesNo(int row, int column) {
    const ExitKey key =
        EditFieldAt(editor_, console_, {row, column, FieldKind::FIELD_YES_NO, 1}, "Y",
                    {ExitKey::KEY_ENTER, ExitKey::KEY_ESC}, {.end = FieldEnd::WHEN_FULL});
    if (key == ExitKey::KEY_ESC) return std::nullopt;
    return editor_.value;
  }

  TestLines AskForTestLines() {
    // The laser printer takes single sheets, which need no alignment.
    if (context_.Parameter(parameter::printerType) == PRINTER_LASERJET) return TestLines::NONE;
    console_.UseNormalColours();
    console_.Print(TEST_LINE_ROW, 19, "(Y/N)    Print TEST LINE for Paper alignment");
    console_.Print(TEST_LINE_NOTE_ROW, 30, "(Recommended ONLY for Continuous Form Printers)");
    ClearBottomLine(console_);
    PrintExitLegend(console_);
    const std::optional<std::string> answer = AskYesNo(TEST_LINE_ROW, VALUE_COLUMN);
    BlankTestLineRows();
    if (!answer) return TestLines::CANCELLED;
    return *answer == "N" ? TestLines::NONE : TestLines::PRINT;
  }

  // Prints test lines until the operator has the paper in place; false when he gave up with Esc
  // (or the output cannot be written), and no sheet is to be printed.
  bool PrintTestLines(ReportRun& run) {
    console_.UseNormalColours();
    console_.Print(TEST_LINE_ROW, 1, std::string(30, '_') + "  < Represents Perforation in paper");
    console_.Print(TEST_LINE_NOTE_ROW, 1,
                   std::string(30, 'X') + "  < Position TEST LINE Just Below Perforation");
    for (;;) {
      run.writer().Print(std::string(TEST_LINE_WIDTH, 'X'));
      run.writer().EndLine();
      run.writer().PrintControl(run.codes().pageEndCodes);
      if (run.cancelled()) {
        BlankTestLineRows();
        return false;
      }
      ClearBottomLine(console_);
      PrintCentred(console_, BOTTOM_LINE_ROW, ANOTHER_LINE_QUESTION);
      PrintExitLegend(console_);
      const std::optional<std::string> answer =
          AskYesNo(BOTTOM_LINE_ROW, ANOTHER_LINE_ANSWER_COLUMN);
      if (!answer) {
        ClearBottomLine(console_);
        BlankTestLineRows();
        return false;
      }
      if (*answer != "Y") {
        BlankTestLineRows();
        return true;
      }
    }
  }

  // The players whose sheets are printed, in number order; one pass without a player for
  // generic sheets and result sheets.
  std::vector<std::optional<int>> Passes() const {
    if (generic() || resultSheets()) return {std::nullopt};
    std::vector<std::optional<int>> players;
    const int last = std::min(toPlayer_, LAST_PLAYER);
    for (int player = std::max(fromPlayer_, 1); player <= last; ++player) {
      if (context_.data.pool.Players[static_cast<std::size_t>(player)].InUse())
        players.push_back(player);
    }
    return players;
  }

  // Two half-page sheets share a page, with a cutting line between them; a full-page sheet ends
  // its page. Stops after the sheet at which Esc was pressed; the page a sheet stands on is ended
  // in every case, but never twice, so no empty page comes out.
  void PrintSheets(ReportRun& run) {
    ReportWriter& writer = run.writer();
    const std::string& pageEnd = run.codes().pageEndCodes;
    const int copies = resultSheets() ? 1 : sheetsPerWeek_;
    // Weeks outside the schedule have no sheet.
    const int firstWeek = std::max(fromWeek_, 1);
    const int lastWeek = std::min(toWeek_, lastWeek_);
    int sheetsOnPage = 0;
    // Each week's sheet is worked out once for all the players.
    std::vector<WeekSheets> weeks;
    for (int week = firstWeek; week <= lastWeek; ++week)
      weeks.emplace_back(context_.pool(), choice_, week);
    const auto printAll = [&] {
      for (const std::optional<int>& player : Passes()) {
        for (int week = firstWeek; week <= lastWeek; ++week) {
          for (int copy = 1; copy <= copies; ++copy) {
            weeks[static_cast<std::size_t>(week - firstWeek)].Write(writer, player);
            if (++sheetsOnPage == 2 || IsFullPage(choice_)) {
              sheetsOnPage = 0;
              writer.PrintControl(pageEnd);
            } else {
              writer.Print(std::string(CUTTING_LINE_WIDTH, '_'));
              writer.EndLine();
            }
            if (run.PollForCancel()) return;
          }
        }
      }
    };
    printAll();
    if (sheetsOnPage == 1) writer.PrintControl(pageEnd);
  }

  void Print() {
    // The questions overwrite the key line, so it is saved before the first of them and put back
    // whether or not anything was printed. Run does not redraw the screen after printing.
    SaveBottomLine(console_, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
    const TestLines testLines = AskForTestLines();
    if (testLines != TestLines::CANCELLED) PrintOutput(testLines);
    RestoreBottomLine(console_, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  }

  void PrintOutput(TestLines testLines) {
    // Declared before the ReportRun, so it is destroyed after it and the printing handler is still
    // active while the run is cleaned up.
    const PrintingErrorHandler printingHandler(context_.errors);
    // Cleared for each printing, since F10 can print several times during one visit to the screen.
    context_.reports.printCancelled = false;
    ReportRun run(context_, context_.reports);
    run.OpenOutput(PickSheetFileName(choice_));
    if (!run.cancelled()) {
      run.ShowPrinterNeedsAttention();
      run.WriteResetCodes();
      // The sheets are made for letter paper whatever the print options say.
      run.writer().PrintControl(run.codes().letterPageCodes);
      run.writer().PrintControl(run.codes().letterSpacingCodes);
      ClearBottomLine(console_);
      // Without test lines the right side is not evaluated. With them, the sheets follow only if
      // PrintTestLines returns true.
      if (testLines != TestLines::PRINT || PrintTestLines(run)) {
        run.ShowCancelMessage();
        PrintSheets(run);
      }
    }
    // Reached also when the output was cancelled at opening or the test lines were given up.
    run.Close(ReportEnding::REPORT_END_ONLY);
  }

  TvdContext& context_;
  Console& console_;
  FieldEditor& editor_;
  const PickSheetChoice choice_;
  const PlayerNameLookupOperation& lookup_;
  // The last week of the schedule, as far as the table holds weeks.
  const int lastWeek_;

  // Holds "Y" or "N"; Accept never stores an empty answer here.
  std::string genericSheets_ = "N";
  int sheetsPerWeek_ = 1;
  int fromPlayer_ = 1;
  int toPlayer_ = LAST_PLAYER;
  int fromWeek_ = 1;
  int toWeek_ = 1;
  // Set only between a refusal and the next Edit.
  std::optional<std::string> rejectedText_;
};

}  // namespace

std::string PickSheetFileName(PickSheetChoice choice) {
  // Built from the menu number of the choice: half page with stub gives PKSHT1.RPT, the result
  // sheets give PKSHT5.RPT.
  return "PKSHT" + std::to_string(static_cast<int>(choice)) + ".RPT";
}

void RunPickSheets(TvdContext& context, PickSheetChoice choice,
                   const PlayerNameLookupOperation& lookup) {
  PickSheetRun(context, choice, lookup).Run();
}

// F9 in a player field opens the player name lookup.
void PrintPickSheets(TvdContext& context, PickSheetChoice choice) {
  // Any function object made from PlayerNameLookup for this call lasts until RunPickSheets
  // returns, which is as long as the run refers to it.
  RunPickSheets(context, choice, PlayerNameLookup);
}

}  // namespace talvora
