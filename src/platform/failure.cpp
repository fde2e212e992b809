// Failure codes from operating system errors.
#include "platform/failure.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace talvora {

Failure::Failure(FailureCode code, std::string device, const std::string& detail)
    : std::runtime_error("failure " + std::to_string(static_cast<int>(code)) +
                         (device.empty() ? "" : " on " + device) +
                         (detail.empty() ? "" : ": " + detail)),
      code_(code),
      device_(std::move(device)) {}

FailureCode FailureCodeFromErrno(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return FailureCode::FILE_NOT_FOUND;
    case ENOTDIR:
      return FailureCode::PATH_NOT_FOUND;
    case ENOSPC:
    case EDQUOT:
      return FailureCode::DISK_FULL;
    case EROFS:
    case EACCES:
    case EPERM:
      return FailureCode::WRITE_PROTECTED;
    case ENXIO:
    case ENODEV:
      return FailureCode::DRIVE_NOT_READY;
    default:
      return FailureCode::DEVICE_IO_ERROR;
  }
}

std::string DeviceNameOfDirectory(const std::string& directory) {
  // A disk on this system has no drive letter; the device number tells one file system from
  // another well enough for a message that the operator reads.
  struct stat information {};
  if (stat(directory.c_str(), &information) != 0) return "DISK";
  return "D" + std::to_string(major(information.st_dev)) + ":";
}

}  // namespace talvora
