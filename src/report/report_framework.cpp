// How every report is run: its output, the status rows, the Esc poll, the page breaks and the
// close.
#include "report/report_framework.h"

#include <utility>

#include "console/screen_helpers.h"
#include "platform/printer_device.h"
#include "platform/terminal.h"
#include "shared/number_text.h"
#include "shared/pool_data_base.h"

namespace talvora {
namespace {

constexpr char REPORT_NUMBER_TEXT[] = " Printing Report #";
constexpr char PRINTER_NEEDS_ATTENTION[] = " PRINTER NEEDS ATTENTION ";
constexpr char CANCEL_MESSAGE[] = " Press ESC To Cancel Printing ";
// Row 22 is blanked up to column 79, as far as the report number can reach.
constexpr int REPORT_NUMBER_ROW_WIDTH = 79;

std::string_view ReasonOf(FailureCode code) {
  switch (code) {
    case FailureCode::PATH_NOT_FOUND:
      return "PATH NOT FOUND";
    case FailureCode::DISK_FULL:
      return "DISK FULL";
    case FailureCode::WRITE_PROTECTED:
      return "WRITE PROTECTED";
    case FailureCode::DRIVE_NOT_READY:
      return "DRIVE NOT READY";
    case FailureCode::FILE_NOT_FOUND:
      return "NOT A FILE NAME";
    default:
      return "DEVICE ERROR";
  }
}

// Blanks from column 1 up to where the centred text starts, then the text.
std::string CentredFromColumnOne(std::string_view text) {
  return std::string(static_cast<std::size_t>(CentredColumn(static_cast<int>(text.size())) - 1),
                     ' ') +
         std::string(text);
}

}  // namespace

bool AbandonsReport(FailureCode code) {
  switch (code) {
    case FailureCode::FILE_NOT_FOUND:
    case FailureCode::DISK_FULL:
    case FailureCode::WRITE_PROTECTED:
    case FailureCode::DRIVE_NOT_READY:
    case FailureCode::PATH_NOT_FOUND:
      return true;
    default:
      return false;
  }
}

std::string ReportOutputFailureText(ReportOutputKind kind, std::string_view outputName,
                                    FailureCode code) {
  const std::string before =
      kind == ReportOutputKind::REPORT_FILE ? " REPORT FILE " : " REPORT TO ";
  const std::string after =
      " CANNOT BE WRITTEN: " + std::string(ReasonOf(code)) + " - PRESS ANY KEY ";
  // The name gives way, so that the problem and what to do always show.
  const std::size_t fixed = before.size() + after.size();
  const std::size_t columns = static_cast<std::size_t>(SCREEN_COLUMNS);
  const std::size_t room = fixed < columns ? columns - fixed : 0;
  return before + std::string(outputName.substr(0, room)) + after;
}

ReportRun::ReportRun(ProgramContext& context, ReportState& state)
    : context_(context), state_(state) {}

// An output still open here is left by a failure on its way to the menu or the end: it is let go
// without another write, so that a failing device is not asked again.
ReportRun::~ReportRun() = default;

const PrinterSettings& ReportRun::codes() const { return context_.data.printer; }

template <typename Operation>
void ReportRun::OnOutput(Operation&& operation) {
  if (outputFailure_) return;
  context_.errors.Run([&] {
    try {
      operation();
    } catch (const Failure& failure) {
      if (!AbandonsReport(failure.code())) throw;
      outputFailure_ = failure;
      state_.printCancelled = true;
    }
  });
}

void ReportRun::GuardedOutput::Write(std::string_view bytes) {
  run_.OnOutput([&] {
    if (run_.output_) run_.output_->Write(bytes);
  });
}

// The run closes the output itself, in Close.
void ReportRun::GuardedOutput::Close() {}

void ReportRun::Open(int menuLineNumber, std::string_view fileName,
                     std::string_view codesAfterReset) {
  OpenOutput(fileName);
  if (outputFailure_) return;
  ShowReportNumber(menuLineNumber);
  ShowPrinterNeedsAttention();
  WriteResetCodes();
  writer_.PrintControl(codesAfterReset);
  if (!outputFailure_) ShowCancelMessage();
}

void ReportRun::OpenOutput(std::string_view fileName) {
  const PrinterSettings& printer = codes();
  if (context_.Parameter(parameter::reportsToFile) != 0) {
    outputKind_ = ReportOutputKind::REPORT_FILE;
    outputName_ = std::string(fileName);
    // The report path is put in front of the name as it stands.
    const std::string path = context_.Text(poolText::reportPath) + outputName_;
    OnOutput([&] { output_ = context_.files.CreateReportFile(path); });
  } else {
    outputKind_ = ReportOutputKind::PRINTER;
    outputName_ = PrinterPortName(printer.printerDevice);
    OnOutput([&] {
      output_ = context_.printers.OpenPrinter(printer.printerDevice,
                                              PrinterDataFormatOfType(printer.printerTypeInUse));
    });
  }
}

void ReportRun::ShowReportNumber(int menuLineNumber) {
  Console& console = context_.console;
  console.UseNormalColours();
  console.Print(REPORT_NUMBER_ROW, 1,
                CentredFromColumnOne(REPORT_NUMBER_TEXT + NumberText(menuLineNumber) + " "));
}

void ReportRun::ShowPrinterNeedsAttention() {
  Console& console = context_.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, PRINTER_NEEDS_ATTENTION);
  console.UseNormalColours();
}

