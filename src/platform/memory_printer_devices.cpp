// The in-memory printers of the tests.
#include "platform/memory_printer_devices.h"

namespace talvora {
namespace {

class MemoryPrintJob : public OutputDevice {
 public:
  MemoryPrintJob(MemoryPrinterDevices& printers, std::string port)
      : printers_(printers), port_(std::move(port)) {}
  void Write(std::string_view bytes) override { job_ += bytes; }
  void Close() override {
    if (std::optional<FailureCode> failure = printers_.TakeFailure())
      throw Failure(*failure, port_, "injected");
    printers_.printed[port_] += job_;
    job_.clear();
  }
  // A printer given a failure fails at once; else the hand-over looks at the operator once, as a
  // print command that takes its time would.
  bool CloseUnlessCancelled(const std::function<bool()>& cancelRequested) override {
    if (!printers_.HasFailureWaiting() && cancelRequested()) {
      ++printers_.cancelledJobs;
      job_.clear();
      return false;
    }
    Close();
    return true;
  }

 private:
  MemoryPrinterDevices& printers_;
  std::string port_;
  std::string job_;
};

}  // namespace

std::unique_ptr<OutputDevice> MemoryPrinterDevices::OpenPrinter(std::string_view printerPort,
                                                                PrinterDataFormat format) {
  lastFormat = format;
  return std::make_unique<MemoryPrintJob>(*this, PrinterPortName(printerPort));
}

std::optional<FailureCode> MemoryPrinterDevices::TakeFailure() {
  if (failures_.empty()) return std::nullopt;
  FailureCode code = failures_.front();
  failures_.pop_front();
  return code;
}

}  // namespace talvora
