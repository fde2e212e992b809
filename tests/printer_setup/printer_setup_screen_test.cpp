// The printer setup screen: its layout, the type and port fields, the checks before it lets go,
// and what it leaves in the pool and the printer settings.
#include "printer_setup/printer_setup_screen.h"

#include <gtest/gtest.h>

#include "console/screen_helpers.h"
#include "shared/printer_settings.h"
#include "support/scripted_program.h"

namespace talvora {
namespace {

using namespace test_support;

// Drives PrinterSetupScreen with scripted keys and checks the cells it draws, the pool fields it
// changes and the printer settings it derives. SetPrinter puts in the starting type and port and
// has to come before the run. The layout tests queue no keys, so the screen stops at its first
// wait and can be examined as drawn; StopOf turns that stop into a value. The parameterised cases
// hold complete key scripts and expect the screen to return by itself.
const KeyScript F10 = Pressed(scan::F10);
const KeyScript DOWN = Pressed(scan::DOWN);
const KeyScript UP = Pressed(scan::UP);

// The screen as TVR and TVE both show it, on a pool with the report stream's marks after the flags.
class PrinterSetupScreenFixture : public ScriptedProgram {
 protected:
  PrinterSetupScreenFixture() {
    // The first two marks depend on the printer type and are checked again after the screen
    // returns; the last two have to come through unchanged.
    data.pool.PoolTexts[poolText::reportStreamFlags] = "X0XX";
    context.UseColours(14, 1);
  }

  void SetPrinter(std::int32_t type, const std::string& port) {
    data.pool.PoolParameters[parameter::printerType] = type;
    data.pool.PoolTexts[poolText::printerPort] = port;
  }

  std::string TextAt(int row, int column, std::size_t length) const {
    // Screen columns count from 1 and string positions from 0, so column 20 starts at position 19.
    return Row(row).substr(static_cast<std::size_t>(column - 1), length);
  }

