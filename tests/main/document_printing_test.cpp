// Printing the shipped documents: the setup screen, the exact bytes sent, Esc, the pool data block,
// report files and printer failures.
#include "main/document_printing.h"

#include <gtest/gtest.h>

#include "console/program_flow.h"
#include "pools_test_support.h"

namespace talvora {
namespace {

using namespace test_support;

// The literal is split because a hex escape takes in every hex digit that follows it: "\x1b2"
// would be the single value 0x1b2, not ESC followed by the character 2.
constexpr char EPSON_START[] =
    "\x1bP\x1b"
    "2";
constexpr char FORM_FEED[] = "\x0c";

// Lines "Line 1" to "Line n", with the placeholder's end mark on line `markLine` (0: none).
std::string DocumentOfLines(int lines, int markLine = 0) {
  std::string document;
  for (int line = 1; line <= lines; ++line) {
    document +=
        (line == markLine ? "@ end of the placeholder " : "Line ") + std::to_string(line) + "\r\n";
  }
  return document;
}

class DocumentPrintingTest : public PoolsTest {
 protected:
  DocumentPrintingTest() {
    LoadIntoMemory(SmallPool(1, "Shipping"), "WKCU01.DAT");
    data.handOff.returnMenu = 2;
  }

  // Call this before PrintDocument. The control strings are derived from the pool, so setting the
  // parameter alone would leave the former printer's strings in data.printer.
  void UsePrinterType(std::int32_t printerType) {
    data.pool.PoolParameters[parameter::printerType] = printerType;
    DeriveControlStrings(data.printer, data.pool);
  }

  // The path is put in front of the report name as it stands, so it needs its closing slash; an
  // empty one selects the data directory.
  void ReportsToFile(const std::string& reportPath) {
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    data.pool.PoolTexts[poolText::reportPath] = reportPath;
  }

