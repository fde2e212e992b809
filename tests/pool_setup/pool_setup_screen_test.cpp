// The pool setup screen: the checks made on F10, each with its message and the field to edit
// again, what is stored (those settings and nothing else), Esc, the colours and the printer setup.
#include "pool_setup/pool_setup_screen.h"

#include <gtest/gtest.h>

#include "ledger/ledger.h"
#include "setup_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// Where the fields stand: the left column, the right column, and the two wide rows.
constexpr int LEFT = 31;
// Labels and their dots take 28 columns and a blank follows, so a label at column 42 has its value
// at 42 + 29 = 71, and one at column 2 has it at 31.
constexpr int RIGHT = 71;
// The wide rows have shorter labels: "Report Path... " is 15 characters from column 2, so the
// value starts at 17.
constexpr int WIDE = 17;

// Run gives true when the screen was left and false when the keys ran out with it still open. Each
// run starts again at the title field, but the pool, the colours and the files carry over from one
// run to the next within a test.
class PoolSetupScreenTest : public SetupProgramTest {
 protected:
  bool Run(const KeyScript& keys) {
    Keys(keys);
    return RunsToTheEnd(PoolSetupScreen);
  }
  // A second copy of the sample pool that no run touches, used both to see that nothing was stored
  // and to undo what an earlier run stored.
  const PoolDataBase original = PoolToSetUp();
};

// The keys stop short of F10, which the test adds. Row and column are where the cursor must rest
// after the refusal, which need not be the field typed last.
struct RefusalCase {
  std::string name;
  KeyScript keys;
  std::string message;
  int row;
  int column;
};

class PoolSetupRefusals : public PoolSetupScreenTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

// A refusal keeps the screen open, so the run ends for want of keys and returns false. The
// message, the cursor and the pool are then checked as that one run left them.
TEST_P(PoolSetupRefusals, SoundTheToneShowTheMessageAndEditTheFieldAgainWithNothingStored) {
  const RefusalCase& refusal = GetParam();
  ASSERT_FALSE(Run(refusal.keys + F10));
  EXPECT_GE(terminal.bellCount(), 1);
  EXPECT_TRUE(
      ShowsAt(25, CentredColumn(static_cast<int>(refusal.message.size())), refusal.message));
  EXPECT_EQ(console.cursor().row, refusal.row);
  EXPECT_EQ(console.cursor().column, refusal.column);
  EXPECT_EQ(data.pool, original);
}

// Enter goes to the next field and Retyped replaces a field and moves on. Counting the title as 0,
// fields 1 to 10 stand on rows 5 to 14 on the left, and fields 11 to 21 on rows 5 to 15 on the
// right; the report path is 22, on row 16. So Enter 17 times reaches the foreground on row 11. For
// a sum, 60 is typed in field 2, which leaves the cursor on 3, and 8 more Enters reach the
// deduction in 11: 60 + 40 leaves nothing. Equal colours are reported on the background, though
// the foreground was typed.
INSTANTIATE_TEST_SUITE_P(
    PoolSetupScreen, PoolSetupRefusals,
    ::testing::Values(
        RefusalCase{"APercentageOf101", ENTER * 2 + Retyped("101"),
                    " PERCENTAGES ARE FROM 0 TO 100 ", 6, LEFT},
        RefusalCase{"AFeeOfThreeDecimals", ENTER + Retyped("12.345"),
                    " FEES ARE DOLLARS AND CENTS FROM 0 TO 9999.99 ", 5, LEFT},
        RefusalCase{"AFeeAbove9999_99", ENTER * 7 + Retyped("10000"),
                    " FEES ARE DOLLARS AND CENTS FROM 0 TO 9999.99 ", 11, LEFT},
        RefusalCase{"AFeeWithTwoPoints", ENTER * 10 + Retyped("1.2.3"),
                    " FEES ARE DOLLARS AND CENTS FROM 0 TO 9999.99 ", 14, LEFT},
        RefusalCase{"NeitherMondayNorTieBreaker", ENTER * 9 + Retyped("X"),
                    " M FOR THE MONDAY NIGHT OPTION, T FOR THE TIE BREAKER OPTION ", 13, LEFT},
        RefusalCase{"ExpenseAndDeductionLeaveNothing",
                    ENTER * 2 + Retyped("60") + ENTER * 8 + Retyped("40"),
                    " EXPENSE + POT OF GOLD DEDUCTION LEAVE NOTHING TO DISTRIBUTE ", 5, RIGHT},
        RefusalCase{"PotOfGoldSharesAddingTo110", ENTER * 12 + Retyped("60"),
                    " THE POT OF GOLD PLACES ADD UP TO MORE THAN 100% ", 6, RIGHT},
        RefusalCase{"AForegroundOf16", ENTER * 17 + Retyped("16"),
                    " THE FOREGROUND COLOUR IS FROM 0 TO 15 ", 11, RIGHT},
        RefusalCase{"ABackgroundOf8", ENTER * 18 + Retyped("8"),
                    " THE BACKGROUND COLOUR IS FROM 0 TO 7 ", 12, RIGHT},
        RefusalCase{"ForegroundAndBackgroundTheSame", ENTER * 17 + Retyped("1"),
                    " FOREGROUND AND BACKGROUND MUST DIFFER ", 12, RIGHT},
        RefusalCase{"AReportPathThatIsNoDirectory", ENTER * 22 + Retyped("/home/pool/nothing"),
                    " THE REPORT PATH IS NOT A DIRECTORY THAT CAN BE WRITTEN ", 16, WIDE},
        RefusalCase{"ReportsToFilesWithoutAPath", ENTER * 20 + Retyped("Y") + ENTER + Retyped(""),
                    " REPORTS TO FILES NEED A REPORT PATH ", 16, WIDE}),
    CaseName<RefusalCase>);

