// A report written to a file on disk in place of the printer.
#pragma once

#include <string>
#include <string_view>

#include "platform/output_device.h"
#include "platform/replacement_file.h"

namespace talvora {

// A report is written beside the file of its name and takes that file's place only at Close, when
// it is complete and synced: a report that fails on the way (a full or write-protected disk) or is
// never closed (the program ended by a signal or a failure) leaves the earlier report of that name
// as it was. What goes wrong is raised where it happens, as the failure of the Write or Close that
// met it: a missing directory PATH_NOT_FOUND, a full disk DISK_FULL, a refused write
// WRITE_PROTECTED, a name that is not a file's FILE_NOT_FOUND. A disk that fills up may tell only
// when the file is synced, which Close does before it puts the report in place.
class ReportFile : public OutputDevice {
 public:
  // Starts the report; raises when it cannot be. `device` names the file system in the failures;
  // empty, the failure names the file system that holds the file.
  ReportFile(std::string path, std::string device);

  // Collects the bytes and writes them out in blocks. A Write that raises has taken none of its
  // bytes, so it may be made again once the operator has seen to the disk.
  void Write(std::string_view bytes) override;
  // Writes what is left, syncs, and puts the report in place of the earlier one. Once the sync or
  // the rename has failed the report is given up, and every further Close raises that failure.
  void Close() override;

 private:
  void WritePending();
  [[noreturn]] void Raise(int errorNumber) const;

  std::string path_;
  std::string device_;
  ReplacementFile file_;
  std::string pending_;
  int finishingError_ = 0;
  bool closed_ = false;
};

}  // namespace talvora
