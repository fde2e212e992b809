// The pool setup screen: one ring of labelled fields, checked together on F10 and then stored.
#include "pool_setup/pool_setup_screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/pool_store.h"
#include "console/screen_helpers.h"
#include "ledger/pool_money.h"
#include "pool_setup/setup_screen_support.h"
#include "printer_setup/printer_setup_screen.h"
#include "shared/number_text.h"
#include "shared/pool_data_base.h"

namespace talvora {
namespace {

// The fields in the order Enter and Down walk through them; Up walks back, and both wrap.
enum class SetupField : int {
  // The position of a field here is its index in FIELD_LAYOUTS, FIELD_PARAMETERS and FieldTexts. A
  // field added or moved here has to be added or moved at the same place in both tables.
  POOL_TITLE,
  REGULAR_ENTRY_FEE,
  PROCESSING_EXPENSE_PERCENT,
  SECOND_PLACE_PERCENT,
  POINT_VALUES,
  YTD_STANDINGS,
  RIGHT_OPTION,
  RIGHT_OPTION_FEE,
  MONDAY_TIE_OPTION,
  MONDAY_OR_TIE,
  MONDAY_TIE_FEE,
  POT_OF_GOLD_DEDUCTION,
  POT_OF_GOLD_FIRST,
  POT_OF_GOLD_SECOND,
  POT_OF_GOLD_THIRD,
  SHORT_SHEET_LABELS,
  EARLY_NOTICE,
  FOREGROUND,
  BACKGROUND,
  WARNING_TONE,
  REPORTS_TO_FILE,
  SETTLE_NET,
  REPORT_PATH,
};

// Counted from the last field, here 22 + 1 = 23; a field added after REPORT_PATH has to take its
// place in this line.
constexpr int FIELD_COUNT = static_cast<int>(SetupField::REPORT_PATH) + 1;

constexpr int TITLE_ROW = 3;
constexpr int FIRST_COLUMN_ROW = 5;
constexpr int REPORT_PATH_ROW = 16;
constexpr int PRINTER_ROW = 18;
constexpr int LEFT_LABEL_COLUMN = 2;
constexpr int RIGHT_LABEL_COLUMN = 42;
constexpr int COLUMN_LABEL_WIDTH = 28;
constexpr int WIDE_LABEL_WIDTH = 14;
constexpr int POOL_TITLE_LENGTH = 45;
constexpr int REPORT_PATH_LENGTH = 60;
constexpr int MONEY_LENGTH = 7;
constexpr int PERCENT_LENGTH = 3;
constexpr int PRINTER_LEGEND_COLUMN = 33;

constexpr int LAST_FOREGROUND = 15;
constexpr int LAST_BACKGROUND = 7;
constexpr int FULL_PERCENT = 100;
// The tone a pool gets when it is switched on after having been off: that of the default pool.
constexpr std::int32_t STANDARD_TONE_FREQUENCY = 800;
constexpr std::int32_t STANDARD_TONE_DURATION = 4;

struct FieldLayout {
  std::string_view label;
  int row;
  int labelColumn;
  int labelWidth;
  FieldKind kind;
  // Also tells percentages from other numbers, see IsPercent.
  int length;
};

constexpr FieldLayout LeftField(std::string_view label, int offset, FieldKind kind, int length) {
  // Offsets count from row 5, so the last field of the left column, offset 9, stands in row 14,
  // and the right column's offset 10 in row 15, just above the report path.
  return {label, FIRST_COLUMN_ROW + offset, LEFT_LABEL_COLUMN, COLUMN_LABEL_WIDTH, kind, length};
}
constexpr FieldLayout RightField(std::string_view label, int offset, FieldKind kind, int length) {
  return {label, FIRST_COLUMN_ROW + offset, RIGHT_LABEL_COLUMN, COLUMN_LABEL_WIDTH, kind, length};
}

constexpr FieldKind MONEY = FieldKind::FIELD_UNSIGNED_DECIMAL;
constexpr FieldKind DIGITS = FieldKind::FIELD_DIGITS;
constexpr FieldKind YES_NO = FieldKind::FIELD_YES_NO;

// In the order of SetupField. The array size does not catch an entry left out: the compiler fills
// the end with empty layouts, and the entries after the gap belong to the wrong fields.
constexpr std::array<FieldLayout, FIELD_COUNT> FIELD_LAYOUTS = {{
    {"Pool Title", TITLE_ROW, LEFT_LABEL_COLUMN, WIDE_LABEL_WIDTH, FieldKind::FIELD_TEXT,
     POOL_TITLE_LENGTH},
    LeftField("Regular Entry Fee", 0, MONEY, MONEY_LENGTH),
    LeftField("Processing Expense %", 1, DIGITS, PERCENT_LENGTH),
    LeftField("2nd Place % of Regular", 2, DIGITS, PERCENT_LENGTH),
    LeftField("Point Values (Y/N)", 3, YES_NO, 1),
    LeftField("YTD Standings (Y/N)", 4, YES_NO, 1),
    LeftField("Games Right Option (Y/N)", 5, YES_NO, 1),
    LeftField("Games Right Option Fee", 6, MONEY, MONEY_LENGTH),
    LeftField("Monday/Tie Option (Y/N)", 7, YES_NO, 1),
    LeftField("Monday or Tie Breaker (M/T)", 8, FieldKind::FIELD_UPPER, 1),
    LeftField("Monday/Tie Option Fee", 9, MONEY, MONEY_LENGTH),
    RightField("Pot of Gold Deduction %", 0, DIGITS, PERCENT_LENGTH),
    RightField("Pot of Gold 1st Place %", 1, DIGITS, PERCENT_LENGTH),
    RightField("Pot of Gold 2nd Place %", 2, DIGITS, PERCENT_LENGTH),
    RightField("Pot of Gold 3rd Place %", 3, DIGITS, PERCENT_LENGTH),
    RightField("Short Sheet Labels (Y/N)", 4, YES_NO, 1),
    RightField("Early Notice (Y/N)", 5, YES_NO, 1),
    RightField("Foreground Colour (0-15)", 6, DIGITS, 2),
    RightField("Background Colour (0-7)", 7, DIGITS, 1),
    RightField("Warning Tone (Y/N)", 8, YES_NO, 1),
    RightField("Reports to Files (Y/N)", 9, YES_NO, 1),
    RightField("Prizes Settled Net (Y/N)", 10, YES_NO, 1),
    {"Report Path", REPORT_PATH_ROW, LEFT_LABEL_COLUMN, WIDE_LABEL_WIDTH, FieldKind::FIELD_TEXT,
     REPORT_PATH_LENGTH},
}};

const FieldLayout& LayoutOf(SetupField field) {
  return FIELD_LAYOUTS[static_cast<std::size_t>(field)];
}

FieldPlace PlaceOf(SetupField field) {
  const FieldLayout& layout = LayoutOf(field);
  // The entry begins one blank after the label: column 2 + 28 + 1 = 31 on the left, 42 + 28 + 1 =
  // 71 on the right, and 2 + 14 + 1 = 17 for the title and the report path.
  return {layout.row, layout.labelColumn + layout.labelWidth + 1, layout.kind, layout.length};
}

SetupField NextField(SetupField field) {
  return static_cast<SetupField>((static_cast<int>(field) + 1) % FIELD_COUNT);
}
SetupField PreviousField(SetupField field) {
  // FIELD_COUNT is added before the remainder is taken, because -1 % 23 would stay -1: from field
  // 0 this gives (0 + 23 - 1) % 23 = 22, the last one.
  return static_cast<SetupField>((static_cast<int>(field) + FIELD_COUNT - 1) % FIELD_COUNT);
}

// The parameter each numeric or flag field stands for; the title, the Monday/tie choice, the
// tone and the report path are stored their own way.
constexpr int NO_PARAMETER = 0;
// Also in the order of SetupField. MONDAY_OR_TIE does have a parameter, but its text is "M" or "T"
// and not a number, so the loops that go by this table have to leave it out.
constexpr std::array<int, FIELD_COUNT> FIELD_PARAMETERS = {
    NO_PARAMETER,
    parameter::regularEntryFee,
    parameter::processingExpensePercent,
    parameter::regularSecondPlacePercent,
    parameter::pointValuesInUse,
    parameter::ytdStandingsInUse,
    parameter::rightOptionInUse,
    parameter::rightOptionEntryFee,
    parameter::mondayTieOptionInUse,
    parameter::optionIsMondayNight,
    parameter::mondayTieOptionEntryFee,
    parameter::potOfGoldDeductionPercent,
    parameter::potOfGoldFirstPercent,
    parameter::potOfGoldSecondPercent,
    parameter::potOfGoldThirdPercent,
    parameter::shortSheetLabels,
    parameter::sendEarlyNotice,
    parameter::foregroundColour,
    parameter::backgroundColour,
    NO_PARAMETER,
    parameter::reportsToFile,
    NO_PARAMETER,
    NO_PARAMETER,
};

int ParameterOf(SetupField field) { return FIELD_PARAMETERS[static_cast<std::size_t>(field)]; }

bool IsMoney(SetupField field) { return LayoutOf(field).kind == MONEY; }
bool IsYesNo(SetupField field) { return LayoutOf(field).kind == YES_NO; }
bool IsPercent(SetupField field) {
  // A percentage is known by its three digits; the colours have two and one. Another three-digit
  // field would be held to 100 and listed among the money changes as well.
  return LayoutOf(field).kind == DIGITS && LayoutOf(field).length == PERCENT_LENGTH;
}

// The report path as it is stored: a directory with its trailing "/".
std::string DirectoryText(const std::string& typed) {
  // An empty path stays empty, meaning no path at all; with a "/" added it would become the root
  // directory.
  if (typed.empty() || typed.back() == '/') return typed;
  return typed + "/";
}

// What the fields hold while the screen runs: the texts as typed, one per field.
using FieldTexts = std::array<std::string, FIELD_COUNT>;

// The value a field's text stands for, written one way, so that "5", "5.0" and "5.00" are the
// same fee and "030" the same percentage as "30". A text the field cannot take stays as typed.
std::string ValueText(SetupField field, const std::string& text) {
  if (IsMoney(field)) {
    // An amount that cannot be read is returned as typed, so it still counts as a change when Esc
    // asks whether anything would be lost.
    const std::optional<std::int32_t> cents = CentsOfTypedAmount(text);
    return cents ? CentsText(*cents) : text;
  }
  if (LayoutOf(field).kind == DIGITS) return std::to_string(WholeNumberOf(text));
  if (field == SetupField::REPORT_PATH) return DirectoryText(text);
  return text;
}

// The window that lists the money and percentages about to change, old and new.
constexpr int SUMMARY_TOP_ROW = 6;
// The frame leaves room for a SummaryLine: 28 + 1 + 8 + 3 + 8 = 48 characters from column 17 end
// at column 64, before the right edge at 67.
constexpr int SUMMARY_LEFT_COLUMN = 14;
constexpr int SUMMARY_RIGHT_COLUMN = 67;
constexpr int SUMMARY_TEXT_COLUMN = 17;
constexpr int SUMMARY_FIGURE_WIDTH = 8;
constexpr std::string_view STORE_CHANGES_QUESTION =
    " STORE THESE AMOUNTS AND PERCENTAGES? N (Y/N) ";

std::string RightAligned(const std::string& text, int width) {
  // Returns early for a text as wide as the column or wider, since the unsigned subtraction below
  // would wrap round to a huge count of blanks.
  if (static_cast<int>(text.size()) >= width) return text;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string SummaryLine(std::string_view label, const std::string& before,
                        const std::string& after) {
  return FitToWidth(label, COLUMN_LABEL_WIDTH) + " " + RightAligned(before, SUMMARY_FIGURE_WIDTH) +
         "   " + RightAligned(after, SUMMARY_FIGURE_WIDTH);
}

FieldTexts TextsOfPool(const PoolDataBase& pool) {
  FieldTexts texts;
  for (int index = 0; index < FIELD_COUNT; ++index) {
    const auto field = static_cast<SetupField>(index);
    // For a field without a parameter this reads element 0, which means nothing to that field. Its
    // text is therefore left out or replaced: the title, the tone and the path below, SETTLE_NET
    // in PoolSetup::Run.
    const std::int32_t value = pool.PoolParameters[ParameterOf(field)];
    std::string& text = texts[static_cast<std::size_t>(index)];
    if (IsMoney(field)) {
      text = CentsText(value);
    } else if (IsYesNo(field)) {
      text = AnswerOfFlag(value);
    } else if (field != SetupField::POOL_TITLE && field != SetupField::REPORT_PATH &&
               field != SetupField::MONDAY_OR_TIE) {
      text = std::to_string(value);
    }
  }
  texts[static_cast<std::size_t>(SetupField::POOL_TITLE)] = pool.PoolTexts[poolText::poolTitle];
  texts[static_cast<std::size_t>(SetupField::MONDAY_OR_TIE)] =
      pool.PoolParameters[parameter::optionIsMondayNight] != 0 ? "M" : "T";
  // There is no flag for the tone: a duration above 0 is what makes it "Y". -1 is the flag value
  // for yes, as in Store.
  texts[static_cast<std::size_t>(SetupField::WARNING_TONE)] =
      AnswerOfFlag(pool.PoolParameters[parameter::toneDuration] > 0 ? -1 : 0);
  texts[static_cast<std::size_t>(SetupField::REPORT_PATH)] = pool.PoolTexts[poolText::reportPath];
  return texts;
}

// Whether the pool's ledger settles prizes net; its file holds the setting, since the pool file
// has no place for it.
bool LedgerSettlesNet(ProgramContext& context) {
  return LoadPoolMoney(context).accounts.settlement == Settlement::NET;
}

// The first field whose text the pool cannot take, with the message that says why.
struct Refusal {
  SetupField field;
  std::string message;
};

// Keeps the typed texts in texts_ apart from the pool until F10. Run edits one field after the
// other; F10 goes through CheckAll, then the question about changed money, then Store and
// StorePool, and a "no" or a refusal on the way returns to a field with nothing stored. The
// printer setup, which is stored at once, and the colours, which are tried out on the screen, do
// not wait for F10.
class PoolSetup {
 public:
  explicit PoolSetup(ProgramContext& context)
      : context_(context),
        console_(context.console),
        pool_(context.pool()),
        texts_(TextsOfPool(context.pool())),
        settlesNet_(LedgerSettlesNet(context)),
        message_(context),
        enteredForeground_(context.data.normalForeground),
        enteredBackground_(context.data.normalBackground) {}

  void Run() {
    // The ledger's setting has no place in TextsOfPool. It has to be filled in before the copy
    // below, or the field would count as changed from the start.
    Text(SetupField::SETTLE_NET) = settlesNet_ ? "Y" : "N";
    stored_ = texts_;
    Draw();
    SetupField field = SetupField::POOL_TITLE;
    for (;;) {
      const ExitKey key = EditFieldAt(context_, PlaceOf(field), Text(field),
                                      {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_UP,
                                       ExitKey::KEY_F10, ExitKey::KEY_ESC, ExitKey::KEY_F7});
      // A refusal stays on the bottom line while the refused field is edited and goes with the
      // next key that ends the edit.
      message_.Dismiss();
      // Taken over whichever key ended the edit, so that the Esc branch counts a change in the
      // current field and F10 checks it.
      Text(field) = context_.editor.value;
      if (field == SetupField::FOREGROUND || field == SetupField::BACKGROUND) ShowTypedColours();
      if (key == ExitKey::KEY_ESC) {
        if (!EscapeMayLeave(context_, AnyChange() ? PendingChanges::SOME : PendingChanges::NONE))
          continue;
        // The colours are the one thing typed here that already took effect, so they alone are put
        // back; the other texts never left texts_.
        context_.UseColours(enteredForeground_, enteredBackground_);
        return;
      }
      if (key == ExitKey::KEY_F7) {
        PrinterSetupScreen(context_);
        // Writes the pool without the texts still pending on this screen. A later Esc does not
        // take the printer setup back.
        StorePool(context_);
        Draw();
        continue;
      }
      if (key == ExitKey::KEY_F10) {
        // The checks come first because what follows relies on them: Store takes the amounts as
        // readable without asking again.
        if (const std::optional<SetupField> refused = CheckAll()) {
          field = *refused;
          continue;
        }
        // With no fee or percentage changed there is no question. After a "no" the window has
        // covered fields, so the screen is drawn again, and editing goes on at the first figure
        // that was listed.
        if (const std::optional<SetupField> changed = FirstMoneyChange();
            changed && !MoneyChangesConfirmed()) {
          Draw();
          field = *changed;
          continue;
        }
        // Store fills the pool in memory, and StorePool then writes it out; the other way round
        // the file would keep the old values.
        Store();
        StorePool(context_);
        return;
      }
      field = key == ExitKey::KEY_UP ? PreviousField(field) : NextField(field);
    }
  }

 private:
  std::string& Text(SetupField field) { return texts_[static_cast<std::size_t>(field)]; }
  const std::string& StoredText(SetupField field) const {
    return stored_[static_cast<std::size_t>(field)];
  }
  bool Changed(SetupField field) {
    // Compares values and not texts, so "030" typed over "30" is no change, nor is a report path
    // that lacks just its final "/".
    return ValueText(field, Text(field)) != ValueText(field, StoredText(field));
  }

  bool AnyChange() {
    for (int index = 0; index < FIELD_COUNT; ++index) {
      if (Changed(static_cast<SetupField>(index))) return true;
    }
    return false;
  }

  // Money and percentages are what a mistyped key costs most in: those that change are shown.
  std::vector<SetupField> MoneyChanges() {
    std::vector<SetupField> changes;
    for (int index = 0; index < FIELD_COUNT; ++index) {
      const auto field = static_cast<SetupField>(index);
      // Collected in the order of the ring, which also decides the field FirstMoneyChange returns.
      if ((IsMoney(field) || IsPercent(field)) && Changed(field)) changes.push_back(field);
    }
    return changes;
  }

  std::optional<SetupField> FirstMoneyChange() {
    const std::vector<SetupField> changes = MoneyChanges();
    if (changes.empty()) return std::nullopt;
    return changes.front();
  }

  // The money and percentages that change, old and new, in a window over the fields, and the
  // question whether to store them.
  bool MoneyChangesConfirmed() {
    const std::vector<SetupField> changes = MoneyChanges();
    // One row for the heading and one for each change: two changes take rows 8 and 9 and put the
    // bottom edge in row 6 + 2 + 2 = 10. All nine fees and percentages together reach row 17.
    const int bottomRow = SUMMARY_TOP_ROW + 2 + static_cast<int>(changes.size());
    console_.UseNormalColours();
    // The inside of the window is blanked first, 67 - 14 - 1 = 52 columns, since the fields
    // beneath would show between the figures.
    for (int row = SUMMARY_TOP_ROW + 1; row < bottomRow; ++row) {
      console_.Print(
          row, SUMMARY_LEFT_COLUMN + 1,
          std::string(static_cast<std::size_t>(SUMMARY_RIGHT_COLUMN - SUMMARY_LEFT_COLUMN - 1),
                      ' '));
    }
    DrawDoubleFrame(console_, SUMMARY_TOP_ROW, SUMMARY_LEFT_COLUMN, bottomRow,
                    SUMMARY_RIGHT_COLUMN);
    console_.UseHighlightColours();
    console_.Print(SUMMARY_TOP_ROW + 1, SUMMARY_TEXT_COLUMN, SummaryLine("CHANGED", "OLD", "NEW"));
    console_.UseNormalColours();
    int row = SUMMARY_TOP_ROW + 2;
    for (SetupField field : changes) {
      console_.Print(
          row++, SUMMARY_TEXT_COLUMN,
          SummaryLine(DottedLabel(LayoutOf(field).label, COLUMN_LABEL_WIDTH),
                      FigureText(field, StoredText(field)), FigureText(field, Text(field))));
    }
    // No is proposed, and an answer other than yes counts as no.
    return AskQuestion(context_, STORE_CHANGES_QUESTION, YesNoAnswer::NO) == YesNoAnswer::YES;
  }

  // An amount as dollars and cents, a percentage with its sign.
  static std::string FigureText(SetupField field, const std::string& text) {
    if (IsMoney(field)) return ValueText(field, text);
    // Goes through the number, so that "030" is listed as "30%".
    return std::to_string(WholeNumberOf(text)) + "%";
  }
  std::int32_t Number(SetupField field) { return WholeNumberOf(Text(field)); }
  bool Answer(SetupField field) { return Text(field) == "Y"; }

  void Draw() {
    StartEntryScreen(context_, " POOL SETUP ");
    for (int index = 0; index < FIELD_COUNT; ++index) {
      const auto field = static_cast<SetupField>(index);
      const FieldLayout& layout = LayoutOf(field);
      console_.Print(layout.row, layout.labelColumn, DottedLabel(layout.label, layout.labelWidth));
      // A stored text longer than its field is cut on the screen, where it would run into what
      // stands to its right; texts_ keeps the whole of it.
      console_.Print(layout.row, PlaceOf(field).column,
                     Text(field).substr(0, static_cast<std::size_t>(layout.length)));
    }
    // Not part of the ring: read from the pool each time, so that the drawing after F7 shows the
    // printer just set up.
    console_.Print(PRINTER_ROW, LEFT_LABEL_COLUMN, PrinterText());
    ClearBottomLine(console_);
    console_.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
    console_.Print(BOTTOM_LINE_ROW, PRINTER_LEGEND_COLUMN, "F7=PRINTER SETUP");
    PrintExitLegend(console_);
  }

  std::string PrinterText() const {
    static constexpr std::array<std::string_view, 4> TYPES = {"not set up", "Epson and compatibles",
                                                              "HP LaserJet II and compatibles",
                                                              "all other printers"};
    const std::int32_t type = pool_.PoolParameters[parameter::printerType];
    // A type outside 0 to 3 is shown as "not set up" and does not index past the table.
    const std::string_view name =
        type >= 0 && type <= 3 ? TYPES[static_cast<std::size_t>(type)] : TYPES[0];
    const std::string& port = pool_.PoolTexts[poolText::printerPort];
    // Four characters of the port are shown, so "LPT1:" appears as "LPT1".
    return "Printer: " + std::string(name) + (port.empty() ? "" : " on " + port.substr(0, 4));
  }

  // The screen takes the colours as soon as both are ones it can show; the pool gets them only
  // with the rest on F10.
  void ShowTypedColours() {
    const std::int32_t foreground = Number(SetupField::FOREGROUND);
    const std::int32_t background = Number(SetupField::BACKGROUND);
    // No message here, because a pair may be wrong for a moment: going from 7 on 0 to 0 on 7
    // passes through 0 on 0 once the foreground is typed. FirstRefusal speaks up if the pair is
    // still wrong on F10.
    if (foreground > LAST_FOREGROUND || background > LAST_BACKGROUND || foreground == background)
      return;
    // Leaving a colour field unchanged would otherwise redraw the whole screen.
    if (foreground == context_.data.normalForeground &&
        background == context_.data.normalBackground)
      return;
    context_.UseColours(foreground, background);
    // Text already on the screen keeps its old colours until it is printed again.
    Draw();
  }

  std::optional<Refusal> FirstRefusal() {
    // Each fee and percentage is checked by itself before the rules that combine them, so the sums
    // below add figures from 0 to 100.
    for (int index = 0; index < FIELD_COUNT; ++index) {
      const auto field = static_cast<SetupField>(index);
      if (IsMoney(field) && !CentsOfTypedAmount(Text(field)))
        return Refusal{field, " FEES ARE DOLLARS AND CENTS FROM 0 TO 9999.99 "};
      if (IsPercent(field) && Number(field) > FULL_PERCENT)
        return Refusal{field, " PERCENTAGES ARE FROM 0 TO 100 "};
    }
    if (Text(SetupField::MONDAY_OR_TIE) != "M" && Text(SetupField::MONDAY_OR_TIE) != "T")
      return Refusal{SetupField::MONDAY_OR_TIE,
                     " M FOR THE MONDAY NIGHT OPTION, T FOR THE TIE BREAKER OPTION "};
    // The two together have to leave something: 60 and 40 are refused, 60 and 39 leave 1 percent.
    if (Number(SetupField::PROCESSING_EXPENSE_PERCENT) +
            Number(SetupField::POT_OF_GOLD_DEDUCTION) >=
        FULL_PERCENT)
      return Refusal{SetupField::POT_OF_GOLD_DEDUCTION,
                     " EXPENSE + POT OF GOLD DEDUCTION LEAVE NOTHING TO DISTRIBUTE "};
    // The places matter only when something goes into the pot. 50 + 30 + 30 = 110 is refused with
    // a deduction of 5 and passes with a deduction of 0.
    if (Number(SetupField::POT_OF_GOLD_DEDUCTION) > 0 && PotOfGoldShares() > FULL_PERCENT)
      return Refusal{SetupField::POT_OF_GOLD_FIRST,
                     " THE POT OF GOLD PLACES ADD UP TO MORE THAN 100% "};
    if (Number(SetupField::FOREGROUND) > LAST_FOREGROUND)
      return Refusal{SetupField::FOREGROUND, " THE FOREGROUND COLOUR IS FROM 0 TO 15 "};
    if (Number(SetupField::BACKGROUND) > LAST_BACKGROUND)
      return Refusal{SetupField::BACKGROUND, " THE BACKGROUND COLOUR IS FROM 0 TO 7 "};
    // Equal colours would make the text invisible. The background is named, as the later of the
    // two in the ring.
    if (Number(SetupField::FOREGROUND) == Number(SetupField::BACKGROUND))
      return Refusal{SetupField::BACKGROUND, " FOREGROUND AND BACKGROUND MUST DIFFER "};
    // Checked in the form in which Store will write it, with the "/" at its end.
    const std::string path = DirectoryText(Text(SetupField::REPORT_PATH));
    if (path.empty() && Answer(SetupField::REPORTS_TO_FILE))
      return Refusal{SetupField::REPORT_PATH, " REPORTS TO FILES NEED A REPORT PATH "};
    // A path that is given is checked even while reports do not go to files; an empty one is
    // accepted in that case.
    if (!path.empty() && !context_.files.IsWritableDirectory(path))
      return Refusal{SetupField::REPORT_PATH,
                     " THE REPORT PATH IS NOT A DIRECTORY THAT CAN BE WRITTEN "};
    return std::nullopt;
  }

  std::int32_t PotOfGoldShares() {
    return Number(SetupField::POT_OF_GOLD_FIRST) + Number(SetupField::POT_OF_GOLD_SECOND) +
           Number(SetupField::POT_OF_GOLD_THIRD);
  }

  // The field to edit again, or nothing when everything may be stored.
  std::optional<SetupField> CheckAll() {
    if (const std::optional<Refusal> refusal = FirstRefusal()) {
      message_.Refuse(refusal->message);
      return refusal->field;
    }
    // More than 100 was refused above and exactly 100 needs no question, so this concerns a
    // shortfall: 50 + 30 + 10 = 90 asks whether the remaining 10 percent may stay in the pot. A
    // "no" leads back to the first place.
    const std::int32_t shares = PotOfGoldShares();
    if (Number(SetupField::POT_OF_GOLD_DEDUCTION) > 0 && shares < FULL_PERCENT &&
        !KeepRestInPot(shares)) {
      return SetupField::POT_OF_GOLD_FIRST;
    }
    return std::nullopt;
  }

  bool KeepRestInPot(std::int32_t shares) {
    const std::string question =
        " PLACES PAY " + std::to_string(shares) + "%, THE REST STAYS IN THE POT - OK? N (Y/N) ";
    return AskQuestion(context_, question, YesNoAnswer::NO) == YesNoAnswer::YES;
  }

  void StoreParameter(SetupField field, std::int32_t value) {
    // Not for fields marked NO_PARAMETER, whose value would land in element 0.
    pool_.PoolParameters[ParameterOf(field)] = value;
  }

  // Expects texts that CheckAll has accepted. It changes the pool in memory and leaves writing it
  // to the caller, apart from the settlement, which goes to the ledger from here.
  void Store() {
    for (int index = 0; index < FIELD_COUNT; ++index) {
      const auto field = static_cast<SetupField>(index);
      // The fields left out follow after the loop. MONDAY_OR_TIE would otherwise fall to the last
      // branch and be stored as the number of its letter.
      if (ParameterOf(field) == NO_PARAMETER || field == SetupField::MONDAY_OR_TIE) continue;
      if (IsMoney(field)) {
        // The amount is taken without a test, because FirstRefusal turned away each one that
        // cannot be read.
        StoreParameter(field, *CentsOfTypedAmount(Text(field)));
      } else if (IsYesNo(field)) {
        StoreParameter(field, FlagOfAnswer(Text(field)));
      } else {
        StoreParameter(field, Number(field));
      }
    }
    StoreParameter(SetupField::MONDAY_OR_TIE, Text(SetupField::MONDAY_OR_TIE) == "M" ? -1 : 0);
    StoreTone(Answer(SetupField::WARNING_TONE));
    pool_.PoolTexts[poolText::poolTitle] = Text(SetupField::POOL_TITLE);
    pool_.PoolTexts[poolText::reportPath] = DirectoryText(Text(SetupField::REPORT_PATH));
    // Needed although ShowTypedColours tries colours out: this sets the pair that is actually
    // stored, whatever the last preview was.
    context_.UseColours(Number(SetupField::FOREGROUND), Number(SetupField::BACKGROUND));
    StoreSettlement(Answer(SetupField::SETTLE_NET));
  }

  // The setting reaches the ledger at once, and only when it changes; a demonstration keeps none.
  void StoreSettlement(bool net) {
    // Compared with the setting read when the screen opened, so that F10 without a change adds no
    // entry.
    if (net == settlesNet_ || context_.handOff().demoMode) return;
    // The entry carries today's date and the current week, with 1 for net and 0 for not net.
    AddToLedger(context_, {LedgerKind::SETTLE_NET, LedgerDateOf(console_.Today()),
                           context_.Parameter(parameter::currentWeek), 0, net ? 1 : 0, ""});
  }

  // The tone is off when its length is 0; switched on again it gets the standard tone unless the
  // pool still has one of its own.
  void StoreTone(bool toneWanted) {
    std::int32_t& frequency = pool_.PoolParameters[parameter::toneFrequency];
    std::int32_t& duration = pool_.PoolParameters[parameter::toneDuration];
    if (!toneWanted) {
      // The frequency is kept: a tone of 600 with length 9 becomes 600 with length 0, and switched
      // on again it is 600 with length 4. Its own length is lost.
      duration = 0;
      return;
    }
    // A tone that was already on keeps both its length and its frequency.
    if (duration > 0) return;
    duration = STANDARD_TONE_DURATION;
    // A pool that never had a usable frequency gets the standard one with the standard length.
    if (frequency <= 0) frequency = STANDARD_TONE_FREQUENCY;
  }

  ProgramContext& context_;
  Console& console_;
  PoolDataBase& pool_;
  FieldTexts texts_;
  // The texts of the pool as it is stored, to tell what the screen changes.
  FieldTexts stored_;
  // The ledger's setting as the screen was opened; StoreSettlement compares the answer with it.
  bool settlesNet_;
  BottomLineRefusal message_;
  // Taken in the constructor, before a preview can change the colours in use, so that Esc can
  // bring them back.
  int enteredForeground_;
  int enteredBackground_;
};

}  // namespace

void PoolSetupScreen(ProgramContext& context) { PoolSetup(context).Run(); }

}  // namespace talvora
