// The error handlers of TVR, TVC and TVD: each failure's message or screen, beep and follow-up.
#include "console/error_handler.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console_test_support.h"
#include "platform/headless_terminal.h"

namespace talvora {
namespace {

using namespace test_support;

// Drives the error handler on a headless terminal with scripted keys and checks what the operator
// sees and hears and where the program goes next. The fixture joins terminal, console, shared data
// and handler; Meet sets the situation before a failure is decided. The message and screen tables
// each run twice: without keys, so that the handler stops with its text showing, and with keys, to
// learn the decision. Later tests go through Run, which turns decisions into another attempt, a
// skipped step or an exception, and through saveAgain, the handler's second try at a save after a
// full disk.
constexpr std::uint8_t NORMAL = MakeAttribute(7, 1);
constexpr std::uint8_t REVERSE = MakeAttribute(1, 7);
// Four characters on each side belong to the message, so they count in its length when it is
// centred.
const std::string IN(4, '\x10');
const std::string OUT(4, '\x11');
const std::string DATA_PATH = "/home/pool/";
const std::string PROGRAM_PATH = "/opt/talvora/bin/";

constexpr auto MAIN_PROGRAM = ErrorHandlerVariant::MAIN_PROGRAM;
constexpr auto SIBLING_MAIN = ErrorHandlerVariant::SIBLING_MAIN;
constexpr auto SIBLING_PRINTING = ErrorHandlerVariant::SIBLING_PRINTING;

constexpr auto RETRY = FailureDecision::RETRY;
constexpr auto CARRY_ON = FailureDecision::CARRY_ON;
constexpr auto BACK_TO_MENU = FailureDecision::BACK_TO_MENU;
constexpr auto END_PROGRAM = FailureDecision::END_PROGRAM;

constexpr auto MAIN_MENU = MenuChoice::MAIN_MENU;
constexpr auto SETUP_MENU = MenuChoice::SETUP_MENU;
constexpr auto OWN_MENU = MenuChoice::OWN_MENU;

// An ordinary key, neither Esc nor Enter, because Esc at a printer message means giving up and
// Enter accepts a proposed answer.
const KeyScript ANY_KEY = Typed("x");

// The state a failure meets: which handler, what the program was doing, where the files are.
struct Situation {
  ErrorHandlerVariant variant = MAIN_PROGRAM;
  // The handler puts this name into its messages, and for a missing file the name also helps
  // decide whether the program ends or returns to a menu.
  std::string workFileName = "WKCU01.DAT";
  // True makes a missing file count as a missing program, which is reported with the program path
  // in place of the data path.
  bool programStarting = false;
  // For the main program 1 leads back to the main menu and 2 to the setup menu; the sibling cases
  // return to their own menu with either value.
  std::int16_t returnMenu = 1;
  // Good for one missing file: the handler clears it when it passes that file over.
  bool missingFileExpected = false;
};

class ErrorHandlerFixture : public ::testing::Test {
 protected:
  // The same colour pair goes into the shared data and the console, so a row restored in normal
  // colours can be compared with NORMAL.
  ErrorHandlerFixture() {
    data.normalForeground = 7;
    data.normalBackground = 1;
    data.handOff.dataPath = DATA_PATH;
    data.handOff.programPath = PROGRAM_PATH;
    console.colours() = ScreenColours{7, 1};
    console.UseNormalColours();
  }

  // Sets all five parts of the situation, so those a test leaves out return to their defaults and
  // nothing carries over from an earlier call.
  void Meet(const Situation& situation) {
    handler.SetVariant(situation.variant);
    handler.workFileName = situation.workFileName;
    handler.programStarting = situation.programStarting;
    data.handOff.returnMenu = situation.returnMenu;
    data.handOff.missingFileExpected = situation.missingFileExpected;
  }

  // Must come before Decide or Run, which read the keys while they wait. Keys left over would
  // answer a later question, which is why many tests check that none remain.
  void Script(const KeyScript& keys) {
    for (const KeyPress& key : keys) terminal.Press(key);
  }

  // Row 25 in three colour pairs, one of them blinking, as a screen might leave it.
  void DrawLegendRow() {
    console.UseNormalColours();
    console.Print(25, 2, "F10=CONTINUE");
    console.UseHighlightColours();
    console.Print(25, 30, " MESSAGE ");
    // Adding 16 to the foreground asks for blinking, so putting the row back must keep that too.
    console.SetColours(14 + 16, 4);
    console.Print(25, 71, "ESC=EXIT");
    // Ends in the normal colours, so that a test can tell whether the handler gave back the
    // current attribute as well as the row.
    console.UseNormalColours();
  }

  // Dots over rows 1 to 24, so that a screen the handler should leave alone can be compared.
  void FillScreenAboveRow25() {
    // Stops short of the last row, which DrawLegendRow fills.
    for (int row = 1; row < SCREEN_ROWS; ++row) console.PrintRepeated(row, 1, '.', SCREEN_COLUMNS);
  }

  // Takes the grid's cells and not the row's text, so that a comparison covers more than the
  // characters.
  std::vector<Cell> CellsOfRow(int row) const {
    std::vector<Cell> cells;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
      cells.push_back(console.grid().At(row, column));
    return cells;
  }

  std::vector<Cell> AllCells() const {
    std::vector<Cell> cells;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
      const std::vector<Cell> rowCells = CellsOfRow(row);
      cells.insert(cells.end(), rowCells.begin(), rowCells.end());
    }
    return cells;
  }

  // Looks at the characters alone; the colours of a cleared screen are checked separately where
  // they matter.
  bool BlankRows() const {
    for (int row = 1; row <= SCREEN_ROWS; ++row)
      if (console.RowText(row) != std::string(SCREEN_COLUMNS, ' ')) return false;
    return true;
  }

  // Decides with an empty key script: the handler stops at the moment it waits for the operator,
  // with its message or screen showing.
  void DecideUntilItWaits(const Failure& failure) {
    // The exception leaves Decide in the middle of its wait, before it can put anything back, so
    // the screen can still be examined afterwards.
    EXPECT_THROW(handler.Decide(failure), KeyScriptExhausted);
  }

