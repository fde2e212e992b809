// The print options screen: its text for each printer type and the ring of its two fields.
#include "console/print_options.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/screen_helpers.h"
#include "shared/number_text.h"
#include "shared/printer_settings.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

// Draws the whole screen once, lets a small field loop edit the heading method and, for the
// LaserJet, the paper size, and then turns both values into a page length. The choices travel as a
// pair of references, so the loop writes straight into the caller's variables, and SetPrintOptions
// reads the new values from the same pair. Drawing and editing take their rows and the column from
// the same constants and functions, which keeps each field beside its prompt. The screen has to be
// drawn before the session runs, because the session itself prints none of the surrounding text.
constexpr int LEGAL = 2;
constexpr int HEADINGS_ON_FIRST_PAGE_ONLY = 2;
constexpr int FIELD_COLUMN = 30;
constexpr int PAPER_SIZE_ROW = 12;

// Holds only a view of its text, which is enough because the lines here are built from string
// literals.
struct ScreenLine {
  int row;
  int column;
  std::string_view text;
};

void PrintLines(Console& console, std::initializer_list<ScreenLine> lines) {
  for (const ScreenLine& line : lines) console.Print(line.row, line.column, line.text);
}

void PrintEpsonAdvice(Console& console) {
  PrintLines(
      console,
      {{10, 2, "For this Printer type use 8 1/2 x 11 Paper. (1 or 2 Part)  Set your Printer"},
       {11, 2, "to print at least 66 Lines per Page."}});
}

// The player program sets the last two lines off by their own indents.
void PrintLaserJetAdvice(Console& console, PrintOptionsProgram program) {
  const bool playerProgram = program == PrintOptionsProgram::PLAYER_PROGRAM;
  PrintLines(console,
             {{9, 30, "1 - Letter Size Paper"},
              {10, 30, "2 - Legal Size Paper"},
              {PAPER_SIZE_ROW, 11, "Select Paper Size"},
              {14, 9, "Legal size (if available) is Recommended for 50 or more Players."},
              {16, playerProgram ? 10 : 9,
               "At the time of Printing you must insert the correct Paper Size. You"},
              {17, playerProgram ? 5 : 9, "will NOT be prompted for the Paper Size Changes."}});
}

void PrintOtherPrinterAdvice(Console& console) {
  PrintLines(console,
             {{10, 4, "1. For continuous form Printer use 8 1/2 x 11 Paper.(1 or 2 Part)"},
              {12, 4, "2. For Laser or Cut Sheet Printers the Program assumes Letter size paper"},
              {13, 4, "   However, You can select Heading Method 2 below and use Legal size paper"},
              {14, 4, "   Which is recommended for 50 or more Players."},
              {16, 4, "3. Make sure Your Printer is set to print at least 66 lines per Page."},
              {17, 4, "   If using Legal size, lines per page should be at least 84 lines per  "},
              {18, 4, "   page."}});
}

// The Epson text is short, so its heading method block sits higher up.
int HeadingMethodFirstRow(int printerType) { return printerType == PRINTER_EPSON ? 13 : 20; }
// The two choices take the first two rows and the third stays blank, so the prompt and its field
// stand on row 13 + 3 = 16 for the Epson and 20 + 3 = 23 otherwise.
int HeadingMethodRow(int printerType) { return HeadingMethodFirstRow(printerType) + 3; }

// A stored value shows as the last digit of its number text; a value 0 shows as "0".
std::string LastDigitOf(std::int32_t value) {
  // The text must not be empty, or size() - 1 would wrap round and substr would throw. Cutting to
  // one character makes any stored value fit the field: 12 is proposed as "2".
  const std::string text = NumberText(value);
  return text.substr(text.size() - 1);
}

// A type that matches none of the three constants gets no advice but still the heading method
// block, from row 20. The stored paper size is not printed here: for the LaserJet the session
// opens on that field with the value as its proposal.
void DrawScreen(Console& console, const PrintOptionChoices& choices, int printerType,
                PrintOptionsProgram program) {
  console.UseNormalColours();
  console.Clear();
  console.UseHighlightColours();
  PrintCentred(console, 1, " SET PRINT OPTIONS ");
  console.UseNormalColours();
  PrintLines(console, {{3, 20, "1 - Epson Printers and Compatibles"},
                       {4, 20, "2 - Hewlett Packard Laserjet Series II and Compatibles"},
                       {5, 20, "3 - All other Printers"}});
  console.Print(7, 5,
                "Printer type" + PrintedNumber(printerType) +
                    "above is the printer type you selected on Pool Setup. ");
  if (printerType == PRINTER_EPSON) PrintEpsonAdvice(console);
  if (printerType == PRINTER_LASERJET) PrintLaserJetAdvice(console, program);
  if (printerType == PRINTER_OTHER) PrintOtherPrinterAdvice(console);

  const int firstRow = HeadingMethodFirstRow(printerType);
  console.Print(firstRow, FIELD_COLUMN, "1 - Print Page Headings on Every Page");
  console.Print(firstRow + 1, FIELD_COLUMN, "2 - Print Page Headings only on First Page");
  console.Print(HeadingMethodRow(printerType), 8, "Select Heading Method ");
  console.UseHighlightColours();
  console.Print(HeadingMethodRow(printerType), FIELD_COLUMN, LastDigitOf(choices.headingMethod));
  console.UseNormalColours();
  console.Print(BOTTOM_LINE_ROW, 2, "F10=CONTINUE");
}

