// The player labels: their two questions below the menu, the label pitch, exact bytes of the
// labels and the demonstration pools on every printer type.
#include "players/player_labels_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "player_report_fixture.h"
#include "players/player_list_report.h"

namespace talvora {
namespace {

using test_support::Columns;
using test_support::Lines;
using test_support::operator+;
using test_support::Padded;
using test_support::Typed;

// Runs the label report with scripted keys and compares what it writes, byte by byte, with text
// built here. A test fills the pool's players and parameters, queues its keys, calls
// PrintPlayerLabels and then looks at the report file, the printer, the screen or the stored
// choices. The expected text comes from ExpectedLabels, which puts the blank lines of a pitch
// around label texts that are either the constants BAKER and COLE or built from the demonstration
// records. Keys have to be queued before the call, since the report reads them while it runs.
constexpr char LABELS_FILE[] = "PLYRLBS.RPT";

// An address field is 25 columns wide and is written in full even when it is empty, so its line is
// blanks and not an empty line.
const std::string NO_ADDRESS = Padded("", 25);

// Stores an accepted answer to both questions before each test, sequence 1 and pitch 4, so that
// F10 alone is enough to print. Tests that need another pitch overwrite it before they print.
class PlayerLabelsTest : public test_support::PlayerReportFixture {
 protected:
  PlayerLabelsTest() {
    data.pool.PoolParameters[parameter::labelSequence] = 1;
    data.pool.PoolParameters[parameter::linesPerLabel] = 4;
  }

  // Two players whose order by name is not their order by number, one of them without an address.
  void AddTwoPlayers() {
    // By name Baker (12) comes before Cole (4), by number Cole comes first, so the order of the
    // two labels shows which sequence was used.
    AddPlayer(12, {.lastName = "Baker",
                   .firstName = "Ann",
                   .middleInitial = "L",
                   .deptCode = "SALES",
                   .addressLine1 = "12 Elm St",
                   .addressLine2 = "Springfield",
                   .addressLine3 = "IL 62701"});
    AddPlayer(4, {.lastName = "Cole", .firstName = "Tom"});
  }