  // Members are built in the order they are declared, so the terminal and clock must stand before
  // the console, and everything the handler is given before the handler.
  HeadlessTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  FieldEditor editor;
  BottomLineSave bottomLine;
  SharedData data;
  ErrorHandler handler{console, editor, bottomLine, data, MAIN_PROGRAM};
};

// ---- Row-25 messages ----------------------------------------------------------------------

struct BottomLineCase {
  std::string name;
  ErrorHandlerVariant variant;
  FailureCode code;
  std::string device;
  std::string message;
  // The column where the whole message starts, counted from 1 and including the marks at its
  // front.
  int column;
  // Where the Y/N answer is read, and what it proposes; 0 for a message that waits for any key.
  int answerColumn;
  char proposed;
  KeyScript keys;
  FailureDecision decision;
  // Matters for the cases that go back to a menu; the others keep the default.
  std::int16_t returnMenu = 1;
  // Compared only when the decision is BACK_TO_MENU.
  MenuChoice menu = MAIN_MENU;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the bytes of the struct.
void PrintTo(const BottomLineCase& testCase, std::ostream* out) { *out << testCase.name; }

// The texts are compared to the character, double blanks included, since one blank more or less
// would also move the centred start.
const std::string ATTENTION_LPT1 =
    IN + " PRINTER NEEDS ATTENTION LPT1: - PRESS ANY KEY TO CONTINUE " + OUT;
const std::string NOT_ON_LPT2 =
    IN + " PRINTER IS NOT ON - LPT2: - PRESS ANY KEY TO CONTINUE " + OUT;
const std::string IO_ERROR_LPT1 = IN + " DEVICE I/O ERROR ON LPT1:  - PRESS ANY KEY TO END " + OUT;
// The answer is typed into the middle one of the three blanks before (Y/N), so the gap must keep
// its width.
const std::string FULL_A = IN + " DISK FULL ON DRIVE A: - RETRY   (Y/N) " + OUT;
const std::string PROTECTED_A =
    IN + " TRYING TO WRITE ON PROTECTED DISK ON DRIVE A: - RETRY   (Y/N) " + OUT;
const std::string NOT_READY_A = IN + " DISK DRIVE A: NOT READY - RETRY   (Y/N) " + OUT;

// A message starts at half the space it leaves free in the row, a half going to the even number
// and the least being 1. FULL_A has 47 characters and leaves 33, so 16.5 gives column 16;
// NOT_READY_A has 49 and leaves 31, so 15.5 gives 16 as well. With an 11-character device name the
// write-protect question fills all 80 columns, which is why a longer name is cut to 11. A full
// disk proposes N, while the other two questions propose Y.
const BottomLineCase BOTTOM_LINE_CASES[] = {
    {"PrinterTimeOut", MAIN_PROGRAM, FailureCode::PRINTER_TIMEOUT, "LPT1:", ATTENTION_LPT1, 6, 0,
     ' ', ANY_KEY, RETRY},
    {"PrinterOutOfPaper", MAIN_PROGRAM, FailureCode::PRINTER_OUT_OF_PAPER, "LPT1:", ATTENTION_LPT1,
     6, 0, ' ', ANY_KEY, RETRY},
    {"PrinterSwitchedOff", MAIN_PROGRAM, FailureCode::PRINTER_FAULT, "LPT2:", NOT_ON_LPT2, 8, 0,
     ' ', ANY_KEY, RETRY},
    // Esc at a printer message gives the printing up instead of asking again for ever.
    {"PrinterSwitchedOffEscBackToSetupMenu", MAIN_PROGRAM, FailureCode::PRINTER_FAULT,
     "LPT2:", NOT_ON_LPT2, 8, 0, ' ', ESC, BACK_TO_MENU, 2, SETUP_MENU},
    {"PrinterTimeOutEscBackToMainMenu", MAIN_PROGRAM, FailureCode::PRINTER_TIMEOUT,
     "LPT1:", ATTENTION_LPT1, 6, 0, ' ', ESC, BACK_TO_MENU, 1, MAIN_MENU},
    {"SiblingPrinterOutOfPaperEscBackToOwnMenu", SIBLING_MAIN, FailureCode::PRINTER_OUT_OF_PAPER,
     "LPT1:", ATTENTION_LPT1, 6, 0, ' ', ESC, BACK_TO_MENU, 1, OWN_MENU},
    {"DeviceInputOutputError", MAIN_PROGRAM, FailureCode::DEVICE_IO_ERROR, "LPT1:", IO_ERROR_LPT1,
     10, 0, ' ', ANY_KEY, END_PROGRAM},
    {"DiskMediaError", MAIN_PROGRAM, FailureCode::DISK_MEDIA_ERROR,
     "A:", IN + " DISK MEDIA ERROR ON DRIVE A:  - PRESS ANY KEY TO END " + OUT, 9, 0, ' ', ANY_KEY,
     END_PROGRAM},
    {"DiskFullEnterEnds", MAIN_PROGRAM, FailureCode::DISK_FULL, "A:", FULL_A, 16, 51, 'N', ENTER,
     END_PROGRAM},
    {"DiskFullNoEnds", MAIN_PROGRAM, FailureCode::DISK_FULL, "A:", FULL_A, 16, 51, 'N', Typed("n"),
     END_PROGRAM},
    {"WriteProtectedEnterRetries", MAIN_PROGRAM, FailureCode::WRITE_PROTECTED, "A:", PROTECTED_A, 4,
     63, 'Y', ENTER, RETRY},
    {"WriteProtectedNoEnds", MAIN_PROGRAM, FailureCode::WRITE_PROTECTED, "A:", PROTECTED_A, 4, 63,
     'Y', Typed("n"), END_PROGRAM},
    {"DriveNotReadyEnterRetries", MAIN_PROGRAM, FailureCode::DRIVE_NOT_READY, "A:", NOT_READY_A, 16,
     53, 'Y', ENTER, RETRY},
    {"DriveNotReadyNoBackToMainMenu", MAIN_PROGRAM, FailureCode::DRIVE_NOT_READY, "A:", NOT_READY_A,
     16, 53, 'Y', Typed("N"), BACK_TO_MENU, 1, MAIN_MENU},
    {"DriveNotReadyNoBackToSetupMenu", MAIN_PROGRAM, FailureCode::DRIVE_NOT_READY,
     "A:", NOT_READY_A, 16, 53, 'Y', Typed("n"), BACK_TO_MENU, 2, SETUP_MENU},
    // Device names longer than a drive move the answer with the blank it belongs on.
    {"DiskFullOnNamedDisk", MAIN_PROGRAM, FailureCode::DISK_FULL, "home",
     IN + " DISK FULL ON DRIVE home - RETRY   (Y/N) " + OUT, 16, 53, 'N', ENTER, END_PROGRAM},
    {"WriteProtectedOnLongestName", MAIN_PROGRAM, FailureCode::WRITE_PROTECTED, "abcdefghijk",
     IN + " TRYING TO WRITE ON PROTECTED DISK ON DRIVE abcdefghijk - RETRY   (Y/N) " + OUT, 1, 69,
     'Y', ENTER, RETRY},
    {"WriteProtectedOnTooLongAName", MAIN_PROGRAM, FailureCode::WRITE_PROTECTED, "abcdefghijklmnop",
     IN + " TRYING TO WRITE ON PROTECTED DISK ON DRIVE abcdefghijk - RETRY   (Y/N) " + OUT, 1, 69,
     'Y', ENTER, RETRY},
    {"SiblingPrinterTimeOut", SIBLING_MAIN, FailureCode::PRINTER_TIMEOUT, "LPT1:", ATTENTION_LPT1,
     6, 0, ' ', ANY_KEY, RETRY},
    {"SiblingPrinterSwitchedOff", SIBLING_MAIN, FailureCode::PRINTER_FAULT, "LPT2:", NOT_ON_LPT2, 8,
     0, ' ', ANY_KEY, RETRY},
    {"SiblingDeviceInputOutputError", SIBLING_MAIN, FailureCode::DEVICE_IO_ERROR,
     "LPT1:", IO_ERROR_LPT1, 10, 0, ' ', ANY_KEY, END_PROGRAM},
    {"SiblingDiskMediaError", SIBLING_MAIN, FailureCode::DISK_MEDIA_ERROR, "home",
     IN + " DISK MEDIA ERROR ON DRIVE home  - PRESS ANY KEY TO END " + OUT, 8, 0, ' ', ANY_KEY,
     END_PROGRAM},
    {"PrintingOutOfPaper", SIBLING_PRINTING, FailureCode::PRINTER_OUT_OF_PAPER,
     "LPT1:", ATTENTION_LPT1, 6, 0, ' ', ANY_KEY, RETRY},
    {"PrintingSwitchedOff", SIBLING_PRINTING, FailureCode::PRINTER_FAULT, "LPT2:", NOT_ON_LPT2, 8,
     0, ' ', ANY_KEY, RETRY},
    {"PrintingDeviceInputOutputError", SIBLING_PRINTING, FailureCode::DEVICE_IO_ERROR,
     "LPT1:", IO_ERROR_LPT1, 10, 0, ' ', ANY_KEY, END_PROGRAM},
};

class BottomLineMessage : public ErrorHandlerFixture,
                          public ::testing::WithParamInterface<BottomLineCase> {
 protected:
  void SetUp() override {
    // The legend row is drawn after the situation is set and before any failure, so each test
    // starts with a row 25 worth putting back.
    Meet(Situation{.variant = GetParam().variant, .returnMenu = GetParam().returnMenu});
    DrawLegendRow();
  }
  Failure TheFailure() const { return Failure(GetParam().code, GetParam().device); }
};

TEST_P(BottomLineMessage, FillsRow25InReverseWithTheCentredMessageAndAnswerFieldAfterABeep) {
  const BottomLineCase& testCase = GetParam();
  // No key is scripted, so the row examined below is the one the operator would be looking at.
  DecideUntilItWaits(TheFailure());

  // Columns count from 1 and string positions from 0, so a message at column 16 goes in at
  // position 15 of a row of 80 blanks.
  std::string expected(SCREEN_COLUMNS, ' ');
  expected.replace(static_cast<std::size_t>(testCase.column - 1), testCase.message.size(),
                   testCase.message);
  // The proposed letter already stands in the answer field while the handler waits: for a full
  // disk on A: it is the N at column 51.
  if (testCase.answerColumn != 0)
    expected[static_cast<std::size_t>(testCase.answerColumn - 1)] = testCase.proposed;
  EXPECT_EQ(console.RowText(25), expected);
  // Each column is checked, because the legend left three colour pairs in this row and the message
  // must replace them over the full width, its blank margins included.
  for (int column = 1; column <= SCREEN_COLUMNS; ++column)
    EXPECT_EQ(console.AttributeAt(25, column), REVERSE) << "column " << column;
  EXPECT_EQ(terminal.bellCount(), 1);
  // Messages that take any key have no field, so the cursor is checked for the questions alone.
  if (testCase.answerColumn != 0) {
    EXPECT_EQ(console.cursor().row, 25);
    EXPECT_EQ(console.cursor().column, testCase.answerColumn);
    EXPECT_TRUE(console.cursor().visible);
  }
}

TEST_P(BottomLineMessage, FollowsUpAndPutsRow25BackExactly) {
  const BottomLineCase& testCase = GetParam();
  // Taken before the decision, as the row is overwritten by the message and has to come back cell
  // for cell.
  const std::vector<Cell> row25 = CellsOfRow(25);
  Script(testCase.keys);

  const FailureDecision decision = handler.Decide(TheFailure());

  EXPECT_EQ(decision, testCase.decision);
  // Shows that the handler read the whole script; a key left behind would be taken by whatever the
  // program asks next.
  EXPECT_FALSE(terminal.HasKeysLeft());
  if (decision == BACK_TO_MENU) {
    EXPECT_EQ(handler.menuAfterFailure(), testCase.menu);
  }
  // Ending clears the whole screen, so there is no old row to find; every other decision must give
  // back both the row and the current colours.
  if (decision == END_PROGRAM) {
    EXPECT_TRUE(BlankRows());
  } else {
    EXPECT_EQ(CellsOfRow(25), row25);
    EXPECT_EQ(console.currentAttribute(), NORMAL);
  }
}

INSTANTIATE_TEST_SUITE_P(EachCode, BottomLineMessage, ::testing::ValuesIn(BOTTOM_LINE_CASES),
                         CaseName<BottomLineCase>);

// ---- Framed screens -----------------------------------------------------------------------

struct Line {
  int row;
  int column;
  std::string text;
};

struct FramedCase {
  std::string name;
  Situation situation;
  FailureCode code;
  std::string device;
  std::vector<Line> lines;
  // The frame's corner cells, counted from 1: 7, 20, 15, 60 puts the sides in columns 20 and 60
  // and leaves 39 columns between them.
  int top, left, bottom, right;
  FailureDecision decision;
  // Compared only when the decision is BACK_TO_MENU.
  MenuChoice menu = MAIN_MENU;
};

void PrintTo(const FramedCase& testCase, std::ostream* out) { *out << testCase.name; }

// Most missing-file screens share these two closing lines; the one used must match the decision,
// END with END_PROGRAM and CONTINUE with BACK_TO_MENU.
const Line END_KEY_LINE{12, 27, "PRESS ANY KEY TO END"};
const Line CONTINUE_KEY_LINE{12, 27, "PRESS ANY KEY TO CONTINUE"};

// For a missing file in the main program the name picks the way on: the .DAT files end the
// program, while a .DOC file or a program being started leads back to the menu in returnMenu. With
// no prior week the main menu follows even though returnMenu is 2, and siblings go to their own
// menu. The path line shows the program path for a program and the data path otherwise. A drive in
// front of the name, as in A:TVR, replaces the failure's device in the sibling's text.
const FramedCase FRAMED_CASES[] = {
    {"PathNotFound",
     {},
     FailureCode::PATH_NOT_FOUND,
     "home",
     {{9, 32, "PATH NOT FOUND"}, {10, 30, DATA_PATH}, END_KEY_LINE},
     7,
     1,
     13,
     80,
     END_PROGRAM},
    {"ProgramMissingFromMainMenu",
     {.workFileName = "TVA", .programStarting = true, .returnMenu = 1},
     FailureCode::FILE_NOT_FOUND,
     "opt",
     {{9, 20, "POOL PROGRAM TVA IS NOT PRESENT IN PATH"},
      {10, 30, PROGRAM_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     MAIN_MENU},
    {"ProgramMissingFromSetupMenu",
     {.workFileName = "TVE", .programStarting = true, .returnMenu = 2},
     FailureCode::FILE_NOT_FOUND,
     "opt",
     {{9, 20, "POOL PROGRAM TVE IS NOT PRESENT IN PATH"},
      {10, 30, PROGRAM_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     SETUP_MENU},
    {"PoolFileMissingEnds",
     {.workFileName = "WKCU03.DAT"},
     FailureCode::FILE_NOT_FOUND,
     "home",
     {{9, 14, "POOL DATA BASE FILE WKCU03.DAT IS NOT PRESENT IN PATH "},
      {10, 30, DATA_PATH},
      END_KEY_LINE},
     7,
     1,
     13,
     80,
     END_PROGRAM},
    {"DemonstrationFileMissingEnds",
     {.workFileName = "DEMO2A.DAT"},
     FailureCode::FILE_NOT_FOUND,
     "home",
     {{9, 14, "POOL DATA BASE FILE DEMO2A.DAT IS NOT PRESENT IN PATH "},
      {10, 30, DATA_PATH},
      END_KEY_LINE},
     7,
     1,
     13,
     80,
     END_PROGRAM},
    {"DocumentMissingBackToSetupMenu",
     {.workFileName = "MANUAL.DOC", .returnMenu = 2},
     FailureCode::FILE_NOT_FOUND,
     "home",
     {{9, 14, "POOL DATA BASE FILE MANUAL.DOC IS NOT PRESENT IN PATH "},
      {10, 30, DATA_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     SETUP_MENU},
    {"DocumentMissingBackToMainMenu",
     {.workFileName = "COMMENT.DOC", .returnMenu = 1},
     FailureCode::FILE_NOT_FOUND,
     "home",
     {{9, 14, "POOL DATA BASE FILE COMMENT.DOC IS NOT PRESENT IN PATH "},
      {10, 30, DATA_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     MAIN_MENU},
    {"PoolFileTooShort",
     {},
     FailureCode::READ_PAST_END,
     "home",
     {{9, 25, "POOL DATA BASE FILE IS CORRUPT"},
      {11, 27, "FILE WKCU01.DAT IS TO SHORT"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     7,
     20,
     15,
     60,
     END_PROGRAM},
    {"PoolFileTooLong",
     {},
     FailureCode::FILE_TOO_LONG,
     "home",
     {{9, 25, "POOL DATA BASE FILE IS CORRUPT"},
      {11, 27, "FILE WKCU01.DAT IS TO LONG"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     7,
     20,
     15,
     60,
     END_PROGRAM},
    {"PoolFileModified",
     {},
     FailureCode::HEADER_OUT_OF_RANGE,
     "home",
     {{9, 25, "POOL DATA BASE FILE IS CORRUPT"},
      {11, 26, "FILE WKCU01.DAT WAS MODIFIED"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     7,
     20,
     15,
     60,
     END_PROGRAM},
    {"NoPriorWeekAlwaysBackToMainMenu",
     {.returnMenu = 2},
     FailureCode::NO_PRIOR_WEEK,
     "",
     {{11, 22, " THERE IS NOT A PRIOR WEEK TO RESTORE"}, {13, 28, "PRESS ANY KEY TO CONTINUE"}},
     9,
     17,
     15,
     63,
     BACK_TO_MENU,
     MAIN_MENU},
    {"NewerVersion",
     {},
     FailureCode::NEWER_VERSION,
     "home",
     {{11, 4, "POOL DATA BASE FILE WKCU01.DAT IS A NEWER VERSION THAN THE PROGRAM VERSION"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     9,
     1,
     15,
     80,
     END_PROGRAM},
    {"SiblingProgramMissing",
     {.variant = SIBLING_MAIN, .workFileName = "TVR", .programStarting = true, .returnMenu = 2},
     FailureCode::FILE_NOT_FOUND,
     "opt",
     {{9, 9, " POOL PROGRAM TVR IS NOT PRESENT ON DRIVE opt DIRECTORY "},
      {10, 30, PROGRAM_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     OWN_MENU},
    {"SiblingProgramMissingOnNamedDrive",
     {.variant = SIBLING_MAIN, .workFileName = "A:TVR", .programStarting = true},
     FailureCode::FILE_NOT_FOUND,
     "opt",
     {{9, 9, " POOL PROGRAM TVR IS NOT PRESENT ON DRIVE A: DIRECTORY "},
      {10, 30, PROGRAM_PATH},
      CONTINUE_KEY_LINE},
     7,
     1,
     13,
     80,
     BACK_TO_MENU,
     OWN_MENU},
    {"SiblingDataFileMissingEnds",
     {.variant = SIBLING_MAIN, .workFileName = "WKRS01.DAT"},
     FailureCode::FILE_NOT_FOUND,
     "home",
     {{9, 4, "POOL DATA BASE FILE WKRS01.DAT IS NOT PRESENT ON DEFAULT DRIVE DIRECTORY "},
      {10, 30, DATA_PATH},
      END_KEY_LINE},
     7,
     1,
     13,
     80,
     END_PROGRAM},
    {"SiblingPoolFileTooShort",
     {.variant = SIBLING_MAIN},
     FailureCode::READ_PAST_END,
     "home",
     {{9, 25, "POOL DATA BASE FILE IS CORRUPT"},
      {11, 27, "FILE WKCU01.DAT IS TO SHORT"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     7,
     20,
     15,
     60,
     END_PROGRAM},
    {"SiblingPoolFileTooLong",
     {.variant = SIBLING_MAIN},
     FailureCode::FILE_TOO_LONG,
     "home",
     {{9, 25, "POOL DATA BASE FILE IS CORRUPT"},
      {11, 27, "FILE WKCU01.DAT IS TO LONG"},
      {12, 30, DATA_PATH},
      {14, 30, "PRESS ANY KEY TO END"}},
     7,
     20,
     15,
     60,
     END_PROGRAM},
};

class FramedScreen : public ErrorHandlerFixture, public ::testing::WithParamInterface<FramedCase> {
 protected:
  // Dots and a coloured legend cover the screen first, so any cell the handler fails to clear
  // shows up in the comparison.
  void SetUp() override {
    FillScreenAboveRow25();
    DrawLegendRow();
    Meet(GetParam().situation);
  }
  Failure TheFailure() const { return Failure(GetParam().code, GetParam().device); }
};

TEST_P(FramedScreen, ClearsTheScreenAndShowsItsLinesInADoubleFrameAfterABeep) {
  const FramedCase& testCase = GetParam();
  DecideUntilItWaits(TheFailure());

  // One row more than the screen has, so that a row number can be used as the index; entry 0 stays
  // unused.
  std::vector<std::string> expected(SCREEN_ROWS + 1, std::string(SCREEN_COLUMNS, ' '));
  for (const Line& line : testCase.lines)
    expected[static_cast<std::size_t>(line.row)].replace(static_cast<std::size_t>(line.column - 1),
                                                         line.text.size(), line.text);
  // Rows index directly, and columns are moved down by one to the string's positions.
  const auto put = [&](int row, int column, char character) {
    expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column - 1)] = character;
  };
  // The edges run between the corners: for 20 and 60 that is columns 21 to 59. The corners have
  // characters of their own and are put in last.
  for (int column = testCase.left + 1; column < testCase.right; ++column) {
    put(testCase.top, column, '\xCD');
    put(testCase.bottom, column, '\xCD');
  }
  for (int row = testCase.top + 1; row < testCase.bottom; ++row) {
    put(row, testCase.left, '\xBA');
    put(row, testCase.right, '\xBA');
  }
  put(testCase.top, testCase.left, '\xC9');
  put(testCase.top, testCase.right, '\xBB');
  put(testCase.bottom, testCase.left, '\xC8');
  put(testCase.bottom, testCase.right, '\xBC');
  // Whole rows are compared, so stray text outside the frame fails as surely as a wrong line
  // inside it.
  for (int row = 1; row <= SCREEN_ROWS; ++row)
    EXPECT_EQ(console.RowText(row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  EXPECT_EQ(console.AttributeAt(testCase.top, testCase.left), NORMAL);
  EXPECT_EQ(terminal.bellCount(), 1);
}

TEST_P(FramedScreen, FollowsUpAfterAnyKey) {
  const FramedCase& testCase = GetParam();
  // One key is enough for each framed screen, and it is an ordinary one, so the decision comes
  // from the failure and not from the answer.
  Script(ANY_KEY);

  EXPECT_EQ(handler.Decide(TheFailure()), testCase.decision);

  EXPECT_FALSE(terminal.HasKeysLeft());
  // Cleared by each framed screen, so that the next missing file is not reported as a missing
  // program.
  EXPECT_FALSE(handler.programStarting);
  if (testCase.decision == BACK_TO_MENU) {
    EXPECT_EQ(handler.menuAfterFailure(), testCase.menu);
  }
  if (testCase.decision == END_PROGRAM) {
    EXPECT_TRUE(BlankRows());
    // The framed screen has already told the operator, so nothing is left to print once the
    // program has ended.
    EXPECT_EQ(handler.endMessage(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EachCode, FramedScreen, ::testing::ValuesIn(FRAMED_CASES),
                         CaseName<FramedCase>);

// The corrupt-file frame leaves columns 21 to 59 for the path. The long directory is cut at its
// front to fit those 39: three dots, 28 letters and the 8 characters of "/season/".
TEST_F(ErrorHandlerFixture, LongDirectoryStaysInsideTheFrameWithItsEnd) {
  data.handOff.dataPath = "/srv/pools/" + std::string(60, 'd') + "/season/";
  Meet({});
  DecideUntilItWaits(Failure(FailureCode::READ_PAST_END, "srv"));

  const std::string row = console.RowText(12);
  // 186 is the frame's side character, 0xBA; finding it at both ends shows that the path did not
  // run over the border.
  EXPECT_EQ(console.CharacterAt(12, 20), 186);
  EXPECT_EQ(console.CharacterAt(12, 60), 186);
  EXPECT_EQ(row.substr(20, 39), "..." + std::string(28, 'd') + "/season/");
}

// ---- Missing files that a step expects ----------------------------------------------------

class ExpectedMissingFile : public ErrorHandlerFixture,
                            public ::testing::WithParamInterface<Situation> {};

// The dots and the legend stand for a screen in use: passing the file over must leave every cell
// alone, make no sound and read no key, as none is scripted.
TEST_P(ExpectedMissingFile, IsPassedOverSilentlyOnce) {
  FillScreenAboveRow25();
  DrawLegendRow();
  Meet(GetParam());
  const std::vector<Cell> screen = AllCells();

  EXPECT_EQ(handler.Decide(Failure(FailureCode::FILE_NOT_FOUND, "home")), CARRY_ON);

  EXPECT_EQ(terminal.bellCount(), 0);
  EXPECT_EQ(AllCells(), screen);
  // The permission is used up here; left standing, it would hide the next file that is really
  // missing.
  EXPECT_FALSE(data.handOff.missingFileExpected);
}

// The second situation shows that an expected file is passed over even while a program is
// starting. The printing variant is not among these because it stands aside for a missing file
// with or without the flag.
INSTANTIATE_TEST_SUITE_P(
    EachVariant, ExpectedMissingFile,
    ::testing::Values(
        Situation{.variant = MAIN_PROGRAM, .missingFileExpected = true},
        Situation{.variant = MAIN_PROGRAM, .programStarting = true, .missingFileExpected = true},
        Situation{.variant = SIBLING_MAIN, .missingFileExpected = true}));

// The first failure uses up the flag, so the same failure then gets the full screen. The bell
// count of 1 covers both calls and so confirms that the first was silent.
TEST_F(ErrorHandlerFixture, ExpectedMissingFileIsReportedTheNextTime) {
  Meet({.workFileName = "SIGNUP.DOC", .missingFileExpected = true});
  EXPECT_EQ(handler.Decide(Failure(FailureCode::FILE_NOT_FOUND, "home")), CARRY_ON);

  Script(ANY_KEY);
  EXPECT_EQ(handler.Decide(Failure(FailureCode::FILE_NOT_FOUND, "home")), BACK_TO_MENU);
  EXPECT_EQ(terminal.bellCount(), 1);
}

// ---- Failures a handler stands aside for --------------------------------------------------

struct StandAsideCase {
  std::string name;
  ErrorHandlerVariant variant;
  FailureCode code;
  // Set in one case, where the flag does not save the program from ending but does keep the beep
  // away.
  bool missingFileExpected = false;
};

void PrintTo(const StandAsideCase& testCase, std::ostream* out) { *out << testCase.name; }

// The same code can be handled by one variant and not by another: a full disk is a question in the
// main program and ends both kinds of sibling. The first case makes its code by a cast, to reach
// the path for a code that the main handler has no text for.
const StandAsideCase STAND_ASIDE_CASES[] = {
    {"MainUnknownCode", MAIN_PROGRAM, static_cast<FailureCode>(5)},
    {"SiblingDiskFull", SIBLING_MAIN, FailureCode::DISK_FULL},
    {"SiblingWriteProtected", SIBLING_MAIN, FailureCode::WRITE_PROTECTED},
    {"SiblingDriveNotReady", SIBLING_MAIN, FailureCode::DRIVE_NOT_READY},
    {"SiblingPathNotFound", SIBLING_MAIN, FailureCode::PATH_NOT_FOUND},
    {"SiblingModified", SIBLING_MAIN, FailureCode::HEADER_OUT_OF_RANGE},
    {"SiblingNoPriorWeek", SIBLING_MAIN, FailureCode::NO_PRIOR_WEEK},
    {"SiblingNewerVersion", SIBLING_MAIN, FailureCode::NEWER_VERSION},
    {"PrintingFileNotFound", SIBLING_PRINTING, FailureCode::FILE_NOT_FOUND},
    {"PrintingExpectedFileNotFound", SIBLING_PRINTING, FailureCode::FILE_NOT_FOUND, true},
    {"PrintingTooShort", SIBLING_PRINTING, FailureCode::READ_PAST_END},
    {"PrintingTooLong", SIBLING_PRINTING, FailureCode::FILE_TOO_LONG},
    {"PrintingDiskMediaError", SIBLING_PRINTING, FailureCode::DISK_MEDIA_ERROR},
    {"PrintingDiskFull", SIBLING_PRINTING, FailureCode::DISK_FULL},
};

class StandAside : public ErrorHandlerFixture,
                   public ::testing::WithParamInterface<StandAsideCase> {};

TEST_P(StandAside, EndsWithAMessageNamingTheCode) {
  const StandAsideCase& testCase = GetParam();
  FillScreenAboveRow25();
  Meet({.variant = testCase.variant, .missingFileExpected = testCase.missingFileExpected});
  // The message carries the code as a number, so the expected start is built from the enum value:
  // code 5 gives "PROGRAM ENDED BY ERROR 5: ".
  const std::string code = std::to_string(static_cast<int>(testCase.code));

  try {
    // Goes through Run and not Decide, because the message and exit status travel in the
    // EndProgram exception that Run throws.
    handler.Run([&] { throw Failure(testCase.code, "home"); });
    // Reached only if Run returns, which would mean that the failure was swallowed.
    ADD_FAILURE() << "the program went on";
  } catch (const EndProgram& ending) {
    // A search from the end limited to position 0 succeeds only if the text starts with the
    // prefix; the wording after the colon is left open.
    EXPECT_EQ(ending.message.rfind("PROGRAM ENDED BY ERROR " + code + ": ", 0), 0u)
        << ending.message;
    EXPECT_EQ(ending.exitStatus, FAILURE_EXIT_STATUS);
  }
  EXPECT_TRUE(BlankRows());
  EXPECT_EQ(terminal.bellCount(), testCase.missingFileExpected ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EachCode, StandAside, ::testing::ValuesIn(STAND_ASIDE_CASES),
                         CaseName<StandAsideCase>);

// ---- Follow-ups across failures ------------------------------------------------------------

TEST_F(ErrorHandlerFixture, MissingProgramThenMissingDocumentIsReportedAsADocument) {
  Meet({.workFileName = "TVB", .programStarting = true, .returnMenu = 2});
  Script(ANY_KEY);
  EXPECT_EQ(handler.Decide(Failure(FailureCode::FILE_NOT_FOUND, "opt")), BACK_TO_MENU);
  EXPECT_FALSE(handler.programStarting);

  // The situation is not set again, so whatever the first failure left in the handler is what the
  // second one meets.
  handler.workFileName = "SCHEDULE.DOC";
  DecideUntilItWaits(Failure(FailureCode::FILE_NOT_FOUND, "home"));
  // Position 13 is column 14, where the text for a data file starts; the text for a program would
  // start at column 20.
  EXPECT_EQ(console.RowText(9).substr(13, 56),
            "POOL DATA BASE FILE SCHEDULE.DOC IS NOT PRESENT IN PATH ");
  EXPECT_EQ(console.RowText(12).substr(26, 25), "PRESS ANY KEY TO CONTINUE");
}

// Run cannot return a menu, so it throws ReturnToMenu with the choice inside, and returnMenu 2
// makes that the setup menu.
TEST_F(ErrorHandlerFixture, MissingDocumentReturnsToTheSetupMenuThroughRun) {
  Meet({.workFileName = "SIGNUP.DOC", .returnMenu = 2});
  Script(ANY_KEY);
  try {
    handler.Run([] { throw Failure(FailureCode::FILE_NOT_FOUND, "home"); });
    ADD_FAILURE() << "the step went on";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, SETUP_MENU);
  }
}

TEST_F(ErrorHandlerFixture, RetryRunsTheOperationAgainUntilItSucceeds) {
  Meet({});
  // One key for each failure in order: any key for the printer message, then Enter to accept the Y
  // proposed for the protected disk.
  Script(ANY_KEY + Typed("\r"));
  int attempts = 0;
  int printedLines = 0;
  // A retry starts the operation again from its first line, so work done before the failing point
  // is repeated. The counted line comes after both throws and therefore runs once, on the third
  // attempt.
  handler.Run([&] {
    ++attempts;
    if (attempts == 1) throw Failure(FailureCode::PRINTER_OUT_OF_PAPER, "LPT1:");
    if (attempts == 2) throw Failure(FailureCode::WRITE_PROTECTED, "A:");
    ++printedLines;
  });
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(printedLines, 1);
  EXPECT_FALSE(terminal.HasKeysLeft());
}

// Carrying on does not resume after the throw: Run gives up the rest of the step and returns
// normally, so a step must not put work it cannot lose after opening a file that may be missing.
TEST_F(ErrorHandlerFixture, CarryingOnSkipsTheRestOfTheOperation) {
  Meet({.missingFileExpected = true});
  bool rest = false;
  handler.Run([&] {
    throw Failure(FailureCode::FILE_NOT_FOUND, "home");
    rest = true;
  });
  EXPECT_FALSE(rest);
}

// Answering no must leave after a single attempt, and the exception must name the menu in
// returnMenu, not the main menu by default.
TEST_F(ErrorHandlerFixture, DriveNotReadyOnAAnsweredNoReturnsToTheMenuTheUserCameFrom) {
  Meet({.returnMenu = 2});
  Script(Typed("N"));
  int attempts = 0;
  try {
    handler.Run([&] {
      ++attempts;
      throw Failure(FailureCode::DRIVE_NOT_READY, "A:");
    });
    ADD_FAILURE() << "the step went on";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, SETUP_MENU);
  }
  EXPECT_EQ(attempts, 1);
}

// A retry question whose answer field was emptied got no answer: the proposed one stands, as with
// Enter alone.
struct EmptiedAnswerCase {
  std::string name;
  FailureCode code;
  FailureDecision decision;
};

class EmptiedRetryAnswer : public ErrorHandlerFixture,
                           public ::testing::WithParamInterface<EmptiedAnswerCase> {};

TEST_P(EmptiedRetryAnswer, KeepsTheProposedAnswer) {
  Meet({});
  int saves = 0;
  // Counts saves to show that emptying the field at the full-disk question is not taken for a yes.
  handler.saveAgain = [&saves] { ++saves; };
  // Ctrl+End empties the answer field, so Enter sends no letter at all and the handler has to fall
  // back on its own proposal.
  Script(CTRL_END + ENTER);
  EXPECT_EQ(handler.Decide(Failure(GetParam().code, "A:")), GetParam().decision);
  EXPECT_EQ(saves, 0);
}

INSTANTIATE_TEST_SUITE_P(EachQuestion, EmptiedRetryAnswer,
                         ::testing::Values(EmptiedAnswerCase{"DiskFullProposesNo",
                                                             FailureCode::DISK_FULL, END_PROGRAM},
                                           EmptiedAnswerCase{"WriteProtectedProposesYes",
                                                             FailureCode::WRITE_PROTECTED, RETRY},
                                           EmptiedAnswerCase{"DriveNotReadyProposesYes",
                                                             FailureCode::DRIVE_NOT_READY, RETRY}),
                         CaseName<EmptiedAnswerCase>);

// The handler asks its question through the same editor that the interrupted screen uses. If it
// did not put the request back, the screen would go on with the question's position, value and
// exit key after a retry.
TEST_F(ErrorHandlerFixture, YesNoQuestionLeavesTheScreensFieldRequestAsItWas) {
  Meet({});
  editor.row = 22;
  editor.column = 22;
  editor.kind = FieldKind::FIELD_UPPER;
  editor.length = 1;
  editor.value = "5";
  editor.exitKey = ExitKey::KEY_ENTER;
  Script(ENTER);

  EXPECT_EQ(handler.Decide(Failure(FailureCode::WRITE_PROTECTED, "A:")), RETRY);

  EXPECT_EQ(editor.row, 22);
  EXPECT_EQ(editor.column, 22);
  EXPECT_EQ(editor.kind, FieldKind::FIELD_UPPER);
  EXPECT_EQ(editor.value, "5");
  EXPECT_EQ(editor.exitKey, ExitKey::KEY_ENTER);
}

TEST_F(ErrorHandlerFixture, ErrorMessageKeepsTheScreensSavedRow25) {
  Meet({});
  DrawLegendRow();
  // The screen's own copy of row 25 lies in this slot, and the handler needs a place for the row
  // as well.
  SaveBottomLine(console, bottomLine, BottomLineSlot::SLOT_SCREENS);
  const BottomLineSave::SavedRow screensCopy = bottomLine[BottomLineSlot::SLOT_SCREENS];
  // Row 25 is changed after the save, so the screen's copy and the row to be put back differ. A
  // handler that used the screen's slot would fail one of the two checks below.
  console.Print(25, 1, "SAVING........");
  Script(ANY_KEY);

  handler.Decide(Failure(FailureCode::PRINTER_TIMEOUT, "LPT1:"));

  EXPECT_EQ(bottomLine[BottomLineSlot::SLOT_SCREENS], screensCopy);
  EXPECT_EQ(console.RowText(25).substr(0, 14), "SAVING........");
}

// ---- A printer that is a command ----------------------------------------------------------------

// The printer is not off: row 25 names the command, how it ended and the setting to put right, and
// keeps the ways on of the printer messages (Esc gives up, any other key tries again).
TEST_F(ErrorHandlerFixture, AFailedPrintCommandSaysSoInPlaceOfPrinterIsNotOn) {
  // Expected rows are written out at their full 80 columns. In the third case the fixed words, the
  // ending and the setting take 70, so the command is cut to 10: seven characters and three dots.
  const struct {
    const char* name;
    PrintCommandProblem problem;
    std::string row25;
  } cases[] = {
      {"the print queue's command missing",
       {"lp -s -o raw", "NOT FOUND", "TALVORA_LPT1"},
       "    PRINT COMMAND lp -s -o raw NOT FOUND - SEE TALVORA_LPT1 - ESC GIVES UP      "},
      {"a command that failed",
       {"lp -d office", "FAILED, STATUS 1", "TALVORA_LPT2"},
       " PRINT COMMAND lp -d office FAILED, STATUS 1 - SEE TALVORA_LPT2 - ESC GIVES UP  "},
      {"a long command gives way",
       {"lp -d the-printer-on-the-third-floor -o raw -o cpi=12", "STOPPED BY SIGNAL 9",
        "TALVORA_LPT1"},
       " PRINT COMMAND lp -d t... STOPPED BY SIGNAL 9 - SEE TALVORA_LPT1 - ESC GIVES UP "},
  };
  for (const auto& each : cases) {
    // The code is the one for a printer that is switched off; the problem attached to the failure
    // is what changes the text.
    Failure failure(FailureCode::PRINTER_FAULT, "LPT1:", "detail");
    failure.WithPrintCommandProblem(each.problem);
    // Decided three times: without keys to read the row, then with Esc, then with another key,
    // since the new text must keep both ways on.
    DecideUntilItWaits(failure);
    EXPECT_EQ(console.RowText(25), each.row25) << each.name;
    EXPECT_EQ(console.RowText(25).find("PRINTER IS NOT ON"), std::string::npos) << each.name;
    Script(ESC);
    EXPECT_EQ(handler.Decide(failure), BACK_TO_MENU) << each.name;
    Script(ANY_KEY);
    EXPECT_EQ(handler.Decide(failure), RETRY) << each.name;
  }
}

// ---- Disk full in TVR ----------------------------------------------------------------------

class DiskFull : public ErrorHandlerFixture {
 protected:
  // The saved colours differ from the normal ones, so a test can tell which pair the handler ended
  // in.
  DiskFull() {
    data.savedForeground = 14;
    data.savedBackground = 4;
    Meet({.workFileName = "WKCU02.DAT"});
    handler.saveAgain = [this] {
      // Counted before the throw, so failed saves are included. The first saves fail with the
      // listed failures in order and later ones succeed; with an empty list the first already
      // succeeds.
      ++saves;
      if (saves <= failuresToRaise.size()) throw failuresToRaise[saves - 1];
    };
  }

  // Both the current colours and a cell of the cleared screen are checked, because the colours
  // must be changed before the screen is cleared.
  void ExpectEndedInTheSavedColours() {
    EXPECT_TRUE(BlankRows());
    EXPECT_EQ(console.currentAttribute(), MakeAttribute(14, 4));
    EXPECT_EQ(console.AttributeAt(1, 1), MakeAttribute(14, 4));
  }

  std::size_t saves = 0;
  std::vector<Failure> failuresToRaise;
};

// Saving again successfully still ends the program, but with the status for success and no
// message, since nothing was lost.
TEST_F(DiskFull, AnsweredYesSavesOnceMoreThenEnds) {
  Script(Typed("y"));
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 1u);
  EXPECT_EQ(handler.endMessage(), "");
  EXPECT_EQ(handler.Ending().exitStatus, EXIT_SUCCESS) << "the pool was saved after all";
  ExpectEndedInTheSavedColours();
}

// An unsaved pool must not go unnoticed: the screen is blank by then, so the news and a failure
// status leave with the program.
TEST_F(DiskFull, EnterKeepsTheProposedNoAndEndsWithoutSaving) {
  Script(ENTER);
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 0u);
  EXPECT_TRUE(BlankRows());
  // Printed on the shell once the terminal is restored.
  EXPECT_EQ(handler.Ending().message,
            "POOL DATA BASE FILE WKCU02.DAT WAS NOT SAVED; THE PREVIOUS FILE IS KEPT");
  EXPECT_EQ(handler.Ending().exitStatus, FAILURE_EXIT_STATUS);
}

TEST_F(DiskFull, AFullDiskOutsideAPoolSaveSaysNothingOfThePool) {
  // Having no saveAgain tells the handler that no pool save was under way, so the message about
  // the pool's file is left out while the failure status stays.
  handler.saveAgain = nullptr;
  Script(Typed("N"));
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(handler.Ending().message, "");
  EXPECT_EQ(handler.Ending().exitStatus, FAILURE_EXIT_STATUS);
}

// Only one answer is scripted, so a second question would run out of keys and throw instead of
// returning END_PROGRAM.
TEST_F(DiskFull, SecondFullDiskEndsWithoutAskingAgain) {
  failuresToRaise.push_back(Failure(FailureCode::DISK_FULL, "A:"));
  Script(Typed("Y"));
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 1u);
  // Only the start is fixed, so further detail may follow the sentence.
  EXPECT_EQ(handler.endMessage().rfind(
                "POOL DATA BASE FILE WKCU02.DAT WAS NOT SAVED; THE PREVIOUS FILE IS KEPT", 0),
            0u)
      << handler.endMessage();
  EXPECT_EQ(handler.Ending().exitStatus, FAILURE_EXIT_STATUS);
  ExpectEndedInTheSavedColours();
}

// Here the save runs under Run, so the second full disk reaches the handler while it is still
// deciding the first. It must end there too and not ask or save again, which the single save and
// the single scripted key confirm.
TEST_F(DiskFull, SecondFullDiskInsideASaveThatRunsUnderTheHandlerEndsToo) {
  handler.saveAgain = [this] {
    handler.Run([this] {
      ++saves;
      throw Failure(FailureCode::DISK_FULL, "A:");
    });
  };
  Script(Typed("Y"));
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 1u);
  EXPECT_NE(handler.endMessage(), "");
  ExpectEndedInTheSavedColours();
}

// Y starts the second save, which meets a protected disk; Enter accepts the proposed retry and the
// save after that succeeds. That makes two saves and no end message, because the pool was written
// in the end.
TEST_F(DiskFull, OtherFailureOfTheSecondSaveCanBeRetried) {
  failuresToRaise.push_back(Failure(FailureCode::WRITE_PROTECTED, "A:"));
  Script(Typed("Y") + ENTER);
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 2u);
  EXPECT_EQ(handler.endMessage(), "");
  EXPECT_FALSE(terminal.HasKeysLeft());
  ExpectEndedInTheSavedColours();
}

// No key is scripted and saveAgain is set, so this shows that a sibling neither asks about the
// full disk nor saves.
TEST_F(DiskFull, SiblingsStandAsideForAFullDisk) {
  handler.SetVariant(SIBLING_MAIN);
  EXPECT_EQ(handler.Decide(Failure(FailureCode::DISK_FULL, "A:")), END_PROGRAM);
  EXPECT_EQ(saves, 0u);
}

}  // namespace
}  // namespace talvora
