// The report run: its bytes on each printer, the status rows, Esc, page breaks, printer retries
// and the reports that cannot be written.
#include "report/report_framework.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/headless_terminal.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"

namespace talvora {
namespace {

// Runs ReportRun on devices that record what the operator sees and what reaches the printer or the
// report file. The fixture joins them in one context and one report state; printer type, report
// path and lines per page are set before a run is made. A report goes through Open, optional
// layout codes, BeginPages, body lines with page checks and polls, and then Close. The tests
// compare the bytes, the rows saved at waits and writes, and the cancelled flag that the run
// leaves in the state.
const std::string NO_ROW(80, ' ');

// Keeps the screen as it stood each time the program waited for a key.
class WatchedTerminal : public HeadlessTerminal {
 public:
  void Present(const ScreenGrid& grid) override {
    HeadlessTerminal::Present(grid);
    // A copy of the grid, because WaitForKeyPress needs the screen as last shown and is not given
    // one.
    lastPresented = grid;
  }
  KeyPress WaitForKeyPress() override {
    // Saved before a key is fetched, so the length of this list is also the number of waits.
    // Queued keys go ahead of keyAtEachWait, which can answer as often as it is asked.
    rowsWhileWaiting.push_back(RowOf(lastPresented, BOTTOM_LINE_ROW));
    if (keyAtEachWait && !HasKeysLeft()) return *keyAtEachWait;
    return HeadlessTerminal::WaitForKeyPress();
  }

  static std::string RowOf(const ScreenGrid& grid, int row) {
    std::string text;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
      text += static_cast<char>(grid.At(row, column).character);
    return text;
  }

  ScreenGrid lastPresented;
  std::vector<std::string> rowsWhileWaiting;
  // The operator's answer to a message, typed only once it shows.
  std::optional<KeyPress> keyAtEachWait;
};

// A report file that fails at one of its writes, as a disk that fills up would.
class FailingReportFiles : public MemoryFileSystem {
 public:
  // The first write that fails, counted from 1 for each report file separately; 0 lets them all
  // through.
  int failingWrite = 0;
  FailureCode failure = FailureCode::DISK_FULL;

  std::unique_ptr<OutputDevice> CreateReportFile(const std::string& path) override {
    // Called for its effect on the stored files and for the failures a test has arranged; the
    // device it returns is dropped, and File does the writing.
    MemoryFileSystem::CreateReportFile(path);
    return std::make_unique<File>(*this, path);
  }

 private:
  class File : public OutputDevice {
   public:
    File(FailingReportFiles& files, std::string path) : files_(files), path_(std::move(path)) {}
    void Write(std::string_view bytes) override {
      // The counter goes up before the comparison, so a failingWrite of 2 lets one write through
      // and refuses the second and those after it.
      if (++writes_ >= files_.failingWrite && files_.failingWrite != 0)
        throw Failure(files_.failure, "home");
      files_.files[path_] += bytes;
    }
    void Close() override {}

   private:
    FailingReportFiles& files_;
    std::string path_;
    int writes_ = 0;
  };
};

// Printers whose jobs note what row 25 showed at each write.
class WatchedPrinters : public MemoryPrinterDevices {
 public:
  explicit WatchedPrinters(const Console& console) : console_(console) {}
  std::unique_ptr<OutputDevice> OpenPrinter(std::string_view port,
                                            PrinterDataFormat format) override {
    // The job of the base class does the real work; the wrapper adds the notes and the typing
    // during the hand-over.
    return std::make_unique<Job>(*this, MemoryPrinterDevices::OpenPrinter(port, format));
  }
  std::vector<std::string> rowsAtWrites;
  // Runs while a job is handed over, as the operator's typing meanwhile.
  std::function<void()> duringHandOver;

