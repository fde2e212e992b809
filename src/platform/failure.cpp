// Failure codes from operating system errors, and the device names shown with them.
#include "platform/failure.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/paths.h"

namespace talvora {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat information {};
  return stat(path.c_str(), &information) == 0 && S_ISDIR(information.st_mode);
}

bool IsOctalDigit(char character) { return character >= '0' && character <= '7'; }

// The mount table writes blanks, tabs, newlines and backslashes in a path as three octal digits.
std::string UnescapedMountPoint(const std::string& text) {
  std::string result;
  for (std::size_t position = 0; position < text.size(); ++position) {
    bool octal = text[position] == '\\' && position + 3 < text.size() &&
                 IsOctalDigit(text[position + 1]) && IsOctalDigit(text[position + 2]) &&
                 IsOctalDigit(text[position + 3]);
    if (octal) {
      int value = 0;
      for (std::size_t digit = 1; digit <= 3; ++digit)
        value = value * 8 + (text[position + digit] - '0');
      result += static_cast<char>(value);
      position += 3;
    } else {
      result += text[position];
    }
  }
  return result;
}

std::vector<std::string> MountPointsOfThisMachine() {
  std::vector<std::string> mountPoints;
  std::ifstream table("/proc/self/mountinfo");
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string mountIdentifier, parentIdentifier, deviceNumbers, root, mountPoint;
    if (fields >> mountIdentifier >> parentIdentifier >> deviceNumbers >> root >> mountPoint)
      mountPoints.push_back(UnescapedMountPoint(mountPoint));
  }
  return mountPoints;
}

// The directory itself when it exists, else the nearest directory above it that does, as an
// absolute path without symbolic links.
std::string NearestExistingDirectory(std::string directory) {
  while (!IsDirectory(directory)) {
    std::string parent = DirectoryOf(directory);
    if (parent == directory) break;
    directory = parent;
  }
  char resolved[PATH_MAX];
  if (realpath(directory.c_str(), resolved) == nullptr) return directory;
  return resolved;
}

}  // namespace

Failure::Failure(FailureCode code, std::string device, const std::string& detail)
    : std::runtime_error("failure " + std::to_string(static_cast<int>(code)) +
                         (device.empty() ? "" : " on " + device) +
                         (detail.empty() ? "" : ": " + detail)),
      code_(code),
      device_(std::move(device)),
      detail_(detail) {}

FailureCode FailureCodeFromErrno(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
    case EISDIR:  // a directory where the file should be: there is no such file
      return FailureCode::FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return FailureCode::PATH_NOT_FOUND;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // larger than the disk or the user's limits allow
      return FailureCode::DISK_FULL;
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return FailureCode::WRITE_PROTECTED;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return FailureCode::DRIVE_NOT_READY;
    case EUCLEAN:  // the file system reports damage to its own structures
      return FailureCode::DISK_MEDIA_ERROR;
    default:
      return FailureCode::DEVICE_IO_ERROR;
  }
}

FailureCode FailureCodeForPath(int errorNumber, const std::string& path) {
  if (errorNumber == ENOENT && !IsDirectory(DirectoryOf(path))) return FailureCode::PATH_NOT_FOUND;
  return FailureCodeFromErrno(errorNumber);
}

std::string DeviceNameFromMountPoints(const std::string& directory,
                                      const std::vector<std::string>& mountPoints) {
  const std::string* best = nullptr;
  for (const std::string& mountPoint : mountPoints) {
    bool holdsDirectory = mountPoint == "/" || directory == mountPoint ||
                          directory.compare(0, mountPoint.size() + 1, mountPoint + "/") == 0;
    if (holdsDirectory && (best == nullptr || mountPoint.size() > best->size())) best = &mountPoint;
  }
  if (best == nullptr) return "DISK";
  if (*best == "/") return "/";
  std::string name = best->substr(best->find_last_of('/') + 1);
  return name.substr(0, MAXIMUM_DEVICE_NAME_LENGTH);
}

std::string DeviceNameOfDirectory(const std::string& directory) {
  // A disk on this system has no drive letter; the mount point tells the operator which disk
  // filled up or refused the write.
  return DeviceNameFromMountPoints(NearestExistingDirectory(directory), MountPointsOfThisMachine());
}

}  // namespace talvora
