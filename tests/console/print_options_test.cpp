// The print options screen: its text by printer type, the page lengths and the pair it changes.
#include "console/print_options.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console_test_support.h"
#include "platform/headless_terminal.h"

namespace talvora::print_options_test {
namespace {

using namespace test_support;

// The pair 1 and 7 is the reverse of the 7 and 1 the fixture sets as screen colours, so a cell
// with this attribute stands out from normal text.
constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);
const KeyScript F10 = Pressed(scan::F10);
const KeyScript UP = Pressed(scan::UP);

// Drives SetPrintOptions with keys queued beforehand on a headless terminal, then checks the
// returned page length, the changed parameters and the text left on the console. Nothing is typed
// while the screen runs, so a script must hold enough keys to finish it.
class PrintOptionsFixture : public ::testing::Test {
 protected:
  PrintOptionsFixture() {
    console.colours() = ScreenColours{7, 1};
    console.UseNormalColours();
  }

  // Runs the screen on the results program's pair, [64] and [65].
  int Run(int printerType, const KeyScript& keys,
          PrintOptionsProgram program = PrintOptionsProgram::RESULTS_PROGRAM) {
    for (const KeyPress& key : keys) terminal.Press(key);
    const int lines = SetPrintOptions(
        console, editor, PrintOptionChoices{parameters[64], parameters[65]}, printerType, program);
    // Leftover keys mean the screen accepted a field or ended earlier than the script intended.
    // Too few keys show up differently, as a KeyScriptExhausted thrown out of the call.
    EXPECT_FALSE(terminal.HasKeysLeft()) << "the screen ended before its keys were used";
    return lines;
  }