// Every field typed anew, in the order of the screen.
KeyScript EveryFieldTyped() {
  // The 23 values match fields 0 to 22 one for one. A field added to the screen needs its value
  // here at the same place, or the later values land one field too early.
  KeyScript keys;
  for (const char* value :
       {"Main Office", "12.5", "8",  "25", "N", "Y",  "Y", "3", "Y", "T", ".75", "15",
        "60",          "25",   "15", "Y",  "N", "15", "4", "N", "Y", "N", "/tmp"}) {
    keys = keys + Retyped(value);
  }
  return keys;
}

TEST_F(PoolSetupScreenTest, F10StoresExactlyTheSettingsOfTheScreen) {
  // The last "Y" answers the question that F10 asks because fees and percentages change.
  ASSERT_TRUE(Run(EveryFieldTyped() + F10 + Typed("Y")));
  // The expected pool is the original with the typed settings changed, so a write to any other
  // setting makes the comparison fail.
  PoolDataBase expected = original;
  expected.PoolTexts[poolText::poolTitle] = "Main Office";
  // A reference, so that the assignments below change the expected pool itself and not a copy of
  // its parameters.
  std::array<std::int32_t, LAST_POOL_PARAMETER + 1>& parameters = expected.PoolParameters;
  // Fees are kept in whole cents: 12.5 becomes 1250, 3 becomes 300 and .75 becomes 75.
  parameters[parameter::regularEntryFee] = 1250;
  parameters[parameter::processingExpensePercent] = 8;
  parameters[parameter::regularSecondPlacePercent] = 25;
  // Yes is stored as -1 and no as 0.
  parameters[parameter::pointValuesInUse] = 0;
  parameters[parameter::ytdStandingsInUse] = -1;
  parameters[parameter::rightOptionInUse] = -1;
  parameters[parameter::rightOptionEntryFee] = 300;
  parameters[parameter::mondayTieOptionInUse] = -1;
  // One flag holds the choice of M or T, and T clears it.
  parameters[parameter::optionIsMondayNight] = 0;
  parameters[parameter::mondayTieOptionEntryFee] = 75;
  parameters[parameter::potOfGoldDeductionPercent] = 15;
  parameters[parameter::potOfGoldFirstPercent] = 60;
  parameters[parameter::potOfGoldSecondPercent] = 25;
  parameters[parameter::potOfGoldThirdPercent] = 15;
  parameters[parameter::shortSheetLabels] = -1;
  parameters[parameter::sendEarlyNotice] = 0;
  parameters[parameter::foregroundColour] = 15;
  parameters[parameter::backgroundColour] = 4;
  // "N" for the warning tone is stored as a duration of 0.
  parameters[parameter::toneDuration] = 0;
  parameters[parameter::reportsToFile] = -1;
  // The path was typed without its last slash, which is added when it is stored.
  expected.PoolTexts[poolText::reportPath] = "/tmp/";
  EXPECT_EQ(data.pool, expected);
  // The colours in use must follow the stored ones, as they are held apart from the pool.
  EXPECT_EQ(data.normalForeground, 15);
  EXPECT_EQ(data.normalBackground, 4);
}