 private:
  class Job : public OutputDevice {
   public:
    Job(WatchedPrinters& printers, std::unique_ptr<OutputDevice> job)
        : printers_(printers), job_(std::move(job)) {}
    void Write(std::string_view bytes) override {
      // Noted before the bytes go on, so the row belongs to the moment of the write.
      printers_.rowsAtWrites.push_back(printers_.console_.RowText(BOTTOM_LINE_ROW));
      job_->Write(bytes);
    }
    void Close() override { job_->Close(); }
    bool CloseUnlessCancelled(const std::function<bool()>& cancelRequested) override {
      // Runs ahead of the real hand-over, so that the keys are already waiting when
      // cancelRequested is asked.
      if (printers_.duringHandOver) printers_.duringHandOver();
      return job_->CloseUnlessCancelled(cancelRequested);
    }

   private:
    WatchedPrinters& printers_;
    std::unique_ptr<OutputDevice> job_;
  };
  const Console& console_;
};

class ReportRunTest : public ::testing::Test {
 protected:
  ReportRunTest() {
    // The port goes in first, because UsePrinter derives the control strings from the pool.
    data.pool.PoolTexts[poolText::printerPort] = "LPT1:";
    UsePrinter(PRINTER_EPSON);
  }

  void UsePrinter(std::int32_t printerType) {
    // The type and its strings have to change together; the parameter alone would leave the codes
    // of the previous printer in data.printer.
    data.pool.PoolParameters[parameter::printerType] = printerType;
    DeriveControlStrings(data.printer, data.pool);
  }

  void UseReportFiles(const std::string& reportPath) {
    data.pool.PoolParameters[parameter::reportsToFile] = -1;
    // The name given to Open is put after this path: "/pool/" and "RG.RPT" give "/pool/RG.RPT".
    data.pool.PoolTexts[poolText::reportPath] = reportPath;
  }

  // A small report of one heading line and the body lines given, polled before each.
  void PrintSmallReport(ReportRun& run, int bodyLines) {
    run.Open(3, "RG.RPT");
    run.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
    run.BeginPages(
        [&] {
          // The heading ends the line of the reset and the layout codes.
          run.writer().EndLine();
          run.writer().PrintAt(1, "POOL");
          run.writer().EndLine();
          // The number of lines the heading takes, counted by its two EndLine calls; the page
          // count starts from it.
          return 2;
        },
        0);
    for (int line = 1; line <= bodyLines; ++line) {
      run.BreakPageIfFull();
      // Leaves the loop but not the function, so Close still runs and a cancelled report file gets
      // its closing codes.
      if (run.PollForCancel()) break;
      run.writer().PrintAt(5, "LINE");
      run.writer().PrintNumberText(line);
      run.writer().EndLine();
      run.CountLines();
    }
    run.Close();
  }

  // Indexing the map adds an empty entry for a port that has printed nothing. A test that has to
  // prove there was no job at all therefore asks count or empty.
  std::string Printed() { return printers.printed["LPT1:"]; }
  // Counts occurrences that do not overlap. The part must not be empty, or the search would stay
  // at the same position for good.
  int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
      ++count;
    return count;
  }