  ProgramContext context{data, console, Devices(), ErrorHandlerVariant::MAIN_PROGRAM};
};

// How a run of the screen stopped: it returned, or it waits for a key the script does not hold.
enum class ScreenStop { RETURNED, WAITING_FOR_A_KEY };

template <typename Operation>
ScreenStop StopOf(Operation&& operation) {
  // Running out of keys leaves the screen as an exception, which is how it can be stopped in the
  // middle of an edit. Other exceptions are not caught here and fail the test.
  try {
    operation();
  } catch (const KeyScriptExhausted&) {
    return ScreenStop::WAITING_FOR_A_KEY;
  }
  return ScreenStop::RETURNED;
}

TEST_F(PrinterSetupScreenFixture,
       ShowsBothChoicesAndTheDemonstrationLineWithEmptyFieldsForANewPool) {
  SetPrinter(PRINTER_NOT_SET_UP, "");
  data.handOff.demoMode = true;
  const ScreenStop stop = StopOf([&] { PrinterSetupScreen(context); });
  ASSERT_EQ(stop, ScreenStop::WAITING_FOR_A_KEY);

  const std::string title = " P R I N T E R    S E T U P ";
  const int titleColumn = CentredColumn(static_cast<int>(title.size()));
  EXPECT_EQ(TextAt(2, titleColumn, title.size()), title);
  EXPECT_EQ(console.AttributeAt(2, titleColumn), console.HighlightAttribute());
  EXPECT_EQ(TextAt(4, 20, 34), "1 - Epson Printers and Compatibles");
  EXPECT_EQ(TextAt(6, 20, 54), "2 - Hewlett Packard Laserjet Series II and Compatibles");
  EXPECT_EQ(TextAt(8, 20, 22), "3 - All other Printers");
  EXPECT_EQ(TextAt(10, 20, 23), "    Select Printer Type");
  EXPECT_EQ(TextAt(14, 20, 8), "1 - LPT1");
  EXPECT_EQ(TextAt(16, 20, 8), "2 - LPT2");
  EXPECT_EQ(TextAt(18, 20, 23), "    Select Printer Port");
  // The port is empty, so its field shows up by its attribute alone: column 20 is highlighted and
  // column 21 is not, which makes the field one cell wide.
  EXPECT_EQ(console.AttributeAt(18, 20), console.HighlightAttribute()) << "the port digit";
  EXPECT_EQ(console.AttributeAt(18, 21), console.NormalAttribute());
  const std::string demonstration = " Printer setup is always required when in DEMO Mode ";
  EXPECT_EQ(TextAt(21, 14, demonstration.size()), demonstration);
  EXPECT_EQ(console.AttributeAt(21, 14), console.HighlightAttribute());
  EXPECT_EQ(TextAt(24, 3, 12), "F10=CONTINUE");
  EXPECT_EQ(console.CharacterAt(1, 1), 201);
  EXPECT_EQ(console.CharacterAt(25, 80), 188);
  // The type field is being edited, empty, at row 10, column 20.
  EXPECT_EQ(console.cursor().row, 10);
  EXPECT_EQ(console.cursor().column, 20);
  EXPECT_EQ(console.CharacterAt(10, 20), ' ');
}

TEST_F(PrinterSetupScreenFixture,
       OutsideDemonstrationModeShowsTheCurrentPortAndNoDemonstrationLine) {
  SetPrinter(PRINTER_LASERJET, "LPT2:");
  const ScreenStop stop = StopOf([&] { PrinterSetupScreen(context); });
  ASSERT_EQ(stop, ScreenStop::WAITING_FOR_A_KEY);
  EXPECT_EQ(TextAt(18, 20, 1), "2");
  EXPECT_EQ(TextAt(10, 20, 1), "2") << "the type field proposes the current type";
  // Covers columns 2 to 79; the two edge columns are left out of the comparison.
  EXPECT_EQ(Row(21).substr(1, 78), std::string(78, ' '));
}

// One run of the screen: the printer before it, the keys, and what has to be left behind. In these
// cases a refused entry rings the bell once, so tones is the number of refusals.
struct SetupCase {
  std::string name;
  std::int32_t type;
  std::string port;
  KeyScript keys;
  std::int32_t typeAfter;
  std::string portAfter;
  int tones;
};

class PrinterSetupChoices : public PrinterSetupScreenFixture,
                            public ::testing::WithParamInterface<SetupCase> {};

TEST_P(PrinterSetupChoices, LeaveOnlyWithAValidTypeAndPortAndDeriveTheStrings) {
  const SetupCase& setup = GetParam();
  SetPrinter(setup.type, setup.port);
  Keys(setup.keys);
  // Called without StopOf on purpose of the check: a script that ends before the screen lets go
  // throws and fails the test, while keys left over are caught below.
  PrinterSetupScreen(context);

  const PoolDataBase& pool = data.pool;
  EXPECT_EQ(pool.PoolParameters[parameter::printerType], setup.typeAfter);
  EXPECT_EQ(pool.PoolTexts[poolText::printerPort], setup.portAfter);
  EXPECT_EQ(terminal.bellCount(), setup.tones);
  EXPECT_FALSE(terminal.HasKeysLeft());
  PrinterSettings expected;
  // Derived from the expected type and port and not from the pool, so settings left over from an
  // earlier type would show as a difference.
  DeriveControlStrings(expected, setup.typeAfter, setup.portAfter);
  EXPECT_EQ(data.printer, expected);
  // For PRINTER_OTHER the flags turn from X0XX into 0XXX; for the other types they stay X0XX.
  EXPECT_EQ(pool.PoolTexts[poolText::reportStreamFlags],
            std::string(setup.typeAfter == PRINTER_OTHER ? "0X" : "X0") + "XX");
  // Both fields keep their highlight when left.
  EXPECT_EQ(console.AttributeAt(10, 20), console.HighlightAttribute());
}

// A valid type digit moves on to the port without Enter. In the second case 4 rings the bell and
// stays in the type field, 3 is taken as the type, 2 lands in the port field and F10 leaves. In
// the last case Down on the empty type is refused, 3 is then accepted, and the port already in the
// pool is enough for F10.
INSTANTIATE_TEST_SUITE_P(
    PrinterSetupScreen, PrinterSetupChoices,
    ::testing::Values(
        SetupCase{"ProposedValuesTakenWithF10", PRINTER_LASERJET, "LPT2:", F10, PRINTER_LASERJET,
                  "LPT2:", 0},
        SetupCase{"TypeFourRefusedThenTypeThreeOnTheSecondPort", PRINTER_NOT_SET_UP, "",
                  Typed("4") + Typed("3") + Typed("2") + F10, PRINTER_OTHER, "LPT2:", 1},
        SetupCase{"TypeZeroRefused", PRINTER_NOT_SET_UP, "",
                  Typed("0") + Typed("1") + Typed("1") + F10, PRINTER_EPSON, "LPT1:", 1},
        SetupCase{"F10WithoutAPortGoesToThePortField", PRINTER_EPSON, "", F10 + Typed("1") + F10,
                  PRINTER_EPSON, "LPT1:", 1},
        SetupCase{"PortThreeRefusedAndEmptied", PRINTER_NOT_SET_UP, "",
                  Typed("1") + Typed("3") + Typed("2") + ENTER + DOWN + F10, PRINTER_EPSON,
                  "LPT2:", 1},
        SetupCase{"UpFromThePortFieldBackToTheType", PRINTER_EPSON, "LPT1:",
                  ENTER + UP + Typed("2") + Typed("2") + F10, PRINTER_LASERJET, "LPT2:", 0},
        SetupCase{"AnEmptyTypeIsRefusedWhateverKeyEndsIt", PRINTER_NOT_SET_UP,
                  "LPT1:", DOWN + Typed("3") + F10, PRINTER_OTHER, "LPT1:", 1}),
    CaseName<SetupCase>);

}  // namespace
}  // namespace talvora