TEST_F(PoolSetupScreenTest, TheFieldsShowThePoolAndMoneyAsDollarsAndCents) {
  ASSERT_FALSE(Run(NO_KEYS));
  EXPECT_TRUE(ShowsAt(1, CentredColumn(12), " POOL SETUP "));
  EXPECT_TRUE(ShowsAt(3, 2, "Pool Title.... Shipping, Receiving"));
  // The pool holds 200 cents here. The blank after the figure belongs to the expectation, so
  // nothing may stand directly behind it.
  EXPECT_TRUE(ShowsAt(5, 2, "Regular Entry Fee........... 2.00 "));
  EXPECT_TRUE(ShowsAt(14, 2, "Monday/Tie Option Fee....... 0.50 "));
  EXPECT_TRUE(ShowsAt(13, 2, "Monday or Tie Breaker (M/T). M"));
  EXPECT_TRUE(ShowsAt(5, 42, "Pot of Gold Deduction %..... 10 "));
  EXPECT_TRUE(ShowsAt(13, 42, "Warning Tone (Y/N).......... Y"));
  EXPECT_TRUE(ShowsAt(16, 2, "Report Path... " + REPORTS_DIRECTORY));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_TRUE(ShowsAt(25, 33, "F7=PRINTER SETUP"));
  EXPECT_TRUE(ShowsAt(25, 71, "ESC=EXIT"));
}

// The setting lives in the pool's ledger, off by default; F10 adds a line only when it changes.
TEST_F(PoolSetupScreenTest, PrizesSettledNetIsKeptInTheLedgerAndOffByDefault) {
  constexpr char LEDGER[] = "/home/pool/WKLG02.DAT";
  ASSERT_FALSE(Run(NO_KEYS));
  EXPECT_TRUE(ShowsAt(15, 42, "Prizes Settled Net (Y/N).... N"));
  // Enter 21 times reaches the setting. No "Y" follows F10, because this is neither an amount nor
  // a percentage and so raises no question.
  ASSERT_TRUE(Run(ENTER * 21 + Retyped("Y") + F10));
  ASSERT_EQ(files.files.count(LEDGER), 1u);
  const LedgerRead ledger = ReadLedger(files.files.at(LEDGER));
  ASSERT_EQ(ledger.lines.size(), 1u);
  EXPECT_EQ(ledger.lines[0].kind, LedgerKind::SETTLE_NET);
  EXPECT_TRUE(SettlesNet(ledger));
  // The pool must not change at all, since the setting is kept in the ledger file alone.
  EXPECT_EQ(data.pool, original);
  // Shown as stored; F10 without a change writes nothing more.
  const std::string before = files.files.at(LEDGER);
  ASSERT_TRUE(Run(F10));
  EXPECT_EQ(files.files.at(LEDGER), before);
  ASSERT_TRUE(Run(ENTER * 21 + Retyped("N") + F10));
  EXPECT_FALSE(SettlesNet(ReadLedger(files.files.at(LEDGER))));
}

TEST_F(PoolSetupScreenTest, SharesAddingTo90AskWhetherTheRestStaysInThePot) {
  // The other two places pay 50% together, so 40 for the first makes 90.
  const KeyScript shares = ENTER * 12 + Retyped("40") + F10;
  const std::string question = " PLACES PAY 90%, THE REST STAYS IN THE POT - OK? N (Y/N) ";
  ASSERT_FALSE(Run(shares));
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));

  // "N": the first place's share again, with the key legends back on row 25.
  ASSERT_FALSE(Run(shares + Typed("N")));
  EXPECT_EQ(console.cursor().row, 6);
  EXPECT_EQ(console.cursor().column, RIGHT);
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_EQ(data.pool, original);

  // "Y", and "Y" to the changes shown: stored as typed.
  ASSERT_TRUE(Run(shares + Typed("Y") + Typed("Y")));
  EXPECT_EQ(data.pool.PoolParameters[parameter::potOfGoldFirstPercent], 40);
}

TEST_F(PoolSetupScreenTest, WithoutAPotOfGoldTheSharesAreNotAdded) {
  // The deduction and then the first share become 0. The shares now add up to 50, yet a single "Y"
  // is enough: it answers the question about changed amounts, and the one about the rest of the
  // pot is not asked.
  ASSERT_TRUE(Run(ENTER * 11 + Retyped("0") + Retyped("0") + F10 + Typed("Y")));
  EXPECT_EQ(data.pool.PoolParameters[parameter::potOfGoldDeductionPercent], 0);
  EXPECT_EQ(data.pool.PoolParameters[parameter::potOfGoldFirstPercent], 0);
  EXPECT_EQ(terminal.bellCount(), 1) << "only the tone of the question about the changes shown";
}