  // The order of these members matters, as they are built from top to bottom: the console needs
  // the terminal and the clock, the printers need the console, and the context needs all the
  // devices.
  WatchedTerminal terminal;
  FixedClock clock;
  Console console{terminal, clock};
  SharedData data;
  FailingReportFiles files;
  WatchedPrinters printers{console};
  RecordingProgramStarter programs;
  ProgramContext context{data, console, ProgramDevices{files, printers, programs},
                         ErrorHandlerVariant::SIBLING_MAIN};
  ReportState state;
};

// What one printer type receives around the report's lines: start comes from Open and the layout
// codes, pageEnd and reportEnd come from Close, in that order.
struct PrinterBytes {
  const char* name;
  std::int32_t printerType;
  // Reset and its blank, then the letter paper-size and spacing strings.
  std::string start;
  std::string pageEnd;
  std::string reportEnd;
};

// GoogleTest finds this by its name and argument type, and then shows the printer's name in place
// of the raw contents of the struct.
void PrintTo(const PrinterBytes& printer, std::ostream* out) { *out << printer.name; }

class ReportBytes : public ReportRunTest, public ::testing::WithParamInterface<PrinterBytes> {};

TEST_P(ReportBytes, StartWithTheResetAndItsBlankAndEndWithPageAndReportEnd) {
  const PrinterBytes& printer = GetParam();
  UsePrinter(printer.printerType);
  {
    ReportRun run(context, state);
    PrintSmallReport(run, 2);
  }
  // The first line end closes the line of codes and is written by the heading callback. PrintAt(5)
  // accounts for the four blanks before LINE, and the number brings its own blank.
  EXPECT_EQ(Printed(), printer.start + "\r\nPOOL\r\n    LINE 1\r\n    LINE 2\r\n" +
                           printer.pageEnd + printer.reportEnd);
  EXPECT_EQ(printers.lastFormat, PrinterDataFormatOfType(printer.printerType));
  EXPECT_FALSE(state.printCancelled);
}

// Kept apart from the text that follows it: written inside one literal, a following E would be
// read as another hexadecimal digit of the escape.
const std::string ESC = "\x1b";
const std::string LASERJET_RESET = ESC + "E" + ESC + "(10U" + ESC + "(s0p10.00h12.00v0s0b3T";

// Epson and the other printers end a page with a form feed and get nothing at the end of the
// report, while the LaserJet has a code for each. For PRINTER_OTHER there is no reset text, so the
// blank stands alone at the start.
INSTANTIATE_TEST_SUITE_P(Printers, ReportBytes,
                         ::testing::Values(PrinterBytes{"Epson", PRINTER_EPSON,
                                                        ESC + "P " + ESC + "2", "\f", ""},
                                           PrinterBytes{"LaserJet", PRINTER_LASERJET,
                                                        LASERJET_RESET + " " + ESC + "&l66P" + ESC +
                                                            "&l2A" + ESC + "&l7.27C",
                                                        ESC + "&l0H", ESC + "E"},
                                           PrinterBytes{"Other", PRINTER_OTHER, " ", "\f", ""}),
                         [](const ::testing::TestParamInfo<PrinterBytes>& parameter) {
                           return std::string(parameter.param.name);
                         });

TEST_F(ReportRunTest, TheLegalLayoutWritesTheLegalStrings) {
  UsePrinter(PRINTER_LASERJET);
  // Has to be set before the report is opened, since the paper layout follows from the lines per
  // page.
  state.linesPerPage = LinesPerPage(PRINTER_LASERJET, 2, 1);
  {
    ReportRun run(context, state);
    run.Open(1, "RGMTX1.RPT");
    EXPECT_EQ(run.layout(), PaperLayout::LEGAL);
    run.WriteLayoutCodes(LayoutCodes::PAPER_SIZE);
    // Leaves out the page end: the closing ESC E comes without the ESC &l0H that a plain Close
    // writes before it.
    run.Close(ReportEnding::REPORT_END_ONLY);
  }
  EXPECT_EQ(Printed(), LASERJET_RESET + " " + ESC + "&l84P" + ESC + "&l3A" + ESC + "E");
}

TEST_F(ReportRunTest, CodesAfterTheResetComeBeforeAnythingElse) {
  {
    ReportRun run(context, state);
    run.Open(7, "PG1.RPT", data.printer.compressedOnCodes);
    run.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
    run.Close();
  }
  // In order: the reset ESC P, its blank, the compressed codes passed to Open, the spacing ESC 2,
  // and the form feed from Close.
  EXPECT_EQ(Printed(), ESC + "P " + ESC + "\x0f" + ESC + "2" + "\f");
}

TEST_F(ReportRunTest, StatusRowsShowTheReportNumberAndHowToCancel) {
  // Stands for text left by the previous screen; it has to be gone from row 25 once the attention
  // message is there.
  console.Print(BOTTOM_LINE_ROW, 2, "F7=Set Print Options");
  ReportRun run(context, state);
  run.Open(11, "MRECAP.RPT");

  // The printer's first bytes were written under the attention message.
  ASSERT_FALSE(printers.rowsAtWrites.empty());
  const std::string attention = printers.rowsAtWrites.front();
  EXPECT_EQ(attention.find(" PRINTER NEEDS ATTENTION "), 27u);
  EXPECT_EQ(attention.find("F7"), std::string::npos);

  EXPECT_EQ(console.RowText(REPORT_NUMBER_ROW),
            std::string(28, ' ') + " Printing Report # 11 " + std::string(30, ' '));
  EXPECT_EQ(console.AttributeAt(REPORT_NUMBER_ROW, 31), console.NormalAttribute());
  // find counts from 0 and the screen from 1, so position 24 is column 25, the first highlighted
  // cell; column 24 beside it stays normal.
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW).find(" Press ESC To Cancel Printing "), 24u);
  EXPECT_EQ(console.AttributeAt(BOTTOM_LINE_ROW, 25), console.HighlightAttribute());
  EXPECT_EQ(console.AttributeAt(BOTTOM_LINE_ROW, 24), console.NormalAttribute());

  run.Close();
  EXPECT_EQ(console.RowText(REPORT_NUMBER_ROW), NO_ROW);
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW), NO_ROW);
  EXPECT_EQ(console.AttributeAt(BOTTOM_LINE_ROW, 40), console.NormalAttribute());
}

