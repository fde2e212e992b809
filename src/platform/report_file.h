// A report written to a file on disk in place of the printer.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/output_device.h"

namespace talvora {

// A report is not pool data: the file is created or emptied at once and written in place, so an
// earlier report of that name is gone as soon as a new one is started. What goes wrong on the
// way is raised where it happens, as the failure of the Write or Close that met it: a missing
// directory PATH_NOT_FOUND, a full disk DISK_FULL, a refused write WRITE_PROTECTED. A disk that
// fills up may tell only when the file is synced, which Close does before it reports success.
class ReportFile : public OutputDevice {
 public:
  // Creates or replaces the file; raises when it cannot be created. `device` names the file
  // system in the failures.
  ReportFile(std::string path, std::string device);

  // Collects the bytes and writes them out in blocks. A Write that raises has taken none of its
  // bytes, so it may be made again once the operator has seen to the disk.
  void Write(std::string_view bytes) override;
  // Writes what is left, syncs and closes. Once the sync or the close has failed the report may
  // be incomplete on the disk, and every further Close raises that failure again.
  void Close() override;

 private:
  void WritePending();
  [[noreturn]] void Raise(int errorNumber) const;

  std::string path_;
  std::string device_;
  FileDescriptor file_;
  std::string pending_;
  int finishingError_ = 0;
  bool closed_ = false;
};

}  // namespace talvora