TEST_F(PoolSetupScreenTest, EscLeavesThePoolAndTheColoursAsTheyWere) {
  // The title leaves the cursor on field 1, and 16 Enters more reach the foreground in field 17.
  // The background follows it.
  const KeyScript changes = Retyped("Another title") + ENTER * 16 + Retyped("15") + Retyped("4");
  ASSERT_FALSE(Run(changes));
  EXPECT_EQ(console.colours().normalForeground, 15) << "the screen shows the colours typed";
  EXPECT_EQ(console.colours().normalBackground, 4);
  // The attribute is the background times 16 plus the foreground: 4 * 16 + 15 = 79.
  EXPECT_EQ(console.AttributeAt(3, 2), 4 * 16 + 15);
  EXPECT_EQ(data.pool, original);
  // The run above stopped inside the screen with the typed colours still showing. They are put
  // back so that the next run starts from 14 on 1 and Esc has those to restore.
  context.UseColours(14, 1);

  ASSERT_TRUE(Run(changes + ESC + Typed("Y")));
  EXPECT_EQ(data.pool, original);
  EXPECT_EQ(console.colours().normalForeground, 14);
  EXPECT_EQ(data.normalBackground, 1);
}

TEST_F(PoolSetupScreenTest, TheToneSwitchedOnAgainGetsTheStandardTone) {
  // Both values are cleared, so the duration and frequency checked below can only have come from
  // the screen.
  data.pool.PoolParameters[parameter::toneDuration] = 0;
  data.pool.PoolParameters[parameter::toneFrequency] = 0;
  ASSERT_TRUE(Run(ENTER * 19 + Retyped("Y") + F10));
  EXPECT_EQ(data.pool.PoolParameters[parameter::toneDuration], 4);
  EXPECT_EQ(data.pool.PoolParameters[parameter::toneFrequency], 800);
}

TEST_F(PoolSetupScreenTest, F7RunsThePrinterSetupAndComesBackToTheSameField) {
  // Three Enters put the cursor on the second place percentage, row 7, a field other than the
  // first. A return to the top of the screen would therefore be noticed.
  ASSERT_FALSE(Run(ENTER * 3 + F7));
  EXPECT_TRUE(ShowsAt(2, CentredColumn(28), " P R I N T E R    S E T U P "));
  // The "1" chooses the printer and the "2" its port; F10 then ends the printer setup and not the
  // pool setup.
  const KeyScript epsonOnTheSecondPort = ENTER * 3 + F7 + Typed("1") + Typed("2") + F10;
  ASSERT_FALSE(Run(epsonOnTheSecondPort));
  EXPECT_TRUE(ShowsAt(1, CentredColumn(12), " POOL SETUP "));
  EXPECT_TRUE(ShowsAt(18, 2, "Printer: Epson and compatibles on LPT2"));
  EXPECT_EQ(console.cursor().row, 7);
  EXPECT_EQ(data.pool.PoolParameters[parameter::printerType], PRINTER_EPSON);
  // The choice must reach the printer in use as well as the pool's own setting.
  EXPECT_EQ(data.printer.printerTypeInUse, PRINTER_EPSON);
  // The run above already stored the printer. With the original back, the port checked at the end
  // must come from the next run.
  data.pool = original;
  // Esc leaves without a question, so a printer chosen through F7 does not count as a change that
  // could be dropped.
  ASSERT_TRUE(Run(epsonOnTheSecondPort + ESC));
  EXPECT_EQ(data.pool.PoolTexts[poolText::printerPort], "LPT2:") << "the printer is kept as chosen";
}

// Money typed is money meant: a number typed from a field's first key takes the place of the one
// shown, and editing inside a field with the cursor keys works as it always has.
TEST_F(PoolSetupScreenTest, ANumberTypedOverAFieldTakesItsPlace) {
  // Typed, unlike Retyped, does not clear the field first, and "\r" is the Enter that leaves it.
  // In the deduction the cursor key comes first, so the 10 shown is edited and not replaced: the 5
  // goes over its 0 and makes 15.
  const KeyScript typedOver = ENTER + Typed("10\r") + ENTER + Typed("5\r") + ENTER * 7 +
                              Pressed(scan::RIGHT) + Typed("5\r") + F10 + Typed("Y");
  ASSERT_TRUE(Run(typedOver));
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularEntryFee], 1000)
      << "10 where 2.00 stood is 10.00";
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularSecondPlacePercent], 5)
      << "5 where 30 stood is 5";
  EXPECT_EQ(data.pool.PoolParameters[parameter::potOfGoldDeductionPercent], 15)
      << "5 typed after the 1 of 10";
}