TEST_F(ReportRunTest, AReportToAFileSendsNothingToThePrinterAndShowsTheSameRows) {
  UseReportFiles("/pool/reports/");
  {
    ReportRun run(context, state);
    run.Open(3, "RG.RPT");
    EXPECT_NE(console.RowText(REPORT_NUMBER_ROW).find(" Printing Report # 3 "), std::string::npos);
    EXPECT_NE(console.RowText(BOTTOM_LINE_ROW).find(" Press ESC To Cancel Printing "),
              std::string::npos);
    run.writer().Print("X");
    run.Close();
  }
  // The blank belongs to the reset and X follows it directly, because this report wrote no layout
  // codes.
  EXPECT_EQ(files.files["/pool/reports/RG.RPT"], ESC + "P X\f");
  EXPECT_TRUE(printers.printed.empty());
}

// The printer gets a job only at its close, so a report cancelled before then is not sent at all;
// a report file is complete as far as it went, closing codes and all.
TEST_F(ReportRunTest, EscCancelsAtTheNextPoll) {
  for (const bool toFile : {false, true}) {
    if (toFile) UseReportFiles("/pool/");
    UsePrinter(PRINTER_LASERJET);
    terminal.Type("ab");
    terminal.PressExtended(scan::F1);
    terminal.Type(ESC + "c");
    {
      ReportRun run(context, state);
      PrintSmallReport(run, 5);
      EXPECT_TRUE(run.cancelled());
    }
    EXPECT_TRUE(state.printCancelled);
    EXPECT_FALSE(terminal.HasKeysLeft());
    const PrinterSettings& codes = data.printer;
    // Built from the settings themselves: reset, blank, layout codes, heading, then page end and
    // report end. No body line appears.
    const std::string asFarAsItWent = codes.printerResetCodes + " " + codes.letterPageCodes +
                                      codes.letterSpacingCodes + "\r\nPOOL\r\n" + ESC + "&l0H" +
                                      ESC + "E";
    if (toFile) {
      EXPECT_EQ(files.files["/pool/RG.RPT"], asFarAsItWent);
    } else {
      EXPECT_EQ(printers.printed.count("LPT1:"), 0u) << "a cancelled job is not printed";
    }
    // Cleared for the second pass, which would otherwise find the flag set without having
    // cancelled anything.
    state.printCancelled = false;
  }
}

