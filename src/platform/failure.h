// A failed device or file operation, with the code the error handlers act on.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvora {

enum class FailureCode : int {
  PRINTER_TIMEOUT = 24,
  PRINTER_FAULT = 25,
  PRINTER_OUT_OF_PAPER = 27,
  FILE_NOT_FOUND = 53,
  DEVICE_IO_ERROR = 57,
  DISK_FULL = 61,
  READ_PAST_END = 62,
  WRITE_PROTECTED = 70,
  DRIVE_NOT_READY = 71,
  DISK_MEDIA_ERROR = 72,
  PATH_NOT_FOUND = 76,
  HEADER_OUT_OF_RANGE = 252,
  NO_PRIOR_WEEK = 253,
  NEWER_VERSION = 254,
  FILE_TOO_LONG = 255,
};

// A printer that is a command (a setting "|command", or the print queue's "lp") is not a device
// that is off when it fails: the operator is told which command, how it ended, and which setting
// names the printer, so that the setting can be put right.
struct PrintCommandProblem {
  std::string command;  // as the setting gives it, or the print queue's command line
  std::string outcome;  // "FAILED, STATUS 1", "NOT FOUND", "STOPPED BY SIGNAL 9", "CANNOT START"
  std::string setting;  // "TALVORA_LPT1" or "TALVORA_LPT2"
};

// Raised by the platform layer (and by the programs for codes 252 to 255); the program's one
// error handler decides whether the operation is tried again, skipped, abandoned or fatal.
class Failure : public std::runtime_error {
 public:
  Failure(FailureCode code, std::string device, const std::string& detail = {});
  FailureCode code() const { return code_; }
  const std::string& device() const { return device_; }
  // What the operation said, without the code and the device that what() puts in front.
  const std::string& detail() const { return detail_; }
  // Given with PRINTER_FAULT when the printer is a command that could not start or failed.
  const std::optional<PrintCommandProblem>& printCommandProblem() const {
    return printCommandProblem_;
  }
  Failure& WithPrintCommandProblem(PrintCommandProblem problem) {
    printCommandProblem_ = std::move(problem);
    return *this;
  }

 private:
  FailureCode code_;
  std::string device_;
  std::string detail_;
  std::optional<PrintCommandProblem> printCommandProblem_;
};

// Maps an errno value from a file operation onto the suite's failure codes. A missing name is a
// missing file here; FailureCodeForPath tells a missing file from a missing directory.
FailureCode FailureCodeFromErrno(int errorNumber);

// Maps an errno value from an operation on `path`: ENOENT is PATH_NOT_FOUND when the directory
// that should hold the file is itself missing, and FILE_NOT_FOUND when only the file is.
FailureCode FailureCodeForPath(int errorNumber, const std::string& path);

// The short name of the file system that holds a directory, shown as the device of a disk
// failure: the last part of its mount point ("/" for the root file system), at most
// MAXIMUM_DEVICE_NAME_LENGTH characters so that the longest device message still fits row 25.
std::string DeviceNameOfDirectory(const std::string& directory);

// The same name worked out from a given list of mount points, for a directory given as an
// absolute path without symbolic links.
std::string DeviceNameFromMountPoints(const std::string& directory,
                                      const std::vector<std::string>& mountPoints);

constexpr std::size_t MAXIMUM_DEVICE_NAME_LENGTH = 11;

}  // namespace talvora
