// The printer setup screen: which kind of printer the pool prints on, and on which port.
#include "printer_setup/printer_setup_screen.h"

#include <initializer_list>
#include <string>

#include "console/screen_helpers.h"
#include "shared/printer_settings.h"

namespace talvora {
namespace {

// Runs a small state machine that edits the printer type and port in turn and ends only when both
// are valid. Each field writes straight into the loaded pool through a reference, so what is typed
// takes effect there at once, and neither field accepts Esc to take it back. F10 leads from a
// valid field to a check of both values, which either sends the operator to the field at fault or
// derives the remaining printer settings and returns.
constexpr int TEXT_COLUMN = 20;
constexpr int TYPE_ROW = 10;
constexpr int PORT_ROW = 18;
constexpr int DEMONSTRATION_ROW = 21;
constexpr int DEMONSTRATION_COLUMN = 14;
constexpr int CONTINUE_ROW = 24;
constexpr int CONTINUE_COLUMN = 3;

constexpr char FIRST_PORT[] = "LPT1:";
constexpr char SECOND_PORT[] = "LPT2:";

// The two field steps lead to each other; CHECK_BOTH is reached with F10 and is the only step that
// leaves the screen.
enum class SetupStep { TYPE_FIELD, PORT_FIELD, CHECK_BOTH };

// A range test, so it relies on the printer types being consecutive numbers from PRINTER_EPSON to
// PRINTER_OTHER.
bool IsPrinterType(std::int32_t printerType) {
  return printerType >= PRINTER_EPSON && printerType <= PRINTER_OTHER;
}

bool IsPrinterPort(const std::string& port) { return port == FIRST_PORT || port == SECOND_PORT; }

// The digit that stands for the port on the screen: "1" for "LPT1:", "2" for "LPT2:", else none.
std::string PortDigit(const std::string& port) {
  if (port == FIRST_PORT) return "1";
  if (port == SECOND_PORT) return "2";
  return {};
}

// The reverse of PortDigit. Any other text, an empty field included, gives an empty port, which
// the port step takes as refused.
std::string PortOfDigit(const std::string& digit) {
  if (digit == "1") return FIRST_PORT;
  if (digit == "2") return SECOND_PORT;
  return {};
}

// The type field proposes the type the pool has, when it is one that fits the field.
std::string TypeProposal(std::int32_t printerType) {
  // Only asks whether the number fits in one digit; whether it is a printer type is left to
  // IsPrinterType after the edit.
  if (printerType < 1 || printerType > 9) return {};
  return std::to_string(printerType);
}

std::int32_t TypeOfDigit(const std::string& digit) {
  // An empty field has no digit to convert and becomes PRINTER_NOT_SET_UP; "3" becomes '3' - '0' =
  // 3.
  if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return PRINTER_NOT_SET_UP;
  return digit[0] - '0';
}

void DrawPrinterSetupScreen(ProgramContext& context) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Clear();
  console.UseHighlightColours();
  PrintCentred(console, 2, " P R I N T E R    S E T U P ");
  console.UseNormalColours();
  console.Print(4, TEXT_COLUMN, "1 - Epson Printers and Compatibles");
  console.Print(6, TEXT_COLUMN, "2 - Hewlett Packard Laserjet Series II and Compatibles");
  console.Print(8, TEXT_COLUMN, "3 - All other Printers");
  console.Print(TYPE_ROW, TEXT_COLUMN, "    Select Printer Type");
  console.Print(14, TEXT_COLUMN, "1 - LPT1");
  console.Print(16, TEXT_COLUMN, "2 - LPT2");
  // The port's digit is drawn with the screen because editing starts in the type field, and F10
  // there can finish without the port field ever being opened. A port that is neither of the two
  // shows as a highlighted blank.
  const std::string portDigit = PortDigit(context.Text(poolText::printerPort));
  console.UseHighlightColours();
  console.Print(PORT_ROW, TEXT_COLUMN, portDigit.empty() ? " " : portDigit);
  console.UseNormalColours();
  console.Print(PORT_ROW, TEXT_COLUMN + 1, "   Select Printer Port");
  console.Print(CONTINUE_ROW, CONTINUE_COLUMN, "F10=CONTINUE");
  if (context.handOff().demoMode) {
    console.UseHighlightColours();
    console.Print(DEMONSTRATION_ROW, DEMONSTRATION_COLUMN,
                  " Printer setup is always required when in DEMO Mode ");
    console.UseNormalColours();
  }
  DrawDoubleFrame(console, 1, 1, SCREEN_ROWS, SCREEN_COLUMNS);
}

// Edits a one-digit field of the screen, which keeps its highlight and ends by itself after one
// digit; returns the key that ended it.
ExitKey EditDigitField(ProgramContext& context, int row, const std::string& proposal,
                       std::initializer_list<ExitKey> exitKeys) {
  return EditFieldAt(context.editor, context.console,
                     {row, TEXT_COLUMN, FieldKind::FIELD_DIGITS, 1}, proposal, exitKeys,
                     {.end = FieldEnd::WHEN_FULL, .highlight = FieldHighlight::KEPT});
}

}  // namespace