// A job handed over to a print command that takes its time: an Esc meanwhile gives the job up, and
// no key typed meanwhile reaches the screen that follows.
TEST_F(ReportRunTest, EscWhileTheJobIsHandedOverGivesItUpAndNoKeyIsLeft) {
  // Typed during Close, after the last poll of the body lines, so the Esc can be noticed only by
  // the check made while the job is handed over.
  printers.duringHandOver = [&] { terminal.Type("1" + ESC + "2"); };
  {
    ReportRun run(context, state);
    PrintSmallReport(run, 3);
  }
  EXPECT_EQ(Printed(), "");
  // The job reached the hand-over and was given up there, unlike a report cancelled at a poll,
  // which is not sent.
  EXPECT_EQ(printers.cancelledJobs, 1);
  EXPECT_TRUE(state.printCancelled);
  EXPECT_FALSE(terminal.HasKeysLeft());
}

TEST_F(ReportRunTest, KeysTypedWhileTheJobIsHandedOverArePrintedPastAndDropped) {
  // The same moment as in the test above but without an Esc: the job has to go through, and the
  // keys must still be removed.
  printers.duringHandOver = [&] { terminal.Type("12"); };
  {
    ReportRun run(context, state);
    PrintSmallReport(run, 3);
  }
  EXPECT_NE(Printed().find("LINE 3"), std::string::npos) << Printed();
  EXPECT_FALSE(state.printCancelled);
  EXPECT_FALSE(terminal.HasKeysLeft()) << "the keys were meant for the printing";
}

TEST_F(ReportRunTest, KeysOtherThanEscAreReadAndIgnored) {
  {
    ReportRun run(context, state);
    run.Open(1, "RG.RPT");
    terminal.Type("x\r ");
    terminal.PressExtended(scan::F10);
    // An extended key that carries the code of Esc. It has to be told apart from the Esc
    // character, which is the one that cancels.
    terminal.Press(KeyPress::Extended(ascii::ESC));
    EXPECT_FALSE(run.PollForCancel());
    EXPECT_FALSE(terminal.HasKeysLeft());
    // With nothing queued the poll has to come back at once with false and not wait for a key.
    EXPECT_FALSE(run.PollForCancel());
    run.Close();
  }
  EXPECT_FALSE(state.printCancelled);
}

TEST_F(ReportRunTest, PagesBreakAtLinesPerPageLessTheMarginUnlessTheHeadingComesOnce) {
  // Prints 60 body lines with a heading of 6 lines and a margin of 1, and returns how often the
  // heading was written.
  const auto printWithMargin = [&](int linesPerPage) {
    // Both runs print to the same port, so the first report's bytes would otherwise be counted
    // again.
    printers.printed.clear();
    state.linesPerPage = linesPerPage;
    ReportRun run(context, state);
    run.Open(4, "RG.RPT");
    int headings = 0;
    run.BeginPages(
        [&] {
          ++headings;
          run.writer().PrintAt(1, "HEADING");
          run.writer().EndLine();
          return 6;
        },
        1);
    for (int line = 1; line <= 60; ++line) {
      // Checked before the line is written, so a full page ends ahead of the next line and the
      // heading comes before it.
      run.BreakPageIfFull();
      run.writer().PrintAt(1, "LINE");
      run.writer().EndLine();
      run.CountLines();
    }
    run.Close();
    return headings;
  };

  EXPECT_EQ(printWithMargin(60), 2);
  // 6 heading lines and 53 body lines fill the page up to 60 - 1.
  const std::string printed = Printed();
  // One form feed comes from the page break after 53 body lines and one from Close after the
  // remaining 7.
  EXPECT_EQ(Count(printed, "\f"), 2);
  EXPECT_EQ(Count(printed.substr(0, printed.find('\f')), "LINE"), 53);
  // The heading follows the form feed directly, with no line end between them.
  EXPECT_EQ(printed.substr(printed.find('\f'), 10), "\fHEADING\r\n");

  // Six heading lines and 60 body lines stay far below 260, so the one form feed is the one
  // written by Close.
  EXPECT_EQ(printWithMargin(260), 1);
  EXPECT_EQ(Count(Printed(), "\f"), 1);
  EXPECT_EQ(Printed().back(), '\f');
}