  std::string Row(int row) const { return console.RowText(row); }
  // Whether the text stands at the row from the column.
  ::testing::AssertionResult ShowsAt(int row, int column, const std::string& expected) const {
    // Screen columns count from 1 and string positions from 0, hence the minus one. Text cut off
    // by the right edge comes back shorter and so fails the comparison.
    const std::string shown =
        Row(row).substr(static_cast<std::size_t>(column - 1), expected.size());
    if (shown == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "row " << row << " column " << column << " shows \"" << shown << "\"";
  }

  HeadlessTerminal terminal;
  FixedClock clock;
  // Members are built in the order declared, so the terminal and clock must stay above the console
  // that is given them.
  Console console{terminal, clock};
  FieldEditor editor;
  // Indexes run from 0 to 70 and all start at zero. Zero is not a valid heading method, so a test
  // that leaves [65] unset must type a 1 or 2 before F10 can end the screen.
  std::array<std::int32_t, 71> parameters{};
};

// One script with the results it must give. The name becomes part of the test's name, so it has to
// be unique and free of spaces and punctuation.
struct PageLengthCase {
  std::string name;
  int printerType;
  KeyScript keys;
  int linesPerPage;
  std::int32_t paperSize;
  std::int32_t headingMethod;
};

class PageLengthTest : public PrintOptionsFixture,
                       public ::testing::WithParamInterface<PageLengthCase> {};

// The LaserJet asks the paper first; each typed digit ends its field and moves to the other one.
TEST_P(PageLengthTest, TheChoicesGiveThePageLength) {
  const PageLengthCase& test = GetParam();
  // Both choices start at 1, so a 2 afterwards can only come from the keys, and the paper size
  // stays 1 for printers that are not asked for it.
  parameters[64] = 1;
  parameters[65] = 1;
  EXPECT_EQ(Run(test.printerType, test.keys), test.linesPerPage);
  EXPECT_EQ(parameters[64], test.paperSize);
  EXPECT_EQ(parameters[65], test.headingMethod);
}

// Headings on every page give 60 lines, or 62 for LaserJet letter and 81 for legal. Headings only
// on the first page add 200 to each: 260, 262 and 281. In the last case Enter keeps the letter
// paper, Up returns to that field, and the two 2s then choose legal paper and first-page headings,
// giving 281.
INSTANTIATE_TEST_SUITE_P(
    PrintOptions, PageLengthTest,
    ::testing::Values(PageLengthCase{"EpsonEveryPage", 1, Typed("1") + F10, 60, 1, 1},
                      PageLengthCase{"EpsonFirstPageOnly", 1, Typed("2") + F10, 260, 1, 2},
                      PageLengthCase{"OtherPrinterFirstPageOnly", 3, Typed("2") + F10, 260, 1, 2},
                      PageLengthCase{"LaserJetLetter", 2, Typed("1") + Typed("1") + F10, 62, 1, 1},
                      PageLengthCase{"LaserJetLegal", 2, Typed("2") + Typed("1") + F10, 81, 2, 1},
                      PageLengthCase{"LaserJetLetterFirstPageOnly", 2,
                                     Typed("1") + Typed("2") + F10, 262, 1, 2},
                      // Back on the paper field after the heading method, legal paper keeps it.
                      PageLengthCase{"LaserJetLetterThenLegal", 2,
                                     Typed("1") + Typed("2") + Typed("2") + F10, 281, 2, 2},
                      PageLengthCase{"LaserJetUpFromHeadingMethod", 2,
                                     ENTER + UP + Typed("2") + Typed("2") + F10, 281, 2, 2}),
    CaseName<PageLengthCase>);

TEST_F(PrintOptionsFixture, AStoredZeroShowsAndF10AsksAgainUntilOneOrTwoIsTyped) {
  parameters[65] = 0;
  terminal.Press(KeyPress::Extended(scan::F10));
  // The field is asked again after F10 on the 0 and after F10 on a 3; the 1 then stands.
  terminal.Type("3");
  terminal.Press(KeyPress::Extended(scan::F10));
  terminal.Type("1");
  terminal.Press(KeyPress::Extended(scan::F10));
  SetPrintOptions(console, editor, PrintOptionChoices{parameters[64], parameters[65]}, 1,
                  PrintOptionsProgram::RESULTS_PROGRAM);
  // An empty queue proves that the 0 and the 3 were both refused: had either been accepted, the
  // keys after it would remain.
  EXPECT_FALSE(terminal.HasKeysLeft());
  EXPECT_EQ(parameters[65], 1);
  // Refused values are asked again without the tone.
  EXPECT_EQ(terminal.bellCount(), 0);
}

TEST_F(PrintOptionsFixture, AStoredZeroShowsAsZeroInTheHighlight) {
  parameters[65] = 0;
  // With no keys the screen stops at its first field, as drawn.
  EXPECT_THROW(SetPrintOptions(console, editor, PrintOptionChoices{parameters[64], parameters[65]},
                               1, PrintOptionsProgram::RESULTS_PROGRAM),
               KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(13, 30, "1 - Print Page Headings on Every Page"));
  EXPECT_TRUE(ShowsAt(14, 30, "2 - Print Page Headings only on First Page"));
  EXPECT_EQ(Row(15), std::string(80, ' '));
  EXPECT_TRUE(ShowsAt(16, 8, "Select Heading Method 0"));
  // The label starts in column 8 and takes 22 characters with its trailing space, so the value
  // stands in column 30, where the cursor waits too.
  EXPECT_EQ(console.AttributeAt(16, 30), HIGHLIGHT);
  EXPECT_EQ(console.cursor().row, 16);
  EXPECT_EQ(console.cursor().column, 30);
}

TEST_F(PrintOptionsFixture, TheEpsonScreenNeitherShowsNorAsksThePaper) {
  // A stored 2 would mean legal paper on a LaserJet; here it must survive the run untouched,
  // because this printer type has no paper field.
  parameters[64] = 2;
  Run(1, Typed("2") + F10);
  EXPECT_EQ(parameters[64], 2);
  EXPECT_TRUE(ShowsAt(1, 30, " SET PRINT OPTIONS "));
  EXPECT_EQ(console.AttributeAt(1, 30), HIGHLIGHT);
  EXPECT_TRUE(
      ShowsAt(7, 5, "Printer type 1 above is the printer type you selected on Pool Setup. "));
  EXPECT_TRUE(ShowsAt(
      10, 2, "For this Printer type use 8 1/2 x 11 Paper. (1 or 2 Part)  Set your Printer"));
  EXPECT_TRUE(ShowsAt(11, 2, "to print at least 66 Lines per Page."));
  // The search covers the rows between the printer type line and the key line, so a paper field
  // drawn anywhere there would be caught.
  for (int row = 8; row <= 24; ++row) {
    EXPECT_EQ(Row(row).find("Paper Size"), std::string::npos) << "row " << row;
  }
  EXPECT_TRUE(ShowsAt(25, 2, "F10=CONTINUE"));
}

TEST_F(PrintOptionsFixture, TheOtherPrintersScreenPutsTheHeadingMethodBelowItsAdvice) {
  Run(3, Typed("1") + F10);
  EXPECT_TRUE(ShowsAt(10, 4, "1. For continuous form Printer use 8 1/2 x 11 Paper.(1 or 2 Part)"));
  EXPECT_TRUE(ShowsAt(18, 4, "   page."));
  EXPECT_TRUE(ShowsAt(20, 30, "1 - Print Page Headings on Every Page"));
  EXPECT_TRUE(ShowsAt(23, 8, "Select Heading Method 1"));
}

// The columns are where the two lines of the paper reminder begin, counted from 1.
struct LaserJetWordingCase {
  std::string name;
  PrintOptionsProgram program;
  int firstColumn;
  int secondColumn;
};

class LaserJetWordingTest : public PrintOptionsFixture,
                            public ::testing::WithParamInterface<LaserJetWordingCase> {};

TEST_P(LaserJetWordingTest, ThePaperReminderIsIndentedByProgram) {
  const LaserJetWordingCase& test = GetParam();
  parameters[64] = 2;
  parameters[65] = 1;
  // F10 alone accepts both stored values, which works only because each is already 1 or 2.
  Run(2, F10, test.program);
  EXPECT_TRUE(ShowsAt(9, 30, "1 - Letter Size Paper"));
  EXPECT_TRUE(ShowsAt(12, 11, "Select Paper Size  "));
  // Index 29 is column 30, just after the 19 characters of the label that starts in column 11.
  EXPECT_EQ(Row(12)[29], '2');
  const std::string first = "At the time of Printing you must insert the correct Paper Size. You";
  const std::string second = "will NOT be prompted for the Paper Size Changes.";
  // Comparing the position found, not just the text at a column, also fails if the sentence starts
  // further left. Column 9 is position 8.
  EXPECT_EQ(Row(16).find(first), static_cast<std::size_t>(test.firstColumn - 1));
  EXPECT_EQ(Row(17).find(second), static_cast<std::size_t>(test.secondColumn - 1));
  EXPECT_TRUE(ShowsAt(23, 8, "Select Heading Method 1"));
}

INSTANTIATE_TEST_SUITE_P(
    PrintOptions, LaserJetWordingTest,
    ::testing::Values(
        LaserJetWordingCase{"ResultsProgram", PrintOptionsProgram::RESULTS_PROGRAM, 9, 9},
        LaserJetWordingCase{"PlayerProgram", PrintOptionsProgram::PLAYER_PROGRAM, 10, 5}),
    CaseName<LaserJetWordingCase>);

// Each program hands the screen its own pair, so the other program's choices stay as they were.
TEST_F(PrintOptionsFixture, EachProgramChangesOnlyItsOwnPair) {
  parameters[64] = 1;
  parameters[65] = 1;
  parameters[66] = 1;
  parameters[67] = 1;
  // The keys are queued by hand because Run always passes [64] and [65], and this call needs the
  // other pair.
  for (const KeyPress& key : Typed("2") + Typed("2") + F10) terminal.Press(key);
  EXPECT_EQ(SetPrintOptions(console, editor, PrintOptionChoices{parameters[66], parameters[67]}, 2,
                            PrintOptionsProgram::PLAYER_PROGRAM),
            281);
  EXPECT_EQ(parameters[64], 1);
  EXPECT_EQ(parameters[65], 1);
  EXPECT_EQ(parameters[66], 2);
  EXPECT_EQ(parameters[67], 2);

  // The second run uses the same terminal and console, now with the results pair. Letter paper
  // with first-page headings gives 262, while the 2 and 2 stored by the first run must remain.
  EXPECT_EQ(Run(2, Typed("1") + Typed("2") + F10), 262);
  EXPECT_EQ(parameters[64], 1);
  EXPECT_EQ(parameters[65], 2);
  EXPECT_EQ(parameters[66], 2);
  EXPECT_EQ(parameters[67], 2);
}

}  // namespace
}  // namespace talvora::print_options_test
