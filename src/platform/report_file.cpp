// Report files, written in place and synced before they count as written.
#include "platform/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/failure.h"

namespace talvora {
namespace {

// Large enough that a report takes a handful of writes, small enough to hold without thought.
constexpr std::size_t WRITE_BLOCK_SIZE = 64 * 1024;

// Devices and some file systems have nothing to sync; their data is as written as it can be.
bool SyncIsNotSupported(int errorNumber) { return errorNumber == EINVAL || errorNumber == ENOTSUP; }

}  // namespace

ReportFile::ReportFile(std::string path, std::string device) : path_(std::move(path)), device_(std::move(device)) {
  // Not blocking on open keeps a named pipe without a reader from holding the program.
  int descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (descriptor < 0) Raise(errno);
  file_ = FileDescriptor(descriptor);
  int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) Raise(errno);
}

void ReportFile::Write(std::string_view bytes) {
  if (closed_ || finishingError_ != 0) throw std::logic_error("a report file written after it was closed");
  if (pending_.size() + bytes.size() > WRITE_BLOCK_SIZE) WritePending();
  pending_.append(bytes);
}

void ReportFile::Close() {
  if (finishingError_ != 0) Raise(finishingError_);
  if (closed_) return;
  WritePending();
  int error = fsync(file_.get()) == 0 || SyncIsNotSupported(errno) ? 0 : errno;
  int closeError = file_.Close();
  finishingError_ = error != 0 ? error : closeError;
  if (finishingError_ != 0) Raise(finishingError_);
  closed_ = true;
}

void ReportFile::WritePending() {
  std::size_t written = 0;
  int error = WriteAll(file_.get(), pending_, written);
  pending_.erase(0, written);
  if (error != 0) Raise(error);
}

void ReportFile::Raise(int errorNumber) const {
  throw Failure(FailureCodeForPath(errorNumber, path_), device_,
                "report file " + path_ + ": " + std::strerror(errorNumber));
}

}  // namespace talvora