TEST_F(ReportRunTest, APrinterThatNeedsAttentionIsAskedAgainAndPrintsTheReportOnce) {
  printers.FailNextClose(FailureCode::PRINTER_OUT_OF_PAPER);
  // Only the key that answers the printer's message: none is waiting when the report polls.
  {
    ReportRun run(context, state);
    run.Open(3, "RG.RPT");
    run.writer().Print("BODY");
    run.writer().EndLine();
    terminal.Type(" ");
    run.Close();
  }
  // One wait means the message was shown once and the repeated attempt succeeded.
  EXPECT_EQ(terminal.rowsWhileWaiting.size(), 1u);
  // The bytes have to appear a single time although the job was closed twice; a failed attempt
  // must leave nothing behind.
  EXPECT_EQ(Printed(), ESC + "P BODY\r\n\f");
  EXPECT_FALSE(state.printCancelled);
}

struct AbandonedReport {
  const char* name;
  FailureCode code;
  // The words shown for the code when a report file is concerned; FILE_NOT_FOUND, for example,
  // reads NOT A FILE NAME.
  const char* reason;
};

void PrintTo(const AbandonedReport& report, std::ostream* out) { *out << report.name; }

class ReportThatCannotBeWritten : public ReportRunTest,
                                  public ::testing::WithParamInterface<AbandonedReport> {};

TEST_P(ReportThatCannotBeWritten, IsCancelledWithItsReasonAndTheProgramGoesOn) {
  UseReportFiles("/pool/reports/");
  // Strikes when the report file is created, and just once, so the second report below can use the
  // same path.
  files.FailNext("/pool/reports/RG.RPT", GetParam().code);
  // Can be queued early here: the report fails on opening, ahead of its first poll, so the key is
  // still there to answer the message.
  terminal.Type("q");
  {
    ReportRun run(context, state);
    // The remaining calls of the report are made even though it could not be opened; they must
    // neither throw nor bring up a second message.
    PrintSmallReport(run, 3);
    ASSERT_TRUE(run.outputFailure().has_value());
    EXPECT_EQ(run.outputFailure()->code(), GetParam().code);
  }
  EXPECT_TRUE(state.printCancelled);
  // Asked with count, as indexing the map would create the very entry that must be absent.
  EXPECT_EQ(files.files.count("/pool/reports/RG.RPT"), 0u);
  ASSERT_EQ(terminal.rowsWhileWaiting.size(), 1u);
  const std::string message = std::string(" REPORT FILE RG.RPT CANNOT BE WRITTEN: ") +
                              GetParam().reason + " - PRESS ANY KEY ";
  EXPECT_NE(terminal.rowsWhileWaiting.front().find(message), std::string::npos)
      << terminal.rowsWhileWaiting.front();
  EXPECT_EQ(console.RowText(BOTTOM_LINE_ROW), NO_ROW);
  EXPECT_EQ(console.RowText(REPORT_NUMBER_ROW), NO_ROW);
  EXPECT_EQ(terminal.bellCount(), 1);

  // The next report is written as usual.
  state.printCancelled = false;
  {
    ReportRun run(context, state);
    PrintSmallReport(run, 1);
  }
  EXPECT_FALSE(state.printCancelled);
  EXPECT_EQ(files.files["/pool/reports/RG.RPT"],
            ESC + "P " + ESC + "2" + "\r\nPOOL\r\n    LINE 1\r\n\f");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReportThatCannotBeWritten,
    ::testing::Values(
        AbandonedReport{"NoSuchDirectory", FailureCode::PATH_NOT_FOUND, "PATH NOT FOUND"},
        AbandonedReport{"DiskFull", FailureCode::DISK_FULL, "DISK FULL"},
        AbandonedReport{"ReadOnly", FailureCode::WRITE_PROTECTED, "WRITE PROTECTED"},
        AbandonedReport{"DriveNotReady", FailureCode::DRIVE_NOT_READY, "DRIVE NOT READY"},
        AbandonedReport{"NotAFileName", FailureCode::FILE_NOT_FOUND, "NOT A FILE NAME"}),
    [](const ::testing::TestParamInfo<AbandonedReport>& parameter) {
      return std::string(parameter.param.name);
    });

