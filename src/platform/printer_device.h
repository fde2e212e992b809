// The printers LPT1: and LPT2:, reached through a device, a file, a command or the print queue.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"
#include "platform/output_device.h"

namespace talvora {

// The settings (environment variables) that say where the jobs of LPT1: and LPT2: go:
//   a path        a printer device such as /dev/usb/lp0, or a file that the jobs are added to;
//   "|command"    a command run by /bin/sh that takes each job on its standard input,
//                 for instance "|lp -d office -o raw";
//   unset, empty  the default print queue, through "lp -s".
// The pool's printer port only chooses between the two settings; its text is never used as a
// path or a command.
constexpr const char* LPT1_SETTING = "TALVORA_LPT1";
constexpr const char* LPT2_SETTING = "TALVORA_LPT2";

// How the print queue takes a job: the Epson and LaserJet types send their own control strings,
// which must reach the printer untouched; the other printers get plain text with form feeds,
// which the queue may lay out for whatever printer it drives.
enum class PrinterDataFormat { PRINTER_CODES, PLAIN_TEXT };

PrinterDataFormat PrinterDataFormatOfType(int printerType);

// "LPT2:" for the pool's port "LPT2:" (in either case, with or without the colon), else "LPT1:",
// so that a damaged port text still prints where the operator chose.
std::string PrinterPortName(std::string_view printerPort);

// Where one printer's jobs go.
struct PrinterConnection {
  enum class Kind { DEVICE, PROGRAM };
  Kind kind = Kind::DEVICE;
  std::string devicePath;              // a device or a file, for DEVICE
  std::vector<std::string> arguments;  // the program and its arguments, for PROGRAM
  std::string commandText;             // the command as the operator knows it, for PROGRAM
  std::string settingName;             // the setting that names this printer
};

// The connection a setting names (`setting` is null when the setting is unset).
PrinterConnection PrinterConnectionFromSetting(const char* setting, PrinterDataFormat format,
                                               std::string settingName = LPT1_SETTING);

// How long a printer may take no bytes, or a print command may take to finish, before the
// operator is told that the printer needs attention.
constexpr std::chrono::milliseconds DEFAULT_PRINTER_TIMEOUT{30000};

// One print job. The bytes are collected and the job is sent whole at Close, so that every
// failure of the printer is met by Close and retrying Close after the operator has fixed the
// printer prints the document exactly once:
// - to a device or file, the job goes on from the first byte the device did not take (what it
//   took is already on paper);
// - to a command or the print queue, a command that ends with a non-zero status has not printed
//   the job, and the retry sends the whole job to a new run of the command.
// Failures: PRINTER_FAULT ("not on") for a printer that cannot be reached or a command that
// fails, PRINTER_TIMEOUT when nothing moves for the time-out (a command still running then is
// stopped), PRINTER_OUT_OF_PAPER when the device says so; the device is the port's name.
class PrinterDevice : public OutputDevice {
 public:
  PrinterDevice(PrinterConnection connection, std::string deviceName,
                std::chrono::milliseconds timeout = DEFAULT_PRINTER_TIMEOUT);

  void Write(std::string_view bytes) override;
  void Close() override;
  // A print command is stopped, with all it started, when the job is given up while it runs.
  bool CloseUnlessCancelled(const std::function<bool()>& cancelRequested) override;

 private:
  void CheckForCancel() const;
  void SendToDevice();
  void SendToProgram();
  Failure CommandFailure(const std::string& detail, std::string outcome) const;

  PrinterConnection connection_;
  std::string deviceName_;
  std::chrono::milliseconds timeout_;
  std::string job_;
  std::size_t sentToDevice_ = 0;
  bool closed_ = false;
  const std::function<bool()>* cancelRequested_ = nullptr;
};

// Ends the print command that is running, with everything it started, if one is. Every way out of
// a program calls it before the terminal is restored, so that no print command is left running
// once the program has gone; it may be called from a signal handler.
void EndRunningPrintCommand();

// Opens a print job on a port of the pool ("LPT1:" or "LPT2:").
class PrinterDevices {
 public:
  virtual ~PrinterDevices() = default;
  virtual std::unique_ptr<OutputDevice> OpenPrinter(std::string_view printerPort,
                                                    PrinterDataFormat format) = 0;
};

// The printers of this machine, as the settings say.
class SystemPrinterDevices : public PrinterDevices {
 public:
  explicit SystemPrinterDevices(std::chrono::milliseconds timeout = DEFAULT_PRINTER_TIMEOUT)
      : timeout_(timeout) {}
  std::unique_ptr<OutputDevice> OpenPrinter(std::string_view printerPort,
                                            PrinterDataFormat format) override;

 private:
  std::chrono::milliseconds timeout_;
};

}  // namespace talvora