void ReportRun::WriteResetCodes() {
  writer_.PrintControl(codes().printerResetCodes);
  writer_.Print(" ");
  writer_.Flush();
}

void ReportRun::ShowCancelMessage() {
  Console& console = context_.console;
  console.UseNormalColours();
  ClearBottomLine(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, CANCEL_MESSAGE);
  console.UseNormalColours();
}

void ReportRun::WriteLayoutCodes(LayoutCodes which) {
  const PrinterSettings& printer = codes();
  const bool legal = layout() == PaperLayout::LEGAL;
  writer_.PrintControl(legal ? printer.legalPageCodes : printer.letterPageCodes);
  if (which == LayoutCodes::PAPER_SIZE_AND_SPACING) {
    writer_.PrintControl(legal ? printer.legalSpacingCodes : printer.letterSpacingCodes);
  }
}

bool ReportRun::EscapeAmongWaitingKeys() {
  // Every waiting key is read, so that an Esc behind other keys still cancels.
  bool escape = false;
  while (const std::optional<KeyPress> key = context_.console.PollKey()) {
    if (!key->IsExtended() && key->character == ascii::ESC) escape = true;
  }
  if (escape) {
    cancelled_ = true;
    state_.printCancelled = true;
  }
  return escape;
}

bool ReportRun::PollForCancel() {
  if (cancelled()) return true;
  EscapeAmongWaitingKeys();
  return cancelled();
}

void ReportRun::BeginPages(PageHeading heading, int margin) {
  heading_ = std::move(heading);
  margin_ = margin;
  PrintPageHeading();
}

void ReportRun::PrintPageHeading() { lineCount_ = heading_ ? heading_() : 0; }

bool ReportRun::BreakPageIfFull() {
  if (lineCount_ < state_.linesPerPage - margin_) return false;
  writer_.PrintControl(codes().pageEndCodes);
  PrintPageHeading();
  return true;
}

void ReportRun::Close(ReportEnding ending) {
  if (closed_) return;
  closed_ = true;
  if (outputKind_ == ReportOutputKind::PRINTER) {
    ClosePrintJob(ending);
  } else {
    // A report file cancelled with Esc is complete as printed, closing codes and all.
    WriteEndingCodes(ending);
    OnOutput([&] {
      if (output_) output_->Close();
    });
  }
  output_.reset();

  Console& console = context_.console;
  console.UseNormalColours();
  console.Print(REPORT_NUMBER_ROW, 1, std::string(REPORT_NUMBER_ROW_WIDTH, ' '));
  ClearBottomLine(console);
  if (outputFailure_) ShowOutputFailure();
}

void ReportRun::WriteEndingCodes(ReportEnding ending) {
  if (ending == ReportEnding::PAGE_END_AND_REPORT_END) writer_.PrintControl(codes().pageEndCodes);
  writer_.PrintControl(codes().reportEndCodes);
  writer_.Flush();
}

// The printer gets the job only at its close: a report cancelled before then is not sent at all,
// and an Esc while the job is handed over gives it up there. What the operator typed meanwhile
// was meant for the printing, not for the screen that follows.
void ReportRun::ClosePrintJob(ReportEnding ending) {
  if (!cancelled()) {
    WriteEndingCodes(ending);
    OnOutput([&] {
      if (output_) output_->CloseUnlessCancelled([this] { return EscapeAmongWaitingKeys(); });
    });
  }
  while (context_.console.PollKey()) {
  }
}

void ReportRun::ShowOutputFailure() {
  Console& console = context_.console;
  console.Bell();
  console.UseHighlightColours();
  ClearBottomLine(console);
  PrintCentred(console, BOTTOM_LINE_ROW,
               ReportOutputFailureText(outputKind_, outputName_, outputFailure_->code()));
  WaitForKey(console);
  console.UseNormalColours();
  ClearBottomLine(console);
}

}  // namespace talvora
