// The files of this machine, with drives A: and B: and saves that never leave half a file.
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/failure.h"
#include "platform/file_descriptor.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "platform/replacement_set.h"
#include "platform/report_file.h"

namespace talvora {
namespace {

// What a path names: a file on a drive must be a plain name, a drive as a whole is a directory.
enum class DriveEntry { FILE, DIRECTORY };

// A path as this machine knows it, and the device its failures are reported on.
struct FileLocation {
  std::string path;
  std::string driveDevice;  // "A:" or "B:" on a drive, empty on the disk

  std::string Device() const {
    return driveDevice.empty() ? DeviceNameOfDirectory(DirectoryOf(path)) : driveDevice;
  }
};

[[noreturn]] void RaiseForErrno(int errorNumber, const FileLocation& location,
                                const std::string& action) {
  throw Failure(FailureCodeForPath(errorNumber, location.path), location.Device(),
                action + " " + location.path + ": " + std::strerror(errorNumber));
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

FileLocation Locate(const std::string& path, DriveEntry entry) {
  if (path.find('\0') != std::string::npos)
    throw Failure(FailureCode::FILE_NOT_FOUND, DeviceNameOfDirectory("."),
                  "a file name that holds a zero character");
  if (!NamesDrive(path)) return FileLocation{path, ""};
  std::string device = DriveDeviceName(path[0]);
  std::string directory = DriveDirectory(path[0]);
  std::string name = path.substr(2);
  if (!name.empty() && (name[0] == '\\' || name[0] == '/')) name.erase(0, 1);
  if (entry == DriveEntry::DIRECTORY) {
    if (!name.empty())
      throw Failure(FailureCode::PATH_NOT_FOUND, device,
                    "only the drive itself is a directory: " + path);
    return FileLocation{directory, device};
  }
  if (!IsPlainFileName(name))
    throw Failure(FailureCode::FILE_NOT_FOUND, device, "not a file name on the drive: " + path);
  return FileLocation{directory + name, device};
}

}  // namespace

std::string DiskFileSystem::ReadFile(const std::string& path) {
  FileLocation location = Locate(path, DriveEntry::FILE);
  // Not blocking on open keeps a named pipe from holding the program; only plain files are read.
  FileDescriptor file(open(location.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.IsOpen()) RaiseForErrno(errno, location, "cannot open");
  struct stat information {};
  if (fstat(file.get(), &information) != 0) RaiseForErrno(errno, location, "cannot read");
  if (!S_ISREG(information.st_mode))
    throw Failure(FailureCode::FILE_NOT_FOUND, location.Device(), location.path + " is not a file");
  std::string bytes;
  int error = ReadAll(file.get(), bytes, MAXIMUM_FILE_SIZE);
  if (error == EFBIG)
    throw Failure(FailureCode::FILE_TOO_LONG, location.Device(), location.path + " is too large");
  if (error != 0) RaiseForErrno(error, location, "cannot read");
  return bytes;
}

bool DiskFileSystem::FileExists(const std::string& path) {
  FileLocation location = Locate(path, DriveEntry::FILE);
  struct stat information {};
  if (stat(location.path.c_str(), &information) == 0) return S_ISREG(information.st_mode);
  if (errno == ENOENT || errno == ENOTDIR) return false;
  RaiseForErrno(errno, location, "cannot look for");
}

void DiskFileSystem::DeleteFile(const std::string& path) {
  FileLocation location = Locate(path, DriveEntry::FILE);
  if (unlink(location.path.c_str()) != 0) RaiseForErrno(errno, location, "cannot delete");
}

void DiskFileSystem::SaveFile(const std::string& path, std::string_view bytes, LinkAtPath link) {
  const FileLocation location = Locate(path, DriveEntry::FILE);
  ReplacementFile file;
  if (int error = file.Begin(location.path, link); error != 0)
    RaiseForErrno(error, location, "cannot replace");
  std::size_t written = 0;
  if (int error = file.Write(bytes, written); error != 0)
    RaiseForErrno(error, location, "cannot write");
  if (int error = file.Commit(); error != 0) RaiseForErrno(error, location, "cannot write");
}

void DiskFileSystem::SaveFilesAsOne(const std::vector<FileToSave>& files) {
  ReplacementSet set;
  for (const FileToSave& file : files) {
    const FileLocation location = Locate(file.path, DriveEntry::FILE);
    if (int error = set.Add(location.path, file.bytes, file.link); error != 0)
      RaiseForErrno(error, location, "cannot write");
  }
  const ReplacementSet::Problem problem = set.Commit();
  if (problem.error == 0) return;
  const FileLocation location{problem.path, ""};
  if (!problem.committed) RaiseForErrno(problem.error, location, "cannot write");
  throw SetCompletedAtNextStart{"cannot put " + problem.path + " in place now (" +
                                std::strerror(problem.error) +
                                "); the next start puts it and the files saved with it in place"};
}

void DiskFileSystem::FinishInterruptedSaves(const std::string& directory) {
  try {
    const FileLocation location = Locate(directory, DriveEntry::DIRECTORY);
    // The sets first: their temporary files are the ones a completed set puts in place.
    FinishInterruptedReplacementSets(location.path);
    RemoveAbandonedReplacements(location.path);
  } catch (const Failure&) {
    // A drive that is not ready has nothing of ours to finish.
  }
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& directory) {
  FileLocation location = Locate(directory, DriveEntry::DIRECTORY);
  std::string opened = location.path.empty() ? "." : location.path;
  DIR* listing = opendir(opened.c_str());
  if (listing == nullptr) {
    if (errno == ENOENT)
      throw Failure(FailureCode::PATH_NOT_FOUND, location.Device(), "no directory " + opened);
    RaiseForErrno(errno, location, "cannot list");
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(listing)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat information {};
    if (fstatat(dirfd(listing), entry->d_name, &information, 0) == 0 &&
        S_ISREG(information.st_mode))
      names.push_back(std::move(name));
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<OutputDevice> DiskFileSystem::CreateReportFile(const std::string& path) {
  FileLocation location = Locate(path, DriveEntry::FILE);
  // The disk's name is looked up only for a failure: a stream of reports would read the
  // machine's mount table for each of them.
  return std::make_unique<ReportFile>(location.path, location.driveDevice);
}

bool DiskFileSystem::IsWritableDirectory(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos || NamesDrive(path)) return false;
  struct stat information {};
  if (stat(path.c_str(), &information) != 0 || !S_ISDIR(information.st_mode)) return false;
  return access(path.c_str(), W_OK | X_OK) == 0;
}

bool DiskFileSystem::IsDirectory(const std::string& path) {
  try {
    const FileLocation location = Locate(path, DriveEntry::DIRECTORY);
    struct stat information {};
    return stat(location.path.c_str(), &information) == 0 && S_ISDIR(information.st_mode);
  } catch (const Failure&) {
    return false;
  }
}

void DiskFileSystem::MakeDirectories(const std::string& path) {
  const FileLocation location = Locate(path, DriveEntry::DIRECTORY);
  std::error_code error;
  std::filesystem::create_directories(location.path, error);
  if (error) {
    throw Failure(FailureCodeForPath(error.value(), location.path), location.Device(),
                  path + ": " + error.message());
  }
}

bool DiskFileSystem::CopyToFreeName(const std::string& from, const std::string& to) {
  const FileLocation source = Locate(from, DriveEntry::FILE);
  const FileLocation target = Locate(to, DriveEntry::FILE);
  // Not following a link: a link that leads nowhere holds the name as well.
  struct stat information {};
  if (lstat(target.path.c_str(), &information) == 0) return false;
  if (errno != ENOENT && errno != ENOTDIR) RaiseForErrno(errno, target, "cannot look for");
  std::error_code error;
  std::filesystem::copy(source.path, target.path, std::filesystem::copy_options::recursive, error);
  if (error) RaiseForErrno(error.value(), target, "cannot copy " + source.path + " to");
  return true;
}

}  // namespace talvora
