// Printing pick sheets: the range screen, its fields, the test lines and the sheets' output.
#include "players/pick_sheets.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../console/console_test_support.h"
#include "pick_sheet_test_support.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/output_device.h"
#include "platform/program_start.h"
#include "players/pick_sheet_layouts.h"
#include "shared/printer_settings.h"

namespace talvora {
namespace {

using test_support::Columns;
using test_support::CTRL_END;
using test_support::ENTER;
using test_support::ESC;
using test_support::KeyScript;
using test_support::operator+;
using test_support::Pressed;
using test_support::SplitLines;
using test_support::Typed;

// Drives the range screen with scripted keys on an in-memory terminal, file system and printer,
// then compares the report byte by byte. The fixture fills a small pool, sends reports to files
// and derives the printer's control strings; Run feeds keys to a screen that must end, while
// RunUntilKeysRunOut stops it in the middle so that its state can be inspected. Expected reports
// are put together from Sheet, which renders one sheet directly, with cutting lines, page ends and
// printer strings added around it. These comparisons therefore test which sheets are written, in
// what order and what separates them. The demonstration tests also compare the start of the report
// with literal text.
const KeyScript F9 = Pressed(static_cast<std::uint8_t>(scan::F1 + 8));
const KeyScript F10 = Pressed(scan::F10);
const KeyScript UP = Pressed(scan::UP);
const KeyScript DOWN = Pressed(scan::DOWN);

// A screen row: the line padded with blanks to the 80 columns.
std::string FullRow(std::string line) {
  // A line longer than 80 characters would be cut here without notice.
  line.resize(80, ' ');
  return line;
}

const std::string KEY_LEGENDS = FullRow(Columns({{2, "F10=CONTINUE"}, {71, "ESC=EXIT"}}));

// Replaces what a field holds.
KeyScript Value(const std::string& text) { return CTRL_END + Typed(text); }

// These two must agree with the UseColours(7, 1) call in the fixture; the highlight is the same
// pair of colours exchanged.
constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
constexpr std::uint8_t HIGHLIGHT = MakeAttribute(1, 7);
const std::string FORM_FEED = "\f";
// Written after the first half-page sheet of a page, where the second would follow. Full-page
// sheets have none.
const std::string CUTTING_LINE = std::string(80, '_') + "\r\n";
// The closing slash is needed, because file names are appended to this text directly.
constexpr char REPORT_DIRECTORY[] = "/reports/";

// The keys scripted for the screen are read by its fields; the keys typed while the sheets print
// reach only the Esc polls, after the first `quietPolls` polls have found none.
class PrintingTerminal : public HeadlessTerminal {
 public:
  // Counts every poll, also the quiet ones. A quiet poll leaves the queue untouched; a later one
  // removes the front key whatever it is.
  std::optional<KeyPress> PollKeyPress() override {
    ++polls;
    if (quietPolls > 0) {
      --quietPolls;
      return std::nullopt;
    }
    if (typedWhilePrinting.empty()) return std::nullopt;
    const KeyPress key = typedWhilePrinting.front();
    typedWhilePrinting.pop_front();
    return key;
  }

  std::deque<KeyPress> typedWhilePrinting;
  // Zero lets the very first poll find the first queued key; each quiet poll takes one off.
  int quietPolls = 0;
  int polls = 0;
};

// Holds the whole environment of one run. FillSmallPool comes first in the constructor, and the
// report and printer settings are laid over it afterwards, so a test that loads another pool has
// to set them again.
struct PickSheetsFixture : ::testing::Test {
  PickSheetsFixture() {
    data.handOff.initialised = true;
    test_support::FillSmallPool(data.pool);
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
    UsePrinter(PRINTER_OTHER);
    context.UseColours(7, 1);
  }

  // The control strings are derived from the pool, so they have to be derived anew after each
  // change of type. Setting the parameter alone would leave the strings of the previous printer in
  // use.
  void UsePrinter(std::int32_t printerType) {
    data.pool.PoolParameters[parameter::printerType] = printerType;
    data.pool.PoolTexts[poolText::printerPort] = "LPT1:";
    DeriveControlStrings(data.printer, data.pool);
  }

  // Runs the screen on the keys; they must end it with Esc.
  void Run(PickSheetChoice choice, const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
    RunPickSheets(context, choice, [this](TvdContext& lookupContext) {
      ++lookups;
      lookupContext.console.Clear();
      lookupContext.console.Print(1, 30, " PLAYER NAME LOOKUP ");
    });
    // Keys left over would mean that the screen ended earlier than the script intended.
    EXPECT_FALSE(terminal.HasKeysLeft());
  }

  // The screen left waiting for a key that the script does not hold: the state it reached.
  void RunUntilKeysRunOut(PickSheetChoice choice, const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
    // The exception leaves the console as it was when the next key was wanted, so rows, attributes
    // and cursor can be read afterwards. The lookup passed here is empty, so these scripts must
    // not press F9 in a player field.
    EXPECT_THROW(RunPickSheets(context, choice, {}), KeyScriptExhausted);
  }

