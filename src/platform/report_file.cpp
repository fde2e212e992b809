// Report files, written beside the earlier report and put in its place once complete.
#include "platform/report_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/failure.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// Large enough that a report takes a handful of writes, small enough to hold without thought.
constexpr std::size_t WRITE_BLOCK_SIZE = 64 * 1024;

}  // namespace

ReportFile::ReportFile(std::string path, std::string device)
    : path_(std::move(path)), device_(std::move(device)) {
  if (int error = file_.Begin(path_, LinkAtPath::REPLACE_THE_LINK); error != 0)
    Raise(error == EISDIR ? ENOENT : error);
}

void ReportFile::Write(std::string_view bytes) {
  if (closed_ || finishingError_ != 0)
    throw std::logic_error("a report file written after it was closed");
  if (pending_.size() + bytes.size() > WRITE_BLOCK_SIZE) WritePending();
  pending_.append(bytes);
}

void ReportFile::Close() {
  if (finishingError_ != 0) Raise(finishingError_);
  if (closed_) return;
  WritePending();
  finishingError_ = file_.Commit();
  if (finishingError_ != 0) Raise(finishingError_);
  closed_ = true;
}

void ReportFile::WritePending() {
  std::size_t written = 0;
  int error = file_.Write(pending_, written);
  pending_.erase(0, written);
  if (error != 0) Raise(error);
}

void ReportFile::Raise(int errorNumber) const {
  const std::string device = device_.empty() ? DeviceNameOfDirectory(DirectoryOf(path_)) : device_;
  throw Failure(FailureCodeForPath(errorNumber, path_), device,
                "report file " + path_ + ": " + std::strerror(errorNumber));
}

}  // namespace talvora