// F10 shows the money and percentages that change, old and new, and asks; "N" goes back to the
// first of them with nothing stored, "Y" stores.
TEST_F(PoolSetupScreenTest, F10ShowsTheMoneyAndPercentagesThatChangeAndAsks) {
  // Two figures change and so does a yes or no. Only the figures may appear in the window.
  const KeyScript changes = ENTER + Typed("10\r") + ENTER + Typed("5\r") + Retyped("N") + F10;
  ASSERT_FALSE(Run(changes));
  EXPECT_TRUE(ShowsAt(7, 17, "CHANGED                           OLD        NEW"));
  EXPECT_TRUE(ShowsAt(8, 17, "Regular Entry Fee...........     2.00      10.00"));
  EXPECT_TRUE(ShowsAt(9, 17, "2nd Place % of Regular......      30%         5%"));
  EXPECT_TRUE(ShowsAt(6, 14, "\xC9\xCD"));
  // The frame ends on row 10, directly under the two changes on rows 8 and 9, so there is no line
  // for Point Values.
  EXPECT_TRUE(ShowsAt(10, 66, "\xCD\xBC"));
  const std::string question = " STORE THESE AMOUNTS AND PERCENTAGES? N (Y/N) ";
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));
  // In the question the proposed N has 38 characters before it, so the cursor stands 38 columns
  // after its start.
  EXPECT_EQ(console.cursor().column, CentredColumn(static_cast<int>(question.size())) + 38)
      << "on the proposed N";

  // Enter takes the proposed N.
  ASSERT_FALSE(Run(changes + ENTER));
  EXPECT_EQ(data.pool, original);
  // The cursor goes to the fee, the first amount that changed, and not to Point Values where F10
  // was pressed.
  EXPECT_EQ(console.cursor().row, 5);
  EXPECT_EQ(console.cursor().column, LEFT);
  EXPECT_TRUE(ShowsAt(8, 2, "Point Values (Y/N).......... N")) << "the screen again, as typed";
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));

  ASSERT_TRUE(Run(changes + Typed("Y")));
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularEntryFee], 1000);
  EXPECT_EQ(data.pool.PoolParameters[parameter::pointValuesInUse], 0);
}

// A change of anything but money and percentages, or the same amount typed another way, is stored
// without the window.
TEST_F(PoolSetupScreenTest, WithoutAChangeOfMoneyF10StoresAtOnce) {
  // The fee is compared as an amount and not as text: "2" and the 2.00 shown are both 200 cents.
  ASSERT_TRUE(Run(Retyped("Main Office") + Typed("2\r") + F10));
  EXPECT_EQ(data.pool.PoolTexts[poolText::poolTitle], "Main Office");
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularEntryFee], 200);
  EXPECT_EQ(terminal.bellCount(), 0);
}

// Esc without a change leaves at once; with one it asks whether to drop it, "N" proposed, and "N"
// goes on editing where Esc was pressed with what was typed.
TEST_F(PoolSetupScreenTest, EscWithChangesAsksWhetherToDropThem) {
  // Esc comes while the fee is still being edited, so the text in the open field has to be read as
  // an amount before it is compared.
  ASSERT_TRUE(Run(ENTER + Typed("2.0") + ESC));
  EXPECT_EQ(terminal.bellCount(), 0) << "2.0 is the fee that is stored";

  const KeyScript changed = ENTER + Typed("7") + ESC;
  ASSERT_FALSE(Run(changed));
  const std::string question = " DROP THE CHANGES? N (Y/N) ";
  EXPECT_TRUE(ShowsAt(25, CentredColumn(static_cast<int>(question.size())), question));

  ASSERT_FALSE(Run(changed + ENTER));
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
  EXPECT_EQ(console.cursor().row, 5) << "still on the fee";
  // The blanks after the 7 show that the rest of the old 2.00 is gone from the field.
  EXPECT_TRUE(ShowsAt(5, LEFT, "7   "));
  EXPECT_EQ(data.pool, original);

  // "N" returns to the fee, F10 then finds a changed amount and asks its own question, and the
  // last "Y" answers that one.
  ASSERT_TRUE(Run(changed + Typed("N") + F10 + Typed("Y")));
  EXPECT_EQ(data.pool.PoolParameters[parameter::regularEntryFee], 700) << "what was typed is kept";

  // The run above stored 7.00. Without the original back, typing 7 would be no change and Esc
  // would leave without asking.
  data.pool = original;
  ASSERT_TRUE(Run(changed + Typed("Y")));
  EXPECT_EQ(data.pool, original);
}

}  // namespace
}  // namespace talvora