  // Queues the keys, prints and returns the text of the report file. A key left over means that
  // the report ended or went on sooner than the script expects.
  std::string Print(const test_support::KeyScript& keys) {
    Keys(keys);
    PrintPlayerLabels(context);
    EXPECT_FALSE(terminal.HasKeysLeft());
    return ReportFile(LABELS_FILE);
  }
};

// A count of 0 gives an empty string, which the pitches without blank lines above the text depend
// on.
std::string BlankLines(int count) {
  std::string lines;
  for (int line = 0; line < count; ++line) lines += Lines({""});
  return lines;
}

using LabelText = std::vector<std::string>;

// The name line starts in column 2 and has one blank between its parts. A missing initial or
// department keeps its width: in COLE the three blanks before the # are a separator, the initial
// and a separator, and the six after the 4 are a separator and five columns of department.
const LabelText BAKER = {
    Columns({{2, "Baker Ann L # 12 SALES"}}), Columns({{2, Padded("12 Elm St", 25)}}),
    Columns({{2, Padded("Springfield", 25)}}), Columns({{2, Padded("IL 62701", 25)}})};
// Without an address the label still has its four lines.
const LabelText COLE = {Columns({{2, "Cole Tom   # 4      "}}), Columns({{2, NO_ADDRESS}}),
                        Columns({{2, NO_ADDRESS}}), Columns({{2, NO_ADDRESS}})};

// NO is for a run that Esc ended, which prints no count line.
enum class Counted { YES, NO };

// The blank lines of a label of this pitch: the smaller half above its text, the larger below.
LabelSpacing SpacingFor(int linesPerLabel) {
  // Four lines of each label are its text. A pitch of 7 leaves 3 blank lines: 3 / 2 = 1 above and
  // (3 + 1) / 2 = 2 below.
  const int blankLines = linesPerLabel - 4;
  return LabelSpacing{blankLines / 2, (blankLines + 1) / 2};
}

// The labels after the reset string: each text between its blank lines, then (unless cancelled)
// the count after the blank lines of a label's top, and the blank lines of a top once more. The
// reset's blank is column 1 of the first name line, or the whole line that the first blank line
// above ends.
std::string ExpectedLabels(const std::vector<LabelText>& labels, LabelSpacing spacing,
                           Counted counted) {
  // At a pitch of 4 or 5 the first name line already holds the reset's blank as its column 1, and
  // a second one here would shift that line. From a pitch of 6 on the blank has to be added, and
  // the first blank line's end makes it a line of its own.
  std::string expected = spacing.blankLinesAbove == 0 ? "" : " ";
  for (const LabelText& label : labels) {
    expected += BlankLines(spacing.blankLinesAbove);
    for (const std::string& line : label) expected += Lines({line});
    expected += BlankLines(spacing.blankLinesBelow);
  }
  // At a pitch of 6 two labels give 12 lines, followed by a blank line, the count and a blank
  // line, 15 in all. Without the count, only the last of these blank lines follows the labels.
  if (counted == Counted::YES) {
    expected += BlankLines(spacing.blankLinesAbove) +
                Lines({Columns({{7, "PLAYER COUNT " + std::to_string(labels.size()) + " "}})});
  }
  return expected + BlankLines(spacing.blankLinesAbove);
}

struct SpacingCase {
  // The name becomes part of the test's name, so it may hold only letters, digits and underscores
  // and must be unique within its suite.
  const char* name;
  int linesPerLabel;
  int above;
  int below;
};

// GoogleTest uses this overload to show the parameter; without it a failure would list the bytes
// of the struct.
void PrintTo(const SpacingCase& testCase, std::ostream* out) { *out << testCase.name; }

class LabelSpacingTest : public PlayerLabelsTest,
                         public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(LabelSpacingTest, EachLabelIsItsTextBetweenItsBlankLines) {
  const SpacingCase& spacingCase = GetParam();
  // The split is checked twice against the table's own numbers, as the function's result here and
  // as printed lines below. SpacingFor is left out, so a mistake in it cannot hide one in the
  // report.
  EXPECT_EQ(LabelSpacingOf(spacingCase.linesPerLabel).blankLinesAbove, spacingCase.above);
  EXPECT_EQ(LabelSpacingOf(spacingCase.linesPerLabel).blankLinesBelow, spacingCase.below);
  const LabelSpacing spacing{spacingCase.above, spacingCase.below};
  AddTwoPlayers();
  data.pool.PoolParameters[parameter::linesPerLabel] = spacingCase.linesPerLabel;
  // All other printers: the reset string and the report-end string are empty, and no page ends.
  EXPECT_EQ(Print(test_support::F10), ExpectedLabels({BAKER, COLE}, spacing, Counted::YES));
  EXPECT_FALSE(context.reports.printCancelled);
  ExpectMenuLeftAsItWas();
}

// 4 and 14 are the ends of the accepted range. 5 and 7 leave an odd number of blank lines, and the
// odd one goes below the text.
INSTANTIATE_TEST_SUITE_P(
    LinesPerLabel, LabelSpacingTest,
    ::testing::Values(SpacingCase{"Four", 4, 0, 0}, SpacingCase{"Five", 5, 0, 1},
                      SpacingCase{"Six", 6, 1, 1}, SpacingCase{"Seven", 7, 1, 2},
                      SpacingCase{"Eight", 8, 2, 2}, SpacingCase{"Fourteen", 14, 5, 5}),
    test_support::CaseName<SpacingCase>);

// The two fields in turn: what the keys leave stored, how often the alert sounded and whether the
// labels were printed (in which order, with which pitch).
struct QuestionCase {
  const char* name;
  // The pitch before the keys are read. The sequence starts at the fixture's 1 in each case.
  std::int32_t storedLinesPerLabel;
  test_support::KeyScript keys;
  // The sequence and pitch stored afterwards, which keep accepted answers even when Esc then
  // leaves without printing.
  std::int32_t labelSequence;
  std::int32_t linesPerLabel;
  int alerts;
  bool printed;
};

void PrintTo(const QuestionCase& testCase, std::ostream* out) { *out << testCase.name; }

// Goes before a new pitch wherever the field already holds one other than 0, so that the typed
// digits replace it and do not mix with it.
const test_support::KeyScript RETYPE = test_support::CTRL_END;

// An accepted sequence digit moves on to the pitch without Enter, while a pitch can have two
// digits and waits for a key that ends it. In the case of the pitch's range, 3 and 15 each sound
// the alert and 14 is printed, which makes 2 alerts.
const QuestionCase QUESTION_CASES[] = {
    {"F10WithAPitchSetPrintsAtOnce", 8, test_support::F10, 1, 8, 0, true},
    // A pool that never printed labels has a pitch of 0: F10 asks it first.
    {"F10WithoutAPitchAsksForIt", 0, test_support::F10 + Typed("6") + test_support::F10, 1, 6, 0,
     true},
    {"ATypedSequenceGoesOnToThePitch", 8, Typed("3") + test_support::F10, 3, 8, 0, true},
    {"EnterInThePitchGoesBackToTheSequence", 4,
     test_support::ENTER + RETYPE + Typed("5") + test_support::ENTER + test_support::ESC, 1, 5, 0,
     false},
    {"UpInThePitchGoesBackToTheSequence", 4,
     test_support::DOWN + test_support::UP + Typed("2") + test_support::ESC, 2, 4, 0, false},
    {"APitchOutsideFourToFourteenIsAskedAgain", 4,
     test_support::ENTER + RETYPE + Typed("3") + test_support::ENTER + RETYPE + Typed("15") +
         test_support::F10 + RETYPE + Typed("14") + test_support::F10,
     1, 14, 2, true},
    {"ASequenceOutsideOneToThreeIsAskedAgain", 4, Typed("0") + Typed("4") + test_support::ESC, 1, 4,
     2, false},
    {"EscInThePitchLeavesWithoutPrinting", 4, test_support::ENTER + test_support::ESC, 1, 4, 0,
     false},
};

class LabelQuestionsTest : public PlayerLabelsTest,
                           public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(LabelQuestionsTest, TheKeysLeaveTheChoicesAndPrintOrNot) {
  const QuestionCase& questionCase = GetParam();
  AddTwoPlayers();
  data.pool.PoolParameters[parameter::linesPerLabel] = questionCase.storedLinesPerLabel;
  const std::string report = Print(questionCase.keys);
  EXPECT_EQ(data.pool.PoolParameters[parameter::labelSequence], questionCase.labelSequence);
  EXPECT_EQ(data.pool.PoolParameters[parameter::linesPerLabel], questionCase.linesPerLabel);
  EXPECT_EQ(terminal.bellCount(), questionCase.alerts);
  if (questionCase.printed) {
    const LabelSpacing spacing = SpacingFor(questionCase.linesPerLabel);
    // The cases that print use sequence 1 or 3, so the order by name and the order by number are
    // enough here.
    const std::vector<LabelText> labels = questionCase.labelSequence == 3
                                              ? std::vector<LabelText>{COLE, BAKER}
                                              : std::vector<LabelText>{BAKER, COLE};
    EXPECT_EQ(report, ExpectedLabels(labels, spacing, Counted::YES));
  } else {
    EXPECT_FALSE(ReportFileWritten(LABELS_FILE));
  }
  ExpectMenuLeftAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Keys, LabelQuestionsTest, ::testing::ValuesIn(QUESTION_CASES),
                         test_support::CaseName<QuestionCase>);

struct PitchShownCase {
  const char* name;
  std::int32_t linesPerLabel;
  // Two characters, since the pitch field covers columns 22 and 23.
  const char* shown;
};

void PrintTo(const PitchShownCase& testCase, std::ostream* out) { *out << testCase.name; }

class LabelQuestionScreenTest : public PlayerLabelsTest,
                                public ::testing::WithParamInterface<PitchShownCase> {};

// The pitch stands highlighted at row 23, a one-digit pitch with a highlighted blank after it.
TEST_P(LabelQuestionScreenTest, TheQuestionsStandBelowTheMenu) {
  data.pool.PoolParameters[parameter::labelSequence] = 2;
  data.pool.PoolParameters[parameter::linesPerLabel] = GetParam().linesPerLabel;
  // No key is queued, so the first read throws and leaves the screen as it stands before any
  // answer, with both questions on it.
  EXPECT_THROW(PrintPlayerLabels(context), KeyScriptExhausted);
  EXPECT_TRUE(ShowsAt(16, 17, "LABEL SEQUENCE:"));
  EXPECT_TRUE(ShowsAt(17, 21, " 1 - NAME"));
  EXPECT_TRUE(ShowsAt(18, 21, " 2 - DEPT/NAME"));
  EXPECT_TRUE(ShowsAt(19, 21, " 3 - PLAYER #"));
  EXPECT_TRUE(ShowsAt(20, 14, "Option  2"));
  EXPECT_EQ(console.AttributeAt(20, 22), test_support::HIGHLIGHT);
  // The pitch in columns 22 and 23 and two blanks put ENTER in column 26, the column checked below
  // for the normal attribute.
  EXPECT_TRUE(
      ShowsAt(23, 22, std::string(GetParam().shown) + "  ENTER # of lines per Label (4-14)"));
  EXPECT_EQ(console.AttributeAt(23, 22), test_support::HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(23, 23), test_support::HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(23, 26), test_support::NORMAL);
  // ESC=EXIT ends in column 78, and the two blanks fill the row up to 80.
  EXPECT_EQ(Row(25), Columns({{2, "F10=CONTINUE"}, {71, "ESC=EXIT"}}) + "  ");
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(Row(row), menuRows[row]) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Pitches, LabelQuestionScreenTest,
                         ::testing::Values(PitchShownCase{"OneDigit", 7, "7 "},
                                           PitchShownCase{"TwoDigits", 12, "12"},
                                           PitchShownCase{"NeverSet", 0, "0 "},
                                           PitchShownCase{"DamagedShowsNothing", -40, "  "}),
                         test_support::CaseName<PitchShownCase>);

// The x is used up without ending the labels, and Print checks that both keys are gone. The
// expected text is Baker's six lines and one blank line, the one that ends every report of this
// pitch.
TEST_F(PlayerLabelsTest, EscWhilePrintingEndsTheLabelsWithoutTheirCount) {
  AddTwoPlayers();
  data.pool.PoolParameters[parameter::linesPerLabel] = 6;
  // The Esc waits behind F10: the first label is printed before the poll finds it.
  EXPECT_EQ(Print(test_support::F10 + Typed("x") + test_support::ESC),
            ExpectedLabels({BAKER}, SpacingFor(6), Counted::NO));
  EXPECT_TRUE(context.reports.printCancelled);
  ExpectMenuLeftAsItWas();
}

// What remains is the reset's blank on a line of its own, the count and one blank line.
TEST_F(PlayerLabelsTest, WithoutPlayersOnlyTheCount) {
  data.pool.PoolParameters[parameter::linesPerLabel] = 6;
  EXPECT_EQ(Print(test_support::F10), ExpectedLabels({}, SpacingFor(6), Counted::YES));
}

struct LabelPrinterCase {
  const char* name;
  std::int32_t printerType;
};

void PrintTo(const LabelPrinterCase& testCase, std::ostream* out) { *out << testCase.name; }

class LabelPrinterTest : public PlayerLabelsTest,
                         public ::testing::WithParamInterface<LabelPrinterCase> {};

// Straight to the printer: the reset string and its blank, no paper-size, spacing or page-end
// string, and the report-end string last.
TEST_P(LabelPrinterTest, ThePrinterGetsOnlyTheResetAndTheReportEnd) {
  // With reportsToFile at 0 the text goes to LPT1: and no file is made, so Print, which reads the
  // report file, does not fit here.
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  UsePrinter(GetParam().printerType);
  AddTwoPlayers();
  data.pool.PoolParameters[parameter::linesPerLabel] = 7;
  Keys(test_support::F10);
  PrintPlayerLabels(context);
  const PrinterSettings& codes = data.printer;
  EXPECT_EQ(printers.printed["LPT1:"],
            codes.printerResetCodes + ExpectedLabels({BAKER, COLE}, SpacingFor(7), Counted::YES) +
                codes.reportEndCodes);
  EXPECT_TRUE(files.files.empty());
}

INSTANTIATE_TEST_SUITE_P(PrinterTypes, LabelPrinterTest,
                         ::testing::Values(LabelPrinterCase{"Epson", PRINTER_EPSON},
                                           LabelPrinterCase{"LaserJet", PRINTER_LASERJET},
                                           LabelPrinterCase{"AllOther", PRINTER_OTHER}),
                         test_support::CaseName<LabelPrinterCase>);

struct LabelDemonstrationCase {
  const char* name;
  int pool;
  std::int32_t printerType;
};

void PrintTo(const LabelDemonstrationCase& testCase, std::ostream* out) { *out << testCase.name; }

class LabelDemonstrationTest : public PlayerLabelsTest,
                               public ::testing::WithParamInterface<LabelDemonstrationCase> {};

// The demonstration pools in their own order and pitch (the first by name with 6 lines a label,
// the second by number with 8), the labels built straight from the records.
TEST_P(LabelDemonstrationTest, EveryPlayerInUseGetsALabel) {
  // Has to come before the parameters are read, because loading brings the pool's own sequence and
  // pitch in place of the fixture's 1 and 4. The two ASSERT_EQ checks below confirm it.
  LoadDemonstration(GetParam().pool);
  UsePrinter(GetParam().printerType);
  const PoolDataBase& pool = data.pool;
  const std::int32_t sequence = pool.PoolParameters[parameter::labelSequence];
  const std::int32_t linesPerLabel = pool.PoolParameters[parameter::linesPerLabel];
  ASSERT_EQ(sequence, GetParam().pool == 1 ? 1 : 3);
  ASSERT_EQ(linesPerLabel, GetParam().pool == 1 ? 6 : 8);

  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  const auto trimmed = [](const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  const auto upper = [](std::string text) {
    for (char& character : text)
      character = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    return text;
  };
  // Numbers start at 1 and playerSlots itself still counts. The result is in order of number,
  // which is already right for sequence 3.
  std::vector<int> order;
  for (int number = 1; number <= pool.PoolParameters[parameter::playerSlots]; ++number) {
    if (pool.Players[number].InUse()) order.push_back(number);
  }
  // The number as the last part of the key settles equal names, so the order is fixed although
  // std::sort is not stable.
  if (sequence == 1) {
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const PlayerRecord& first = pool.Players[a];
      const PlayerRecord& second = pool.Players[b];
      return std::make_tuple(upper(first.lastName), upper(first.firstName),
                             upper(first.middleInitial),
                             a) < std::make_tuple(upper(second.lastName), upper(second.firstName),
                                                  upper(second.middleInitial), b);
    });
  }
  // A pool with hardly any players would let the comparison pass without proving much.
  ASSERT_GE(order.size(), 20u);
  std::vector<LabelText> labels;
  for (int number : order) {
    const PlayerRecord& player = pool.Players[number];
    // Only the names are trimmed. The other fields go in at the width the record holds, so their
    // trailing blanks are part of the expected bytes.
    labels.push_back({Columns({{2, trimmed(player.lastName) + " " + trimmed(player.firstName) +
                                       " " + player.middleInitial + " # " + std::to_string(number) +
                                       " " + player.deptCode}}),
                      Columns({{2, player.addressLine1}}), Columns({{2, player.addressLine2}}),
                      Columns({{2, player.addressLine3}})});
  }
  const PrinterSettings& codes = data.printer;
  EXPECT_EQ(Print(test_support::F10),
            codes.printerResetCodes +
                ExpectedLabels(labels, SpacingFor(linesPerLabel), Counted::YES) +
                codes.reportEndCodes);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, LabelDemonstrationTest,
    ::testing::Values(LabelDemonstrationCase{"Demo1Epson", 1, PRINTER_EPSON},
                      LabelDemonstrationCase{"Demo1LaserJet", 1, PRINTER_LASERJET},
                      LabelDemonstrationCase{"Demo1AllOther", 1, PRINTER_OTHER},
                      LabelDemonstrationCase{"Demo2Epson", 2, PRINTER_EPSON},
                      LabelDemonstrationCase{"Demo2LaserJet", 2, PRINTER_LASERJET},
                      LabelDemonstrationCase{"Demo2AllOther", 2, PRINTER_OTHER}),
    test_support::CaseName<LabelDemonstrationCase>);

}  // namespace
}  // namespace talvora