TEST_F(ReportRunTest, AWriteThatFailsDropsTheRestOfTheReportAndCancelsIt) {
  UseReportFiles("/pool/");
  // The reset string and its blank are the first write; the report's lines are collected for
  // the next.
  files.failingWrite = 2;
  // A key queued beforehand would be read by the polls between the body lines, so this one is
  // supplied once the message waits for it.
  terminal.keyAtEachWait = KeyPress::Character('q');
  {
    ReportRun run(context, state);
    PrintSmallReport(run, 40);
  }
  EXPECT_TRUE(state.printCancelled);
  // What the first write stored stays in the file; nothing of the later lines or closing codes is
  // added.
  EXPECT_EQ(files.files["/pool/RG.RPT"], ESC + "P ");
  ASSERT_EQ(terminal.rowsWhileWaiting.size(), 1u);
  EXPECT_NE(terminal.rowsWhileWaiting.front().find("RG.RPT CANNOT BE WRITTEN: DISK FULL"),
            std::string::npos);
}

TEST_F(ReportRunTest, AReportPathWithoutItsDirectoryOnTheDiskIsCancelled) {
  DiskFileSystem disk;
  // Shares the data, console and printers of the fixture and replaces the file system alone, so
  // the failure comes from the real disk.
  ProgramContext onDisk{data, console, ProgramDevices{disk, printers, programs},
                        ErrorHandlerVariant::SIBLING_MAIN};
  UseReportFiles("/no-such-talvora-directory/reports/");
  terminal.Type("q");
  {
    ReportRun run(onDisk, state);
    PrintSmallReport(run, 2);
    ASSERT_TRUE(run.outputFailure().has_value());
    EXPECT_EQ(run.outputFailure()->code(), FailureCode::PATH_NOT_FOUND);
  }
  EXPECT_TRUE(state.printCancelled);
  ASSERT_EQ(terminal.rowsWhileWaiting.size(), 1u);
  EXPECT_NE(terminal.rowsWhileWaiting.front().find(
                " REPORT FILE RG.RPT CANNOT BE WRITTEN: PATH NOT FOUND "),
            std::string::npos);
}

TEST(ReportOutputFailureText, StaysWithinTheScreenWidth) {
  // At 75 characters this message fits the 80 columns and is shown whole.
  const std::string longest = ReportOutputFailureText(ReportOutputKind::REPORT_FILE, "PLYRLST.RPT",
                                                      FailureCode::PATH_NOT_FOUND);
  EXPECT_EQ(longest, " REPORT FILE PLYRLST.RPT CANNOT BE WRITTEN: PATH NOT FOUND - PRESS ANY KEY ");
  const std::string cut = ReportOutputFailureText(
      ReportOutputKind::REPORT_FILE, std::string(200, 'N'), FailureCode::WRITE_PROTECTED);
  EXPECT_EQ(cut.size(), 80u);
  const std::string problem = " CANNOT BE WRITTEN: WRITE PROTECTED - PRESS ANY KEY ";
  // The end of the message has to survive the cut. It takes 52 of the 80 characters, which leaves
  // 28 for the beginning and as much of the name as fits.
  EXPECT_EQ(cut.substr(cut.size() - problem.size()), problem);
}

}  // namespace
}  // namespace talvora