  // Looking up the port with [] creates an empty entry when nothing was printed. Tests that expect
  // no printing therefore use count() or empty() on the map and do not call this first.
  const std::string& Printed() { return printers.printed["LPT1:"]; }
};

TEST_F(DocumentPrintingTest, AnEmptyFirstLineIsSentAsOneBlankAndLaterOnesEmpty) {
  PutFile("MANUAL.DOC", "\r\nSecond line\r\n\r\nFourth\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "MANUAL.DOC");

  EXPECT_EQ(Printed(), std::string(EPSON_START) + " \r\nSecond line\r\n\r\nFourth\r\n" + FORM_FEED);
  EXPECT_EQ(printers.lastFormat, PrinterDataFormat::PRINTER_CODES);
  ExpectAllKeysRead();
}

TEST_F(DocumentPrintingTest, TheLaserJetGetsItsResetPageAndSpacingStringsAndItsReportEnd) {
  UsePrinterType(PRINTER_LASERJET);
  PutFile("SIGNUP.DOC", "Sign up\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "SIGNUP.DOC");

  const PrinterSettings& codes = data.printer;
  EXPECT_EQ(Printed(), codes.printerResetCodes + codes.letterPageCodes + codes.letterSpacingCodes +
                           "Sign up\r\n" + codes.pageEndCodes + codes.reportEndCodes);
  // The expectation above takes its strings from data.printer and so checks only their order; this
  // one pins actual bytes. E is a hex digit, hence the split literal.
  EXPECT_EQ(codes.reportEndCodes,
            "\x1b"
            "E");
}

// The printer gets the document only at its end, so a cancelled one is not printed at all; its
// report file is complete as far as the copy went.
TEST_F(DocumentPrintingTest, EscBetweenLinesStopsAndNothingIsPrinted) {
  PutFile("MANUAL.DOC", DocumentOfLines(5));
  // The first key answers the setup screen. ESC is already waiting when the copy starts and is
  // found by the check between lines.
  Keys(ANY_KEY + ESC);

  PrintDocument(context, "MANUAL.DOC");

  EXPECT_EQ(printers.printed.count("LPT1:"), 0u);
  EXPECT_FALSE(terminal.HasKeysLeft());
}

TEST_F(DocumentPrintingTest, EscBetweenLinesStillEndsThePageOfTheReportFile) {
  ReportsToFile("/reports/");
  PutFile("MANUAL.DOC", DocumentOfLines(5));
  Keys(ANY_KEY + ESC);

  PrintDocument(context, "MANUAL.DOC");

  EXPECT_EQ(files.files["/reports/MANUAL.RPT"],
            std::string(EPSON_START) + "Line 1\r\n" + FORM_FEED);
}

TEST_F(DocumentPrintingTest, OtherKeysBetweenLinesAreDropped) {
  PutFile("MANUAL.DOC", DocumentOfLines(3));
  // Three key presses wait behind the one for the setup screen. They must be read during the copy,
  // or they would be taken as choices by whatever asks for a key next.
  Keys(ANY_KEY + Typed("xy") + Pressed(scan::F10));

  PrintDocument(context, "MANUAL.DOC");

  EXPECT_EQ(Printed(), std::string(EPSON_START) + "Line 1\r\nLine 2\r\nLine 3\r\n" + FORM_FEED);
  ExpectAllKeysRead();
}

TEST_F(DocumentPrintingTest, TheFormsGetThePoolDataBlockInPlaceOfTheirPlaceholder) {
  PutFile("COMMENT.DOC", DocumentOfLines(60, 55));
  Keys(ANY_KEY);

  PrintDocument(context, "COMMENT.DOC");

  std::string expected = EPSON_START;
  for (int line = 1; line <= 51; ++line) expected += "Line " + std::to_string(line) + "\r\n";
  expected += PoolDataBlock(data.pool) + FORM_FEED;
  for (int line = 56; line <= 60; ++line) expected += "Line " + std::to_string(line) + "\r\n";
  expected += FORM_FEED;
  EXPECT_EQ(Printed(), expected);
}

TEST_F(DocumentPrintingTest, TheManualNeverGetsTheBlockAndTypeThreeSendsOnlyTextAndOneFormFeed) {
  UsePrinterType(PRINTER_OTHER);
  PutFile("MANUAL.DOC", DocumentOfLines(60, 55));
  Keys(ANY_KEY);

  PrintDocument(context, "MANUAL.DOC");

  // The marked line passes through as ordinary text, no start codes are sent, and 60 lines still
  // bring only the closing form feed.
  EXPECT_EQ(Printed(), DocumentOfLines(60, 55) + FORM_FEED);
  EXPECT_EQ(printers.lastFormat, PrinterDataFormat::PLAIN_TEXT);
}

TEST_F(DocumentPrintingTest, WithReportsToFileTheDocumentGoesToItsReportFile) {
  ReportsToFile("/reports/");
  PutFile("SIGNUP.DOC", "Sign up here\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "SIGNUP.DOC");

  EXPECT_EQ(files.files["/reports/SIGNUP.RPT"],
            std::string(EPSON_START) + "Sign up here\r\n" + FORM_FEED);
  EXPECT_TRUE(printers.printed.empty());
}

TEST_F(DocumentPrintingTest, WithoutAReportPathTheReportFileGoesBesideTheData) {
  ReportsToFile("");
  PutFile("SCHEDULE.DOC", "Order form\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "SCHEDULE.DOC");

  EXPECT_TRUE(HasFile("SCHEDULE.RPT"));
}

TEST_F(DocumentPrintingTest, AReportFileThatCannotBeCreatedIsReportedOnRow25) {
  ReportsToFile("/no/such/directory/");
  files.FailNext("/no/such/directory/COMMENT.RPT", FailureCode::PATH_NOT_FOUND);
  PutFile("COMMENT.DOC", DocumentOfLines(3));
  console.Print(BOTTOM_LINE_ROW, 71, "ESC=EXIT");
  Keys(ANY_KEY);

  PrintDocument(context, "COMMENT.DOC");

  // The first wait for a key already shows the failure, so the report file is tried before the
  // setup screen appears, and the single key answers the message.
  const std::string& screen = terminal.screensAtKeyWaits.at(0);
  EXPECT_NE(screen.find(" CAN NOT WRITE REPORT FILE COMMENT.RPT - PATH NOT FOUND - PRESS ANY KEY "),
            std::string::npos);
  EXPECT_EQ(Row(BOTTOM_LINE_ROW).substr(70, 8), "ESC=EXIT") << "row 25 is put back";
  ExpectAllKeysRead();
}

TEST_F(DocumentPrintingTest, AFullDiskWhileWritingTheReportEndsThePrintingWithAMessage) {
  ReportsToFile("/reports/");
  files.FailNext("/reports/SIGNUP.RPT", FailureCode::DISK_FULL);
  PutFile("SIGNUP.DOC", "Sign up here\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "SIGNUP.DOC");

  EXPECT_TRUE(
      terminal.Showed(" CAN NOT WRITE REPORT FILE SIGNUP.RPT - DISK FULL - PRESS ANY KEY "));
}

TEST_F(DocumentPrintingTest, APrinterThatFailsIsRetriedAndPrintsTheDocumentOnce) {
  // All three keys are queued from the start. If polling saw them, the check between lines would
  // drop the two meant for the printer messages.
  terminal.pollingSeesKeys = false;
  // The failures come at close, when the printer gets the whole document. Two attempts fail and
  // the third succeeds, so the text must appear once, not three times.
  printers.FailNextClose(FailureCode::PRINTER_FAULT);
  printers.FailNextClose(FailureCode::PRINTER_OUT_OF_PAPER);
  PutFile("MANUAL.DOC", DocumentOfLines(4));
  Keys(ANY_KEY + ANY_KEY + ANY_KEY);

  PrintDocument(context, "MANUAL.DOC");

  EXPECT_TRUE(terminal.Showed(" PRINTER IS NOT ON - LPT1: - PRESS ANY KEY TO CONTINUE "));
  EXPECT_TRUE(terminal.Showed(" PRINTER NEEDS ATTENTION LPT1: - PRESS ANY KEY TO CONTINUE "));
  EXPECT_EQ(Printed(), std::string(EPSON_START) + DocumentOfLines(4) + FORM_FEED);
  ExpectAllKeysRead();
}

TEST_F(DocumentPrintingTest, AMissingDocumentIsReportedAndTheSetupMenuComesBack) {
  Keys(ANY_KEY);

  // PrintDocument leaves by exception here, so a normal return has to be reported as a failure
  // explicitly.
  try {
    PrintDocument(context, "MANUAL.DOC");
    ADD_FAILURE() << "back to the setup menu expected";
  } catch (const ReturnToMenu& back) {
    EXPECT_EQ(back.menu, MenuChoice::SETUP_MENU);
  }

  EXPECT_TRUE(terminal.Showed("POOL DATA BASE FILE MANUAL.DOC IS NOT PRESENT IN PATH"));
  EXPECT_TRUE(terminal.Showed("PRESS ANY KEY TO CONTINUE"));
  EXPECT_TRUE(printers.printed.empty());
}

TEST_F(DocumentPrintingTest, TheSetupScreenNamesThePrinterTypeAndItsPaper) {
  UsePrinterType(PRINTER_OTHER);
  PutFile("SIGNUP.DOC", "Sign up\r\n");
  Keys(ANY_KEY);

  PrintDocument(context, "SIGNUP.DOC");

  const std::string& screen = terminal.screensAtKeyWaits.at(0);
  EXPECT_NE(screen.find(" DOCUMENT PRINT SETUP "), std::string::npos);
  // The newline ties the text to the start of a screen row, so the blanks check its column too:
  // seven blanks mean column 8.
  EXPECT_NE(
      screen.find("\n       Printer type 3 above is the printer type you selected on Pool Setup. "),
      std::string::npos);
  EXPECT_NE(screen.find("\n       3. Make sure Your Printer is set to print 66 lines per Page."),
            std::string::npos);
  EXPECT_NE(screen.find("\n                           Press any Key to continue"),
            std::string::npos);
}

TEST(PoolDataBlockTest, ParametersAndTextsRunTogetherInLinesOfEightyColumns) {
  PoolDataBase pool;
  pool.PoolParameters[1] = 130;
  pool.PoolParameters[13] = -2500;
  pool.PoolTexts[2] = "  Night shift  ";
  std::string values = "130,";
  for (int index = 2; index <= 70; ++index) values += index == 13 ? "-2500," : "0,";
  values += ",Night shift,";
  values += std::string(38, ',');
  // 70 parameters, then 40 texts, each followed by a comma: 4 for "130,", 136 for 68 zeros, 6 for
  // "-2500,", 13 for the empty first text and the trimmed second, and 38 for the rest make 197.
  ASSERT_EQ(values.size(), 197u);

  // The heading is 34 + 11 + 35 = 80 columns wide. The values are cut after every 80 characters,
  // even inside a number or text, which leaves a last line of 37.
  EXPECT_EQ(PoolDataBlock(pool), std::string(34, '-') + " POOL DATA " + std::string(35, '-') +
                                     "\r\n" + values.substr(0, 80) + "\r\n" +
                                     values.substr(80, 80) + "\r\n" + values.substr(160) + "\r\n");
}

TEST(DocumentReportPathTest, TheNameLosesItsLastFourCharacters) {
  EXPECT_EQ(DocumentReportPath("/reports/", "/pools/", "COMMENT.DOC"), "/reports/COMMENT.RPT");
  EXPECT_EQ(DocumentReportPath("", "/pools/", "SIGNUP.DOC"), "/pools/SIGNUP.RPT");
  // A name shorter than the four characters to be cut leaves nothing in front of the extension.
  EXPECT_EQ(DocumentReportName("AB"), ".RPT");
}

}  // namespace
}  // namespace talvora