void PrinterSetupScreen(ProgramContext& context) {
  PoolDataBase& pool = context.pool();
  // These are references into the pool, so each assignment below changes the pool itself.
  std::int32_t& printerType = pool.PoolParameters[parameter::printerType];
  std::string& printerPort = pool.PoolTexts[poolText::printerPort];
  DrawPrinterSetupScreen(context);

  SetupStep step = SetupStep::TYPE_FIELD;
  for (;;) {
    switch (step) {
      case SetupStep::TYPE_FIELD: {
        const ExitKey key =
            EditDigitField(context, TYPE_ROW, TypeProposal(printerType),
                           {ExitKey::KEY_ENTER, ExitKey::KEY_DOWN, ExitKey::KEY_F10});
        // The value is stored before it is checked, so a refused digit becomes the proposal when
        // the field opens again.
        printerType = TypeOfDigit(context.editor.value);
        if (!IsPrinterType(printerType)) {
          SoundAlert(context.console);
          // Leaves the switch with the step unchanged, so the same field is edited again.
          break;
        }
        step = key == ExitKey::KEY_F10 ? SetupStep::CHECK_BOTH : SetupStep::PORT_FIELD;
        break;
      }
      case SetupStep::PORT_FIELD: {
        const ExitKey key = EditDigitField(
            context, PORT_ROW, PortDigit(printerPort),
            {ExitKey::KEY_ENTER, ExitKey::KEY_UP, ExitKey::KEY_DOWN, ExitKey::KEY_F10});
        printerPort = PortOfDigit(context.editor.value);
        if (printerPort.empty()) {
          SoundAlert(context.console);
          break;
        }
        // Enter, Up and Down all go back to the type field, so the operator circles between the
        // two until F10.
        step = key == ExitKey::KEY_F10 ? SetupStep::CHECK_BOTH : SetupStep::TYPE_FIELD;
        break;
      }
      case SetupStep::CHECK_BOTH:
        // F10 from either field may leave the other one as the pool had it: not yet set up.
        if (!IsPrinterType(printerType)) {
          SoundAlert(context.console);
          step = SetupStep::TYPE_FIELD;
          break;
        }
        // With an empty port in the pool, F10 on a valid type arrives here, sounds the alert and
        // opens the port field.
        if (!IsPrinterPort(printerPort)) {
          SoundAlert(context.console);
          step = SetupStep::PORT_FIELD;
          break;
        }
        // Done only after both checks, so the flags and control strings are never derived from a
        // refused entry.
        SetReportVersionFlags(pool, printerType);
        DeriveControlStrings(context.data.printer, pool);
        return;
    }
  }
}

}  // namespace talvora