enum class OptionField { PAPER_SIZE, HEADING_METHOD };

// Refers to the caller's console, editor and stored choices, so it must not outlive them;
// SetPrintOptions uses it as a temporary for a single Run.
class PrintOptionsSession {
 public:
  PrintOptionsSession(Console& console, FieldEditor& editor, PrintOptionChoices choices,
                      int printerType)
      : console_(console), editor_(editor), choices_(choices), printerType_(printerType) {}

  // Each pass edits one field, checks the digit and only then stores it, so nothing but 1 or 2
  // reaches the caller's variables. On a LaserJet, a 2 entered as paper size is stored and the
  // heading method comes next; F10 there stores that value too and returns.
  void Run() {
    // Only the LaserJet asks for the paper, and the two fields then take turns until F10.
    OptionField field = laserJet() ? OptionField::PAPER_SIZE : OptionField::HEADING_METHOD;
    std::string proposal = LastDigitOf(Choice(field));
    for (;;) {
      const ExitKey key =
          EditFieldAt(editor_, console_, PlaceOf(field), proposal, KeysOfFields(),
                      {.end = FieldEnd::WHEN_FULL, .highlight = FieldHighlight::KEPT});
      // An emptied field counts as 0 and is refused like any wrong digit. The check comes before
      // the look at the key, so F10 does not leave the screen while the value is refused.
      const int typed = ValueTyped();
      // A value other than 1 or 2 is simply asked again, as it stands.
      if (typed != 1 && typed != 2) {
        proposal = editor_.value;
        continue;
      }
      // Stored before the key is examined, so that F10 also keeps the value of the field it
      // leaves.
      Choice(field) = typed;
      if (key == ExitKey::KEY_F10) return;
      if (laserJet()) {
        // With two fields the next and the previous one are the same, so Up, Down and Enter need
        // no separate handling.
        field = field == OptionField::PAPER_SIZE ? OptionField::HEADING_METHOD
                                                 : OptionField::PAPER_SIZE;
      }
      proposal = LastDigitOf(Choice(field));
    }
  }

 private:
  bool laserJet() const { return printerType_ == PRINTER_LASERJET; }

  // Returns a reference into the caller's storage, because PrintOptionChoices has reference
  // members; assigning to the result changes the stored choice at once.
  std::int32_t& Choice(OptionField field) {
    return field == OptionField::PAPER_SIZE ? choices_.paperSize : choices_.headingMethod;
  }

  FieldPlace PlaceOf(OptionField field) const {
    const int row =
        field == OptionField::PAPER_SIZE ? PAPER_SIZE_ROW : HeadingMethodRow(printerType_);
    return {row, FIELD_COLUMN, FieldKind::FIELD_DIGITS, 1};
  }

  // F10 ends the options; the LaserJet's two fields also lead from one to the other.
  ExitKeySet KeysOfFields() const {
    if (laserJet()) {
      return {ExitKey::KEY_F10, ExitKey::KEY_UP, ExitKey::KEY_ENTER, ExitKey::KEY_DOWN};
    }
    return {ExitKey::KEY_F10};
  }

  // The digit typed, or 0 for an empty field.
  int ValueTyped() const { return static_cast<int>(DecimalValue(editor_.value)); }

  Console& console_;
  FieldEditor& editor_;
  PrintOptionChoices choices_;
  int printerType_;
};

}  // namespace

int LinesPerPage(std::int32_t printerType, std::int32_t paperSize, std::int32_t headingMethod) {
  // The paper size counts for the LaserJet alone, and any value but 2 is taken as letter. Legal
  // paper with headings on the first page only gives 81 + 200 = 281.
  int lines = printerType == PRINTER_LASERJET ? (paperSize == LEGAL ? 81 : 62) : 60;
  if (headingMethod == HEADINGS_ON_FIRST_PAGE_ONLY) lines += 200;
  return lines;
}

int SetPrintOptions(Console& console, FieldEditor& editor, PrintOptionChoices choices,
                    int printerType, PrintOptionsProgram program) {
  DrawScreen(console, choices, printerType, program);
  PrintOptionsSession(console, editor, choices, printerType).Run();
  return LinesPerPage(printerType, choices.paperSize, choices.headingMethod);
}

}  // namespace talvora
