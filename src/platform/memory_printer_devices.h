// Printers that keep what they print in memory, for tests of the reports and documents.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/failure.h"
#include "platform/printer_device.h"

namespace talvora {

class MemoryPrinterDevices : public PrinterDevices {
 public:
  // Everything each port printed, job after job, by "LPT1:" or "LPT2:".
  std::map<std::string, std::string> printed;
  // The jobs given up while they were handed over.
  int cancelledJobs = 0;
  // How the last job was to be sent.
  PrinterDataFormat lastFormat = PrinterDataFormat::PRINTER_CODES;

  // The next Close of a job raises `code` on its port and keeps the job for the retry, as a
  // printer that is off or out of paper would; each call adds one such failure.
  void FailNextClose(FailureCode code) { failures_.push_back(code); }

  std::unique_ptr<OutputDevice> OpenPrinter(std::string_view printerPort,
                                            PrinterDataFormat format) override;

  // Takes the next failure given, if there is one (used by the jobs at Close).
  std::optional<FailureCode> TakeFailure();
  bool HasFailureWaiting() const { return !failures_.empty(); }

 private:
  std::deque<FailureCode> failures_;
};

}  // namespace talvora
