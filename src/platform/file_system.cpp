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
  // A missing name or a path through something that is no directory simply means no file. Other
  // errors, such as a refused search, are raised because they leave the question open.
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
  std::vector<FileLocation> locations;
  for (const FileToSave& file : files) {
    locations.push_back(Locate(file.path, DriveEntry::FILE));
    if (int error = set.Add(locations.back().path, file.bytes, file.link); error != 0)
      RaiseForErrno(error, locations.back(), "cannot write");
  }
  const ReplacementSet::Problem problem = set.Commit();
  if (problem.error == 0) return;
  // A file of the set that could not be synced fails on its own device, as its write would.
  FileLocation location{problem.path, ""};
  for (const FileLocation& known : locations) {
    if (known.path == problem.path) location = known;
  }
  if (!problem.committed) RaiseForErrno(problem.error, location, "cannot write");
  throw SetCompletedAtNextStart{"cannot put " + problem.path + " in place now (" +
                                std::strerror(problem.error) +
                                "); the next start puts it and the files saved with it in place"};
}

void FileSystem::SaveFilesInTurn(const std::vector<FileToSave>& files, std::size_t& saved) {
  for (saved = 0; saved < files.size(); ++saved)
    SaveFile(files[saved].path, files[saved].bytes, files[saved].link);
}

// Every file is written under its temporary name and set on its way to the disk before the
// first is synced: the syncs then mostly wait for writes already under way, and the file system
// records the new files in one go. Each is still synced before its rename, and the directories
// once after the last rename, so that every file is complete or not there.
void DiskFileSystem::SaveFilesInTurn(const std::vector<FileToSave>& files, std::size_t& saved) {
  saved = 0;
  std::vector<FileLocation> locations;
  for (const FileToSave& file : files) locations.push_back(Locate(file.path, DriveEntry::FILE));
  // The first file that fails, what failed and how: it fails as its own save would have, and
  // the files before it still go in.
  std::size_t failed = files.size();
  int error = 0;
  const char* action = "cannot write";
  std::vector<std::unique_ptr<ReplacementFile>> replacements;
  for (std::size_t index = 0; index < files.size() && error == 0; ++index) {
    auto replacement = std::make_unique<ReplacementFile>();
    std::size_t written = 0;
    if ((error = replacement->Begin(locations[index].path, files[index].link)) != 0) {
      action = "cannot replace";
    } else if ((error = replacement->Write(files[index].bytes, written)) == 0) {
      replacement->StartWriteBack();
      replacements.push_back(std::move(replacement));
      continue;
    }
    failed = index;
  }
  std::size_t ready = 0;
  for (; ready < replacements.size(); ++ready) {
    if (const int syncError = replacements[ready]->SyncAndClose(); syncError != 0) {
      error = syncError;
      action = "cannot write";
      failed = ready;
      break;
    }
  }
  std::vector<std::string> directories;
  for (; saved < ready; ++saved) {
    if (const int renameError = replacements[saved]->PutInPlace(); renameError != 0) {
      error = renameError;
      action = "cannot write";
      failed = saved;
      break;
    }
    const std::string directory = DirectoryOf(locations[saved].path);
    if (std::find(directories.begin(), directories.end(), directory) == directories.end())
      directories.push_back(directory);
  }
  // Each file is whole either way: a directory that cannot be synced is not reported.
  for (const std::string& directory : directories) SyncDirectory(directory);
  if (error != 0) RaiseForErrno(error, locations[failed], action);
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

// Answers false instead of raising, also for an empty path or a drive.
bool DiskFileSystem::IsWritableDirectory(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos || NamesDrive(path)) return false;
  struct stat information {};
  if (stat(path.c_str(), &information) != 0 || !S_ISDIR(information.st_mode)) return false;
  // Creating a file in a directory takes both the write and the search permission.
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
