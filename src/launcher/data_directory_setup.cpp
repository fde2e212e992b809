// Making a data directory from the installed shipped files, never replacing what is there.
#include "launcher/data_directory_setup.h"

#include "platform/failure.h"
#include "platform/paths.h"

namespace talvora {
namespace {

namespace fs = std::filesystem;

constexpr const char* DISK_DIRECTORY = "DISK";
constexpr const char* DEFAULT_POOL = "DEFAULT.DAT";
constexpr const char* FIRST_POOL = "WKCU01.DAT";

void CopyIfAbsent(const fs::path& from, const fs::path& to) {
  if (fs::exists(fs::symlink_status(to))) return;
  fs::copy(from, to, fs::copy_options::recursive);
}

}  // namespace

void MakeDataDirectory(const fs::path& sharedFiles, const fs::path& directory) {
  if (!fs::is_directory(sharedFiles)) {
    throw fs::filesystem_error("the shipped files are missing", sharedFiles,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  }
  fs::create_directories(directory);
  for (const fs::directory_entry& entry : fs::directory_iterator(sharedFiles)) {
    if (entry.is_regular_file()) CopyIfAbsent(entry.path(), directory / entry.path().filename());
  }
  if (fs::is_directory(sharedFiles / DISK_DIRECTORY))
    CopyIfAbsent(sharedFiles / DISK_DIRECTORY, directory / DISK_DIRECTORY);
  if (fs::exists(directory / DEFAULT_POOL))
    CopyIfAbsent(directory / DEFAULT_POOL, directory / FIRST_POOL);
}

fs::path SharedFilesOf(const std::string& commandDirectory) {
  return fs::path(commandDirectory) / ".." / "share" / "talvora";
}

int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors) {
  if (arguments.size() != 1 || arguments.front().empty()) {
    errors << "usage: talvora init DIR\n";
    return 2;
  }
  const fs::path directory = arguments.front();
  try {
    MakeDataDirectory(SharedFilesOf(ProgramPath()), directory);
  } catch (const fs::filesystem_error& problem) {
    errors << "talvora init: " << problem.what() << '\n';
    return 1;
  } catch (const Failure& failure) {
    errors << "talvora init: " << failure.what() << '\n';
    return 1;
  }
  output << "The data directory " << directory.string() << " holds pool 1. Start it with:\n"
         << "  cd " << directory.string() << " && talvora\n";
  return 0;
}

}  // namespace talvora
