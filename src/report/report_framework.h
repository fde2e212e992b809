// How every report is run: its output, the status rows, the Esc poll, the page breaks and the
// close.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/program_context.h"
#include "platform/failure.h"
#include "platform/output_device.h"
#include "report/report_page.h"
#include "report/report_writer.h"
#include "shared/printer_settings.h"

namespace talvora {

// What a program keeps for all its reports. The program works out linesPerPage at start-up and
// again after the print options; reportDateText once the results are loaded. printCancelled is set
// by a report that the operator cancelled with Esc or that could not be written, and cleared by
// the program before each choice.
struct ReportState {
  int linesPerPage = 60;
  bool printCancelled = false;
  std::string reportDateText;
};

// How a report ends: most write the page-end string and then the report-end string; a report
// whose every page has already ended, and the labels, which run on, write the report-end only.
enum class ReportEnding { PAGE_END_AND_REPORT_END, REPORT_END_ONLY };

// What a report writes after the reset: the paper-size string of its layout, with or without the
// layout's normal spacing string.
enum class LayoutCodes { PAPER_SIZE, PAPER_SIZE_AND_SPACING };

// The row that shows which report prints.
constexpr int REPORT_NUMBER_ROW = 22;

// Where a report goes.
enum class ReportOutputKind { REPORT_FILE, PRINTER };

// One run of one report, from Open to Close:
//
//   ReportRun run(context, reportState);
//   run.Open(menuLineNumber, "RG.RPT");
//   run.WriteLayoutCodes(LayoutCodes::PAPER_SIZE_AND_SPACING);
//   run.BeginPages(heading, margin);
//   for (each line) {
//     run.BreakPageIfFull();
//     if (run.PollForCancel()) break;
//     run.writer().PrintAt(13, ...); run.writer().EndLine(); run.CountLines();
//   }
//   run.Close();
//
// The output is the report file reportPath + file name when reportsToFile is non-zero, else the
// printer of the pool's port. Every write and the close go through the program's error handler,
// so a printer that needs attention gets its message and the same write is made again.
//
// A report that cannot be written at all (no such directory, a full or write-protected disk, a
// drive that is not ready) is not the end of the program: from the failing write on, the run
// drops what the report writes and counts as cancelled (printCancelled is set), so PollForCancel
// returns true and the report goes on to Close as after Esc. Close then names the file and the
// problem on row 25 and waits for a key, and the program goes back to its menu. A report
// therefore needs no check of its own at its lines.
class ReportRun {
 public:
  // Prints the page heading and returns the line count the page starts with.
  using PageHeading = std::function<int()>;

  ReportRun(ProgramContext& context, ReportState& state);
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;
  ~ReportRun();

  // Opens a report of the results program: the output, " Printing Report #" and the menu line
  // number on row 22, " PRINTER NEEDS ATTENTION " on row 25 until the reset string and its blank
  // have been taken, then " Press ESC To Cancel Printing ". codesAfterReset (the compressed print
  // of a wide report) is written right after the reset string and its blank.
  void Open(int menuLineNumber, std::string_view fileName, std::string_view codesAfterReset = {});

  // The steps of Open, for the lists and sheets that open in an order of their own.
  void OpenOutput(std::string_view fileName);
  void ShowReportNumber(int menuLineNumber);
  void ShowPrinterNeedsAttention();
  // printerResetCodes, then one blank, which takes column 1.
  void WriteResetCodes();
  void ShowCancelMessage();

  // The report's lines and the control strings it writes within them.
  ReportWriter& writer() { return writer_; }
  const PrinterSettings& codes() const;
  PaperLayout layout() const { return PaperLayoutOf(state_.linesPerPage); }
  void WriteLayoutCodes(LayoutCodes codes);

  // Reads every key that is waiting; an Esc among them cancels the report and sets
  // printCancelled. True once the report is cancelled (or could not be written): the report then
  // goes straight to Close.
  bool PollForCancel();
  bool cancelled() const { return cancelled_ || outputFailure_.has_value(); }

  // Pages: BeginPages keeps the heading and the report's margin m and prints the first heading.
  // Before each body line BreakPageIfFull writes the page-end string and the heading again once
  // the line count has reached linesPerPage - m; it says whether it did.
  void BeginPages(PageHeading heading, int margin);
  bool BreakPageIfFull();
  void PrintPageHeading();
  void CountLines(int lines = 1) { lineCount_ += lines; }
  int lineCount() const { return lineCount_; }
  int linesPerPage() const { return state_.linesPerPage; }

  // Writes the ending strings (unless the output failed), closes the output, blanks rows 22 and
  // 25, and reports an output that could not be written. Also after a cancel: a report file is
  // then complete as far as it went, while a print job cancelled before it was handed over, or
  // while it was, is not printed at all. A run is closed once.
  void Close(ReportEnding ending = ReportEnding::PAGE_END_AND_REPORT_END);

  // The failure that stopped the output, if one did.
  const std::optional<Failure>& outputFailure() const { return outputFailure_; }

 private:
  // Hands the writer's bytes to the output under the error handler.
  class GuardedOutput : public OutputDevice {
   public:
    explicit GuardedOutput(ReportRun& run) : run_(run) {}
    void Write(std::string_view bytes) override;
    void Close() override;

   private:
    ReportRun& run_;
  };

  template <typename Operation>
  void OnOutput(Operation&& operation);
  bool EscapeAmongWaitingKeys();
  void WriteEndingCodes(ReportEnding ending);
  void ClosePrintJob(ReportEnding ending);
  void ShowOutputFailure();

  ProgramContext& context_;
  ReportState& state_;
  std::unique_ptr<OutputDevice> output_;
  // The file name, or the printer's port, as the failure message names it.
  std::string outputName_;
  ReportOutputKind outputKind_ = ReportOutputKind::PRINTER;
  GuardedOutput guarded_{*this};
  ReportWriter writer_{guarded_, WriterBuffering::BLOCKS};
  std::optional<Failure> outputFailure_;
  bool cancelled_ = false;
  bool closed_ = false;
  PageHeading heading_;
  int margin_ = 0;
  int lineCount_ = 0;
};

// The row-25 text for a report that could not be written, within the 80 columns.
std::string ReportOutputFailureText(ReportOutputKind kind, std::string_view outputName,
                                    FailureCode code);

// Whether a failure means the report cannot be written at all (it is abandoned), rather than a
// printer to see to or a device error that ends the program.
bool AbandonsReport(FailureCode code);

}  // namespace talvora
