// Printing the documents that ship with the suite: the setup screen, the copy and its output.
#include "main/document_printing.h"

#include <memory>
#include <optional>
#include <utility>

#include "main/pool_screens.h"
#include "platform/failure.h"
#include "shared/number_text.h"
#include "shared/text_lines.h"
#include "shared/text_toolbox.h"

namespace talvora {
namespace {

constexpr char LINE_END[] = "\r\n";
constexpr int POOL_DATA_AFTER_LINE = 51;
constexpr std::size_t POOL_DATA_WIDTH = 80;
constexpr char PLACEHOLDER_END = '@';
constexpr std::uint8_t ESCAPE = 27;

bool HasPoolDataBlock(std::string_view documentName) {
  return documentName == "COMMENT.DOC" || documentName == "SCHEDULE.DOC";
}

// Reads every key waiting; true when one of them was Esc.
bool EscapePressed(Console& console) {
  bool escape = false;
  while (const std::optional<KeyPress> key = console.PollKey()) {
    if (!key->IsExtended() && key->character == ESCAPE) escape = true;
  }
  return escape;
}

enum class CopyOutcome { COMPLETE, CANCELLED };

// A report file that cannot be written ends the printing with a message of its own: it is not
// pool data, and nothing needs to end the program over it.
struct ReportFileProblem {
  Failure failure;
};

// The document's output: the printer, whose failures the error handler lets the operator fix and
// retry, or the report file.
class DocumentOutput {
 public:
  DocumentOutput(TvrContext& context, const std::string& documentName) : context_(context) {
    if (context.Parameter(parameter::reportsToFile) != 0) {
      toFile_ = true;
      const std::string path = DocumentReportPath(context.Text(poolText::reportPath),
                                                  context.handOff().dataPath, documentName);
      Act([&] { device_ = context.files.CreateReportFile(path); });
    } else {
      const PrinterSettings& printer = context.data.printer;
      Act([&] {
        device_ = context.printers.OpenPrinter(printer.printerDevice,
                                               PrinterDataFormatOfType(printer.printerTypeInUse));
      });
    }
  }

  void Write(std::string_view bytes) {
    Act([&] { device_->Write(bytes); });
  }
  void WriteLine(std::string_view line) { Write(std::string(line) + LINE_END); }
  // A printer takes the job here; a retry after the operator has seen to it prints it once. A
  // printer gets nothing of a document cancelled with Esc, and an Esc while the job is handed over
  // gives it up; what was typed meanwhile was meant for the printing. A report file is complete as
  // far as the copy went.
  void Finish(CopyOutcome outcome, std::string_view endingCodes) {
    if (toFile_) {
      Write(endingCodes);
      Act([&] { device_->Close(); });
      return;
    }
    if (outcome == CopyOutcome::COMPLETE) {
      Write(endingCodes);
      Act([&] {
        device_->CloseUnlessCancelled([this] { return EscapePressed(context_.console); });
      });
    }
    while (context_.console.PollKey()) {
    }
  }

 private:
  template <typename Operation>
  void Act(Operation&& operation) {
    if (!toFile_) {
      context_.errors.Run(std::forward<Operation>(operation));
      return;
    }
    try {
      operation();
    } catch (const Failure& failure) {
      throw ReportFileProblem{failure};
    }
  }