  std::string ReportFile(const std::string& name) const {
    const auto found = files.files.find(REPORT_DIRECTORY + name);
    // A missing file yields a readable text, so a failed comparison names the file instead of
    // showing an empty string.
    return found == files.files.end() ? "(no " + name + ")" : found->second;
  }

  // Renders a single sheet with no cutting line, page end or printer strings. Without a player it
  // gives the generic sheet or, for the result sheets, the only form they have.
  std::string Sheet(PickSheetChoice choice, int week,
                    std::optional<int> player = std::nullopt) const {
    MemoryOutputDevice device;
    ReportWriter writer(device);
    WriteSheet(writer, data.pool, choice, week, player);
    return device.written;
  }

  // What printer type 3 writes before the first sheet: the reset's blank only.
  static std::string OtherPrinterStart() { return " "; }

  std::string Row(int row) const { return console.RowText(row); }
  std::string At(int row, int column, std::size_t length) const {
    // Columns count from 1 as on the screen, while substr counts from 0.
    return Row(row).substr(static_cast<std::size_t>(column - 1), length);
  }

  // Changes the status alone. The small pool itself makes only player 7 active.
  void Activate(int player) { data.pool.Players[static_cast<std::size_t>(player)].status = "A"; }

  // The order of these members matters: the console is built on the terminal and clock, and the
  // context on the data, console and devices, so each must be declared after those it uses.
  PrintingTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  SharedData data;
  TvdContext context{data, console, ProgramDevices{files, printers, programs},
                     ErrorHandlerVariant::SIBLING_MAIN};
  int lookups = 0;
};

TEST_F(PickSheetsFixture, ScreenOfThePickSheetLayouts) {
  // With no keys at all the screen is drawn and stops at its first read, which shows the proposed
  // values untouched: players 1 to 99, and weeks from the current one, 2, to the last in the
  // schedule, 4.
  RunUntilKeysRunOut(PickSheetChoice::HALF_PAGE_WITH_STUB, {});
  EXPECT_EQ(
      Row(1),
      FullRow(Columns({{1, " POOL 3 "}, {27, " PRINT PLAYER PICK SHEETS "}, {72, "WEEK 2"}})));
  EXPECT_EQ(console.AttributeAt(1, 27), HIGHLIGHT);
  EXPECT_EQ(Row(4), FullRow(Columns({{19, "(Y/N) N   Generic Pick Sheets"}})));
  EXPECT_EQ(At(5, 30, 37), "(Don't Print for Specific Player #'s)");
  EXPECT_EQ(At(7, 25, 29), "1   # of Pick Sheets Per Week");
  EXPECT_EQ(At(10, 25, 54), "1   Enter From Player #  (Press F9 to Lookup Player #)");
  EXPECT_EQ(At(12, 25, 54), "99  Enter To Player #    (Press F9 to Lookup Player #)");
  EXPECT_EQ(At(15, 25, 21), "2   Enter From Week #");
  EXPECT_EQ(At(17, 25, 19), "4   Enter To Week #");
  EXPECT_EQ(Row(25), KEY_LEGENDS);
  // The two cells of each value are highlighted, also the blank after a single digit.
  for (int row : {7, 10, 12, 15, 17}) {
    EXPECT_EQ(console.AttributeAt(row, 25), HIGHLIGHT) << row;
    EXPECT_EQ(console.AttributeAt(row, 26), HIGHLIGHT) << row;
    EXPECT_EQ(console.AttributeAt(row, 27), NORMAL) << row;
  }
  EXPECT_EQ(console.AttributeAt(4, 25), HIGHLIGHT);
  EXPECT_EQ(console.AttributeAt(4, 26), NORMAL);
  // Editing starts at the generic sheets answer.
  EXPECT_EQ(console.cursor().row, 4);
}

TEST_F(PickSheetsFixture, ResultSheetsAskOnlyTheWeeks) {
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, {});
  EXPECT_EQ(At(1, 27, 26), " PRINT GAME RESULT SHEETS ");
  // The rows where the other layouts ask for generic sheets, copies and players must stay empty.
  for (int row = 2; row <= 14; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
  EXPECT_EQ(At(15, 25, 21), "2   Enter From Week #");
  EXPECT_EQ(console.cursor().row, 15);
}

TEST_F(PickSheetsFixture, DemonstrationDefaults) {
  // Demonstration mode changes the proposals: the last player becomes 2 instead of 99, and the
  // weeks run from 1 to 2 instead of 2 to 4.
  data.handOff.demoMode = true;
  RunUntilKeysRunOut(PickSheetChoice::FULL_PAGE_WITH_STUB, {});
  EXPECT_EQ(At(12, 25, 2), "2 ");
  EXPECT_EQ(At(15, 25, 2), "1 ");
  EXPECT_EQ(At(17, 25, 2), "2 ");
}

TEST_F(PickSheetsFixture, EscLeavesWithNothingPrinted) {
  Run(PickSheetChoice::HALF_PAGE_WITH_STUB, ENTER + ESC);
  EXPECT_TRUE(files.files.empty());
  EXPECT_TRUE(printers.printed.empty());
}

TEST_F(PickSheetsFixture, GenericSheetsSkipThePlayerFields) {
  // Y at generic, 2 copies, then Enter goes to the first week, 3, and F10 prints weeks 3 and 4.
  Run(PickSheetChoice::HALF_PAGE_WITHOUT_STUB,
      Typed("Y") + ENTER + Value("2") + ENTER + Value("3") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::HALF_PAGE_WITHOUT_STUB;
  // Two copies of two weeks make four half-page sheets on two pages. The copies of one week come
  // together, and no player is named on them.
  EXPECT_EQ(ReportFile("PKSHT2.RPT"), OtherPrinterStart() + Sheet(layout, 3) + CUTTING_LINE +
                                          Sheet(layout, 3) + FORM_FEED + Sheet(layout, 4) +
                                          CUTTING_LINE + Sheet(layout, 4) + FORM_FEED);
}

TEST_F(PickSheetsFixture, UpMovesBackThroughTheFields) {
  // Up from generic goes to the last week, Up again to the first week, Up from there to the last
  // player (the sheets are not generic), where 7 stays the only active player in range.
  Activate(3);
  // The fields are filled backwards: last week 3, first week 3, last player 9, first player 4. The
  // range 4 to 9 leaves out player 3, although that player is active, and finds player 7.
  Run(PickSheetChoice::FULL_PAGE_WITHOUT_STUB, UP + Value("3") + UP + Value("3") + UP + Value("9") +
                                                   UP + Value("4") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::FULL_PAGE_WITHOUT_STUB;
  EXPECT_EQ(ReportFile("PKSHT4.RPT"), OtherPrinterStart() + Sheet(layout, 3, 7) + FORM_FEED);
}

TEST_F(PickSheetsFixture, ResultSheetFieldsGoRound) {
  // Enter from the last week goes back to the first; Down moves on like Enter.
  Run(PickSheetChoice::GAME_RESULT_SHEETS,
      DOWN + Value("3") + ENTER + Value("3") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::GAME_RESULT_SHEETS;
  // Weeks 3 to 3 give one half-page sheet. Its cutting line is written although no second sheet
  // follows, and the half-used page is ended at the close.
  EXPECT_EQ(ReportFile("PKSHT5.RPT"),
            OtherPrinterStart() + Sheet(layout, 3) + CUTTING_LINE + FORM_FEED);
}

TEST_F(PickSheetsFixture, ResultSheetsAtOnceFromTheCurrentWeekToTheLast) {
  Run(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::GAME_RESULT_SHEETS;
  // Three half-page sheets: cutting line, page end, cutting line, and the page end at the close.
  EXPECT_EQ(ReportFile("PKSHT5.RPT"), OtherPrinterStart() + Sheet(layout, 2) + CUTTING_LINE +
                                          Sheet(layout, 3) + FORM_FEED + Sheet(layout, 4) +
                                          CUTTING_LINE + FORM_FEED);
}

TEST_F(PickSheetsFixture, OnlyActivePlayersAllWeeksOfEachInTurn) {
  Activate(3);
  // Player 5 lies inside the range 1 to 10 but is not active, so no sheet may appear for this
  // record.
  data.pool.Players[5].status = " ";
  // The first two Enters accept N for generic sheets and one copy, which leads to the first
  // player. The last week stays at its proposed 4, so players 3 and 7 each get weeks 3 and 4, with
  // the player changing slowest.
  Run(PickSheetChoice::FULL_PAGE_WITH_STUB, ENTER + ENTER + Value("1") + ENTER + Value("10") +
                                                ENTER + Value("3") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::FULL_PAGE_WITH_STUB;
  // Full-page sheets each end their page and have no cutting line.
  EXPECT_EQ(ReportFile("PKSHT3.RPT"), OtherPrinterStart() + Sheet(layout, 3, 3) + FORM_FEED +
                                          Sheet(layout, 4, 3) + FORM_FEED + Sheet(layout, 3, 7) +
                                          FORM_FEED + Sheet(layout, 4, 7) + FORM_FEED);
}

struct RefusalCase {
  const char* name;
  PickSheetChoice choice;
  // These keys end with the Enter that is refused; the test itself adds F10 and Esc.
  KeyScript keys;
  int row;
  // Both cells of the field, so a single digit is followed by a blank.
  std::string shown;
};

// GoogleTest finds this function by argument lookup and prints the case's name in messages instead
// of its raw bytes.
void PrintTo(const RefusalCase& testCase, std::ostream* out) { *out << testCase.name; }

class RefusedValueTest : public PickSheetsFixture,
                         public ::testing::WithParamInterface<RefusalCase> {};

// A refused number sounds the alert and is edited again from the rejected text; F10 on it prints
// nothing.
TEST_P(RefusedValueTest, AlertAndTheSameFieldAgain) {
  const RefusalCase& refusal = GetParam();
  Run(refusal.choice, refusal.keys + F10 + ESC);
  // One alert comes from the Enter that ends the script and one from the F10 added by the test, so
  // F10 must check the value just as Enter does.
  EXPECT_EQ(terminal.bellCount(), 2);
  EXPECT_EQ(At(refusal.row, 25, 2), refusal.shown);
  EXPECT_EQ(console.cursor().row, refusal.row);
  EXPECT_TRUE(files.files.empty());
}

// The limits come from the small pool and from the fields themselves. With four weeks in the
// schedule, 5 is too high for the last week; after 3 as the first week, 2 is too low, just as
// player 3 is after player 5.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RefusedValueTest,
    ::testing::Values(RefusalCase{"ToPlayerBelowFromPlayer", PickSheetChoice::HALF_PAGE_WITH_STUB,
                                  ENTER + ENTER + Value("5") + ENTER + Value("3") + ENTER, 12,
                                  "3 "},
                      // The field drops the leading zero of "0", which leaves it empty.
                      RefusalCase{"NoSheetsPerWeek", PickSheetChoice::HALF_PAGE_WITH_STUB,
                                  ENTER + Value("0") + ENTER, 7, "  "},
                      RefusalCase{"ToWeekBeyondTheSchedule", PickSheetChoice::GAME_RESULT_SHEETS,
                                  ENTER + Value("5") + ENTER, 17, "5 "},
                      RefusalCase{"ToWeekBeforeFromWeek", PickSheetChoice::GAME_RESULT_SHEETS,
                                  Value("3") + ENTER + Value("2") + ENTER, 17, "2 "},
                      RefusalCase{"EmptyFromWeek", PickSheetChoice::GAME_RESULT_SHEETS,
                                  CTRL_END + ENTER, 15, "  "}),
    test_support::CaseName<RefusalCase>);

TEST_F(PickSheetsFixture, ChangingFromWeekLaterDoesNotTestToWeekAgain) {
  // From week 4 after to week 3 leaves the range empty: the printing has no sheet to print.
  Run(PickSheetChoice::GAME_RESULT_SHEETS,
      DOWN + Value("3") + ENTER + Value("4") + F10 + Typed("N") + ESC);
  // The range 4 to 3 is accepted without an alert, and the report is still opened: it holds what
  // the printer gets before the first sheet and nothing more.
  EXPECT_EQ(terminal.bellCount(), 0);
  EXPECT_EQ(ReportFile("PKSHT5.RPT"), OtherPrinterStart());
}

TEST_F(PickSheetsFixture, F9InAPlayerFieldOpensTheLookupAndDrawsTheScreenAgain) {
  // Two Enters lead to the first player field, where F9 opens the lookup; the next Enter moves on
  // to the last player field, where F9 opens it again.
  Run(PickSheetChoice::HALF_PAGE_WITH_STUB, ENTER + ENTER + F9 + ENTER + F9 + ESC);
  EXPECT_EQ(lookups, 2);
  EXPECT_EQ(At(1, 27, 26), " PRINT PLAYER PICK SHEETS ");
  EXPECT_EQ(At(12, 29, 17), "Enter To Player #");
  // F9 is not a key of the other fields.
  Run(PickSheetChoice::HALF_PAGE_WITH_STUB, F9 + ESC);
  EXPECT_EQ(lookups, 2);
}

TEST_F(PickSheetsFixture, EscWhilePrintingStopsAfterTheCurrentSheet) {
  // One quiet poll lets the run go beyond week 2. After that the 'a' is passed over, Esc stops the
  // run behind week 3, and the 'b' behind it is taken from the queue too. Week 4 is never printed.
  terminal.quietPolls = 1;
  terminal.typedWhilePrinting = {KeyPress::Character('a'), KeyPress::Character(ascii::ESC),
                                 KeyPress::Character('b')};
  Run(PickSheetChoice::HALF_PAGE_WITH_STUB, Typed("Y") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::HALF_PAGE_WITH_STUB;
  // The page already ended after the second sheet is not ended again.
  EXPECT_EQ(ReportFile("PKSHT1.RPT"),
            OtherPrinterStart() + Sheet(layout, 2) + CUTTING_LINE + Sheet(layout, 3) + FORM_FEED);
  EXPECT_TRUE(context.reports.printCancelled);
  EXPECT_TRUE(terminal.typedWhilePrinting.empty());
}

TEST_F(PickSheetsFixture, EscAfterAFirstHalfSheetStillEndsItsPage) {
  // With no quiet poll Esc is found at once, so week 2 is the only sheet and its page is just half
  // used. That page must be ended, unlike one already completed by a second sheet.
  terminal.typedWhilePrinting = {KeyPress::Character(ascii::ESC)};
  Run(PickSheetChoice::HALF_PAGE_WITH_STUB, Typed("Y") + F10 + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::HALF_PAGE_WITH_STUB;
  EXPECT_EQ(ReportFile("PKSHT1.RPT"),
            OtherPrinterStart() + Sheet(layout, 2) + CUTTING_LINE + FORM_FEED);
}

TEST_F(PickSheetsFixture, StatusRowsWhilePrintingAndAfter) {
  Run(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("N") + ESC);
  // The cancel message is the last thing shown before the row is put back.
  EXPECT_EQ(Row(25), KEY_LEGENDS);
  // Rows 20 and 21 held the test line question and must be blank once the fields are active again.
  EXPECT_EQ(Row(20), std::string(80, ' '));
  EXPECT_EQ(Row(21), std::string(80, ' '));
  // The run prints weeks 2, 3 and 4, so at least one poll for Esc is expected for each sheet.
  EXPECT_GE(terminal.polls, 3);
}

TEST_F(PickSheetsFixture, TestLineQuestionAndItsEsc) {
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, F10);
  EXPECT_EQ(Row(20),
            Columns({{19, "(Y/N) Y  Print TEST LINE for Paper alignment"}}) + std::string(18, ' '));
  EXPECT_EQ(At(21, 30, 47), "(Recommended ONLY for Continuous Form Printers)");
  // While the question is open F10 has no meaning, so its legend is gone from the key line.
  EXPECT_EQ(Row(25), FullRow(Columns({{71, "ESC=EXIT"}})));

  // Esc at the question goes back to the week fields rather than out of the screen, and no report
  // file has been created by then.
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, F10 + ESC);
  EXPECT_TRUE(files.files.empty());
  EXPECT_EQ(Row(20), std::string(80, ' '));
  EXPECT_EQ(Row(25), KEY_LEGENDS);
  EXPECT_EQ(console.cursor().row, 15);
}

TEST_F(PickSheetsFixture, TestLinesUntilTheOperatorGoesOn) {
  UsePrinter(PRINTER_EPSON);
  const std::string testLine = std::string(79, 'X') + "\r\n" + FORM_FEED;
  // Enter takes the proposed Y: a test line; Y another; N goes on to the sheets.
  Run(PickSheetChoice::GAME_RESULT_SHEETS,
      DOWN + Value("2") + F10 + ENTER + Typed("Y") + Typed("N") + ESC);
  const PickSheetChoice layout = PickSheetChoice::GAME_RESULT_SHEETS;
  // The set-up strings come once, before the test lines, and are not repeated before the sheets.
  // The literal is split in front of the "2" because a hexadecimal escape would otherwise take
  // that digit in as well.
  EXPECT_EQ(ReportFile("PKSHT5.RPT"),
            "\x1bP \x1b"
            "2" +
                testLine + testLine + Sheet(layout, 2) + CUTTING_LINE + FORM_FEED);
  EXPECT_EQ(Row(20), std::string(80, ' '));
  EXPECT_EQ(Row(21), std::string(80, ' '));
}

TEST_F(PickSheetsFixture, AnEmptiedAnswerToAnotherTestLineGoesOnToTheSheets) {
  UsePrinter(PRINTER_EPSON);
  const std::string testLine = std::string(79, 'X') + "\r\n" + FORM_FEED;
  // An emptied first answer is not "N": a test line. An emptied second one is not "Y": the sheets.
  Run(PickSheetChoice::GAME_RESULT_SHEETS,
      DOWN + Value("2") + F10 + CTRL_END + ENTER + CTRL_END + ENTER + ESC);
  EXPECT_EQ(ReportFile("PKSHT5.RPT"),
            "\x1bP \x1b"
            "2" +
                testLine + Sheet(PickSheetChoice::GAME_RESULT_SHEETS, 2) + CUTTING_LINE +
                FORM_FEED);
}

TEST_F(PickSheetsFixture, TestLineScreenAndEscAtTheAlignmentQuestion) {
  // A typed Y answers at once, without Enter, so the script runs out at the question about another
  // line.
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("Y"));
  EXPECT_EQ(Row(20),
            std::string(30, '_') + "  < Represents Perforation in paper" + std::string(15, ' '));
  EXPECT_EQ(Row(21), std::string(30, 'X') + "  < Position TEST LINE Just Below Perforation" +
                         std::string(5, ' '));
  EXPECT_EQ(
      Row(25),
      FullRow(Columns({{19, " PRINT ANOTHER LINE FOR ALIGNMENT Y (Y/N) "}, {71, "ESC=EXIT"}})));
  // The legend starts in column 19 with a blank, which puts its proposed Y in column 53, where the
  // answer is edited.
  EXPECT_EQ(console.cursor().column, 53);

  // Removes the report of the run above, so that the comparison below sees the second run alone.
  files.files.clear();
  // The first Esc gives up at the alignment question, the second leaves the screen. The test line
  // has already been written by then, but no sheet follows it.
  Run(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("Y") + ESC + ESC);
  EXPECT_EQ(ReportFile("PKSHT5.RPT"),
            OtherPrinterStart() + std::string(79, 'X') + "\r\n" + FORM_FEED);
  EXPECT_EQ(Row(20), std::string(80, ' '));
}

TEST_F(PickSheetsFixture, LaserPrinterOffersNoTestLine) {
  UsePrinter(PRINTER_LASERJET);
  // The script holds no answer to a test line question. If one were asked, Esc would answer it and
  // the screen would go on waiting for a key.
  Run(PickSheetChoice::GAME_RESULT_SHEETS, DOWN + Value("2") + F10 + ESC);
  // This printer ends its page with a control string instead of a form feed, and further codes
  // close the report.
  EXPECT_EQ(ReportFile("PKSHT5.RPT"),
            data.printer.printerResetCodes + " " + data.printer.letterPageCodes +
                data.printer.letterSpacingCodes + Sheet(PickSheetChoice::GAME_RESULT_SHEETS, 2) +
                CUTTING_LINE + data.printer.pageEndCodes + data.printer.reportEndCodes);
}

TEST_F(PickSheetsFixture, ToThePrinterWhenReportsDoNotGoToFiles) {
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  Run(PickSheetChoice::GAME_RESULT_SHEETS, DOWN + Value("2") + F10 + Typed("N") + ESC);
  EXPECT_TRUE(files.files.empty());
  // The output is looked up under the port name that UsePrinter stored in the pool.
  EXPECT_EQ(printers.printed["LPT1:"], OtherPrinterStart() +
                                           Sheet(PickSheetChoice::GAME_RESULT_SHEETS, 2) +
                                           CUTTING_LINE + FORM_FEED);
}

TEST_F(PickSheetsFixture, PrinterNeedingAttentionIsRetriedOnce) {
  data.pool.PoolParameters[parameter::reportsToFile] = 0;
  // The failure strikes when the output is closed, after the sheets have been handed over.
  printers.FailNextClose(FailureCode::PRINTER_OUT_OF_PAPER);
  // The key after N answers the printer message.
  Run(PickSheetChoice::GAME_RESULT_SHEETS, DOWN + Value("2") + F10 + Typed("N") + Typed(" ") + ESC);
  // The report must stand here exactly once: the failed close may neither lose it nor leave it
  // doubled after the retry.
  EXPECT_EQ(printers.printed["LPT1:"], OtherPrinterStart() +
                                           Sheet(PickSheetChoice::GAME_RESULT_SHEETS, 2) +
                                           CUTTING_LINE + FORM_FEED);
}

TEST_F(PickSheetsFixture, UnwritableReportFileIsToldAndTheScreenStays) {
  files.FailNext(std::string(REPORT_DIRECTORY) + "PKSHT5.RPT", FailureCode::PATH_NOT_FOUND);
  // The script ends while the message waits for a key, so row 25 still shows it.
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("N"));
  EXPECT_NE(Row(25).find("PKSHT5.RPT CANNOT BE WRITTEN: PATH NOT FOUND"), std::string::npos)
      << Row(25);

  // A key goes back to the fields, with the screen's key line back on row 25.
  files.FailNext(std::string(REPORT_DIRECTORY) + "PKSHT5.RPT", FailureCode::PATH_NOT_FOUND);
  RunUntilKeysRunOut(PickSheetChoice::GAME_RESULT_SHEETS, F10 + Typed("N") + Typed(" "));
  EXPECT_EQ(Row(25), KEY_LEGENDS);
  EXPECT_EQ(console.cursor().row, 15);
}

// The printing code has the printer-only handler; the program's own is back afterwards.
TEST_F(PickSheetsFixture, PrintingHandlerOnlyWhileSheetsPrint) {
  // A disk media error is not the printing handler's: it stands aside and the program ends
  // naming the failure (the main handler would show its own message instead).
  files.FailNext(std::string(REPORT_DIRECTORY) + "PKSHT5.RPT", FailureCode::DISK_MEDIA_ERROR);
  // The keys are queued directly, because Run expects the screen to return and here it must end by
  // an exception.
  for (const KeyPress& key : F10 + Typed("N")) terminal.Press(key);
  // Three outcomes are told apart: EndProgram is the expected one, a normal return means the
  // failure was passed over, and a script that ran out means something waited for another key.
  try {
    RunPickSheets(context, PickSheetChoice::GAME_RESULT_SHEETS, {});
    ADD_FAILURE() << "the printing did not end the program";
  } catch (const EndProgram& ending) {
    EXPECT_NE(ending.message.find("ERROR 72"), std::string::npos) << ending.message;
  } catch (const KeyScriptExhausted&) {
    ADD_FAILURE() << "the printing went on";
  }
  // Asks the handler now in force for a decision only after the printing has ended by an
  // exception, so the program's own handler must come back on that path too. The missing file must
  // be declared expected first.
  data.handOff.missingFileExpected = true;
  EXPECT_EQ(context.errors.Decide(Failure(FailureCode::FILE_NOT_FOUND, "C:")),
            FailureDecision::CARRY_ON);
}

struct DemonstrationCase {
  const char* name;
  int demonstration;
  PickSheetChoice choice;
  std::int32_t printerType;
  // All that is written before the first sheet, including the blank after the reset.
  std::string start;
  // Written after each full-page sheet, or after every second half-page sheet.
  std::string pageEnd;
  // Written once behind the last page end; empty for printers that need no closing codes.
  std::string end;
};

void PrintTo(const DemonstrationCase& testCase, std::ostream* out) { *out << testCase.name; }

class DemonstrationSheetsTest : public PickSheetsFixture,
                                public ::testing::WithParamInterface<DemonstrationCase> {};

// Written out as literal text so that the sheet's content is checked independently of WriteSheet.
// The 14 games fill two columns of seven in the upper part; the stub below lists them downwards in
// columns of three, which leaves two for the last column.
const std::string DEMONSTRATION_1_FIRST_SHEET = test_support::Lines({
    "",
    "    09-09-27  WEEK 1            LINDA M KOWALSKI            PLAYER 1    POOL 1 ",
    "",
    "GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM    GM  PNTS TM  1=AWAY TEAM  2=HOME TEAM",
    " 1T ____ __  THORNBURY    CALDER CITY     8  ____ __  WINTERPORT   ALDERTON",
    " 2  ____ __  ASHBURY      WILLOWDALE      9  ____ __  OAKHURST     HARLOW",
    " 3  ____ __  CRESTHAVEN   STONEBRIDGE    10  ____ __  MARLOW FALLS KESTREL BAY",
    " 4  ____ __  BRIARWOOD    VALEMONT       11  ____ __  WESTBROOK    BAYPORT",
    " 5  ____ __  SALTMARSH    DELMORE        12  ____ __  GLENRIDGE    PINE HARBOR",
    " 6  ____ __  YARROW POINT LAKEMONT       13  ____ __  EASTON BAY   REDCLIFF",
    " 7  ____ __  QUARRY HILL  FAIRHOLM       14M ____ __  HAVERLY      NORTHGATE",
    "",
    "",
    "_____ Enter Total Monday Night Points    __ Enter X for Games Right Option",
    "(REQUIRED)                               __ Enter X for Monday Night Option",
    "               *** SEND EARLY - FIRST GAME IS ON THURSDAY ***",
    "",
    " -KEEP TOP-    -SEND BOTTOM-     -PLACE RULER OR FOLD ALONG THIS LINE AND TEAR-",
    std::string(80, '-'),
    "",
    "PLAYER 1    WEEK 1              LINDA M KOWALSKI                        POOL 1 ",
    "",
    "GM  PNTS TM GM  PNTS TM  GM  PNTS TM  GM  PNTS TM  GM  PNTS TM",
    "",
    " 1  ____ __  4  ____ __   7  ____ __  10  ____ __  13  ____ __",
    "",
    " 2  ____ __  5  ____ __   8  ____ __  11  ____ __  14  ____ __",
    "",
    " 3  ____ __  6  ____ __   9  ____ __  12  ____ __",
    "",
    "_____ Enter Total Monday Night Points    __ Enter X for Games Right Option",
    "(REQUIRED)                               __ Enter X for Monday Night Option",
});

// Covers the sheet only down to its first game; the rest is compared through Sheet alone.
const std::string DEMONSTRATION_2_SHEET_HEAD = test_support::Lines({
    "",
    "",
    "    09-09-27  WEEK 1            WALTER H GRABOWSKI                P 1     PL 2 ",
    "",
    "",
    "            GAME  TEAM  1=AWAY TEAM       2=HOME TEAM",
    "",
    "              1    __   THORNBURY     AT  CALDER CITY   THURSDAY",
});

// The demonstration pools printed from the screen with its demonstration defaults (players 1 and
// 2, weeks 1 and 2), on each printer type: the set-up strings, the first sheet as the pool's data
// make it, and the page ends after the sheets.
TEST_P(DemonstrationSheetsTest, FourSheetsWithThePrintersStrings) {
  const DemonstrationCase& demonstration = GetParam();
  // Loading comes first because the report settings and the printer type are kept in the pool;
  // they are set again afterwards so that the loaded values do not count.
  test_support::LoadDemonstrationPool(data.pool, demonstration.demonstration);
  data.handOff.demoMode = true;
  data.pool.PoolParameters[parameter::reportsToFile] = -1;
  data.pool.PoolTexts[poolText::reportPath] = REPORT_DIRECTORY;
  UsePrinter(demonstration.printerType);
  // The laser printer asks no test line question, so an N in its script would reach the screen's
  // fields instead.
  const KeyScript noTestLine =
      demonstration.printerType == PRINTER_LASERJET ? KeyScript{} : Typed("N");
  Run(demonstration.choice, F10 + noTestLine + ESC);

  const std::string report = ReportFile(PickSheetFileName(demonstration.choice));
  std::string expected = demonstration.start;
  const bool fullPage = demonstration.choice == PickSheetChoice::FULL_PAGE_WITHOUT_STUB;
  int sheet = 0;
  for (int player : {1, 2}) {
    for (int week : {1, 2}) {
      expected += Sheet(demonstration.choice, week, player);
      // The condition of the choice is the whole expression before the question mark. Half-page
      // sheets are counted here: 1 and 3 are followed by the cutting line, 2 and 4 by the page
      // end. For full pages the count is skipped and each sheet ends its page.
      expected += fullPage || ++sheet % 2 == 0 ? demonstration.pageEnd : CUTTING_LINE;
    }
  }
  EXPECT_EQ(report, expected + demonstration.end);
  const std::string firstSheet =
      demonstration.demonstration == 1 ? DEMONSTRATION_1_FIRST_SHEET : DEMONSTRATION_2_SHEET_HEAD;
  // The comparison starts behind the set-up strings and runs only as far as the literal text
  // reaches.
  EXPECT_EQ(report.substr(demonstration.start.size(), firstSheet.size()), firstSheet);
}

const std::string EPSON_START =
    "\x1bP \x1b"
    "2";
// The first escape is split from the "E" because E is a hexadecimal digit and would be read as
// part of it. The single blank after the reset codes is the one every printer type gets.
const std::string LASERJET_START =
    "\x1b"
    "E\x1b(10U\x1b(s0p10.00h12.00v0s0b3T \x1b&l66P\x1b&l2A\x1b&l7.27C";
const std::string LASERJET_PAGE_END = "\x1b&l0H";

// Each demonstration pool runs on all three printer types. Pool 1 prints half pages, so cutting
// lines alternate with page ends; pool 2 prints full pages. Only the laser printer has a closing
// string.
INSTANTIATE_TEST_SUITE_P(
    Pools, DemonstrationSheetsTest,
    ::testing::Values(
        DemonstrationCase{"Demo1OnEpson", 1, PickSheetChoice::HALF_PAGE_WITH_STUB, PRINTER_EPSON,
                          EPSON_START, FORM_FEED, ""},
        DemonstrationCase{"Demo1OnLaserJet", 1, PickSheetChoice::HALF_PAGE_WITH_STUB,
                          PRINTER_LASERJET, LASERJET_START, LASERJET_PAGE_END,
                          "\x1b"
                          "E"},
        DemonstrationCase{"Demo1OnOtherPrinter", 1, PickSheetChoice::HALF_PAGE_WITH_STUB,
                          PRINTER_OTHER, " ", FORM_FEED, ""},
        DemonstrationCase{"Demo2OnEpson", 2, PickSheetChoice::FULL_PAGE_WITHOUT_STUB, PRINTER_EPSON,
                          EPSON_START, FORM_FEED, ""},
        DemonstrationCase{"Demo2OnLaserJet", 2, PickSheetChoice::FULL_PAGE_WITHOUT_STUB,
                          PRINTER_LASERJET, LASERJET_START, LASERJET_PAGE_END,
                          "\x1b"
                          "E"},
        DemonstrationCase{"Demo2OnOtherPrinter", 2, PickSheetChoice::FULL_PAGE_WITHOUT_STUB,
                          PRINTER_OTHER, " ", FORM_FEED, ""}),
    test_support::CaseName<DemonstrationCase>);

// The digit in the name is the numeric value of the choice, the same number the operator types in
// the menu, so each kind of sheet has its own report file.
TEST(PickSheetFileNames, TheOptionsDigit) {
  EXPECT_EQ(PickSheetFileName(PickSheetChoice::HALF_PAGE_WITH_STUB), "PKSHT1.RPT");
  EXPECT_EQ(PickSheetFileName(PickSheetChoice::FULL_PAGE_WITH_STUB), "PKSHT3.RPT");
  EXPECT_EQ(PickSheetFileName(PickSheetChoice::GAME_RESULT_SHEETS), "PKSHT5.RPT");
}

}  // namespace
}  // namespace talvora
