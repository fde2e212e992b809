// Making a data directory from the installed shipped files, never replacing what is there.
#include "launcher/data_directory_setup.h"

#include "platform/failure.h"
#include "platform/paths.h"

namespace talvora {
namespace {

// Carries out talvora init. The shorter InitDataDirectoryCommand works out where the shipped files
// are and passes on to the longer one, which checks the arguments and calls MakeDataDirectory. The
// status is 0 when done, 1 after a Failure and 2 for wrong usage.
constexpr const char* DISK_DIRECTORY = "DISK";
constexpr const char* DEFAULT_POOL = "DEFAULT.DAT";
constexpr const char* FIRST_POOL = "WKCU01.DAT";

}  // namespace

void MakeDataDirectory(FileSystem& files, const std::string& sharedFiles,
                       const std::string& directory) {
  const std::string from = WithTrailingSlash(sharedFiles);
  const std::string to = WithTrailingSlash(directory);
  // Tested before anything is made, so that a missing source leaves no empty directory behind.
  if (!files.IsDirectory(from)) {
    throw Failure(FailureCode::PATH_NOT_FOUND, "",
                  "the shipped files are missing: there is no directory " + from);
  }
  files.MakeDirectories(to);
  for (const std::string& name : files.ListFiles(from))
    files.CopyToFreeName(from + name, to + name);
  if (files.IsDirectory(from + DISK_DIRECTORY))
    files.CopyToFreeName(from + DISK_DIRECTORY, to + DISK_DIRECTORY);
  // Comes after the copying because it reads the new directory's own DEFAULT.DAT: one that was
  // there before the command is the source of pool 1, not the shipped one.
  if (files.FileExists(to + DEFAULT_POOL)) files.CopyToFreeName(to + DEFAULT_POOL, to + FIRST_POOL);
}

std::string SharedFilesOf(const std::string& commandDirectory) {
  // "/usr/bin" gives "/usr/bin/../share/talvora/".
  return WithTrailingSlash(commandDirectory) + "../share/talvora/";
}

int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors) {
  DiskFileSystem files;
  std::string commandDirectory;
  try {
    commandDirectory = ProgramPath();
  } catch (const Failure& failure) {
    errors << "talvora init: " << failure.what() << '\n';
    return 1;
  }
  return InitDataDirectoryCommand(arguments, output, errors, files,
                                  SharedFilesOf(commandDirectory));
}

int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors, FileSystem& files,
                             const std::string& sharedFiles) {
  // An empty DIR counts as wrong usage, like a missing or a second one.
  if (arguments.size() != 1 || arguments.front().empty()) {
    errors << "usage: talvora init DIR\n";
    return 2;
  }
  const std::string& directory = arguments.front();
  try {
    // Files copied before a Failure stay where they are.
    MakeDataDirectory(files, sharedFiles, directory);
  } catch (const Failure& failure) {
    errors << "talvora init: " << failure.what() << '\n';
    return 1;
  }
  output << "The data directory " << directory << " holds pool 1. Start it with:\n"
         << "  cd " << directory << " && talvora\n";
  return 0;
}

}  // namespace talvora