  TvrContext& context_;
  bool toFile_ = false;
  std::unique_ptr<OutputDevice> device_;
};

void ShowDocumentPrintSetup(TvrContext& context) {
  Console& console = context.console;
  const std::int32_t printerType = context.data.printer.printerTypeInUse;
  console.UseNormalColours();
  console.Clear();
  PrintCentredHighlighted(console, 1, " DOCUMENT PRINT SETUP ");
  console.Print(5, 20, "1 - Epson Printers and Compatibles");
  console.Print(6, 20, "2 - Hewlett Packard Laserjet Series II and Compatibles");
  console.Print(7, 20, "3 - All other Printers");
  console.Print(10, 8,
                "Printer type" + PrintedNumber(printerType) +
                    "above is the printer type you selected on Pool Setup. ");
  if (printerType == PRINTER_EPSON || printerType == PRINTER_LASERJET) {
    console.Print(16, 19, "For this Printer type use 8 1/2 x 11 Paper. ");
  } else if (printerType == PRINTER_OTHER) {
    console.Print(15, 8, "1. For continuous form Printers use 8 1/2 x 11 Paper.");
    console.Print(17, 8, "2. For Laser or Cut Sheet Printers use Letter size 8 1/2 x 11 paper.");
    const std::string linesPerPage = "3. Make sure Your Printer is set to print ";
    console.Print(19, 8, linesPerPage);
    const int column = 8 + static_cast<int>(linesPerPage.size());
    PrintHighlighted(console, 19, column, "66");
    console.Print(19, column + 2, " lines per Page.");
  }
  console.Print(BOTTOM_LINE_ROW, 28, "Press any Key to continue");
  WaitForKey(console);
}

void ShowPrintingStatus(Console& console, std::string_view status) {
  ClearBottomLine(console);
  PrintCentredHighlighted(console, BOTTOM_LINE_ROW, status);
}

// Line 1 and the printer's set-up strings, then the lines that follow, each after a look at the
// keyboard; after line 51 of the forms the pool data block replaces the placeholder, and the
// rest of the form is checked for Esc after each line.
CopyOutcome CopyDocument(TvrContext& context, std::string_view document,
                         std::string_view documentName, DocumentOutput& output) {
  Console& console = context.console;
  const PrinterSettings& printer = context.data.printer;
  TextLineReader lines(document);
  const std::optional<std::string_view> firstLine = lines.NextLine();
  if (!firstLine) return CopyOutcome::COMPLETE;

  ShowPrintingStatus(console, " PRINTER NEEDS ATTENTION ");
  output.Write(printer.printerResetCodes + printer.letterPageCodes + printer.letterSpacingCodes);
  // An empty first line would leave the set-up strings alone on the line; a blank keeps it a line.
  output.WriteLine(firstLine->empty() ? std::string_view(" ") : *firstLine);
  ShowPrintingStatus(console, " Press ESC to Cancel Printing ");

  int lineNumber = 1;
  while (const std::optional<std::string_view> line = lines.NextLine()) {
    if (EscapePressed(console)) return CopyOutcome::CANCELLED;
    output.WriteLine(*line);
    ++lineNumber;
    if (lineNumber == POOL_DATA_AFTER_LINE && HasPoolDataBlock(documentName)) break;
  }
  if (lineNumber < POOL_DATA_AFTER_LINE || !HasPoolDataBlock(documentName))
    return CopyOutcome::COMPLETE;

  output.Write(PoolDataBlock(context.pool()));
  while (const std::optional<std::string_view> line = lines.NextLine()) {
    if (!line->empty() && line->front() == PLACEHOLDER_END) break;
  }
  output.Write(printer.pageEndCodes);
  while (const std::optional<std::string_view> line = lines.NextLine()) {
    output.WriteLine(*line);
    if (EscapePressed(console)) return CopyOutcome::CANCELLED;
  }
  return CopyOutcome::COMPLETE;
}

std::string ReasonOf(const Failure& failure) {
  switch (failure.code()) {
    case FailureCode::PATH_NOT_FOUND:
      return "PATH NOT FOUND";
    case FailureCode::DISK_FULL:
      return "DISK FULL";
    case FailureCode::WRITE_PROTECTED:
      return "DISK WRITE PROTECTED";
    default:
      return "DISK ERROR";
  }
}

void ShowReportFileProblem(TvrContext& context, std::string_view documentName,
                           const Failure& failure) {
  Console& console = context.console;
  const std::string reportName = DocumentReportName(documentName);
  SoundAlert(console);
  SaveBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
  console.UseHighlightColours();
  console.ClearRow(BOTTOM_LINE_ROW);
  PrintCentred(
      console, BOTTOM_LINE_ROW,
      " CAN NOT WRITE REPORT FILE " + reportName + " - " + ReasonOf(failure) + " - PRESS ANY KEY ");
  console.UseNormalColours();
  WaitForKey(console);
  RestoreBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
}

}  // namespace

std::string PoolDataBlock(const PoolDataBase& pool) {
  std::string block = std::string(34, '-') + " POOL DATA " + std::string(35, '-') + LINE_END;
  std::string values;
  for (int index = 1; index <= LAST_POOL_PARAMETER; ++index) {
    values += std::to_string(pool.PoolParameters[index]) + ",";
  }
  for (int index = 1; index <= LAST_POOL_TEXT; ++index) {
    values += std::string(WithoutBlanksAround(pool.PoolTexts[index])) + ",";
  }
  for (std::size_t start = 0; start < values.size(); start += POOL_DATA_WIDTH) {
    block += values.substr(start, POOL_DATA_WIDTH) + LINE_END;
  }
  return block;
}

std::string DocumentReportName(std::string_view documentName) {
  const std::size_t baseLength = documentName.size() >= 4 ? documentName.size() - 4 : 0;
  return std::string(documentName.substr(0, baseLength)) + ".RPT";
}

std::string DocumentReportPath(const std::string& reportPath, const std::string& dataPath,
                               std::string_view documentName) {
  return (reportPath.empty() ? dataPath : reportPath) + DocumentReportName(documentName);
}

void PrintDocument(TvrContext& context, const std::string& documentName) {
  std::string document;
  context.errors.workFileName = documentName;
  context.errors.Run(
      [&] { document = context.files.ReadFile(context.handOff().dataPath + documentName); });

  try {
    DocumentOutput output(context, documentName);
    ShowDocumentPrintSetup(context);
    const CopyOutcome outcome = CopyDocument(context, document, documentName, output);
    const PrinterSettings& printer = context.data.printer;
    output.Finish(outcome, printer.pageEndCodes + printer.reportEndCodes);
  } catch (const ReportFileProblem& problem) {
    ShowReportFileProblem(context, documentName, problem.failure);
  }
}

void PrintCommentsForm(TvrContext& context) { PrintDocument(context, "COMMENT.DOC"); }
void PrintScheduleOrderForm(TvrContext& context) { PrintDocument(context, "SCHEDULE.DOC"); }
void PrintManual(TvrContext& context) { PrintDocument(context, "MANUAL.DOC"); }
void PrintSignupForms(TvrContext& context) { PrintDocument(context, "SIGNUP.DOC"); }

}  // namespace talvora
