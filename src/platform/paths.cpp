// The current directory, the program directory and the drive settings.
#include "platform/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/failure.h"

namespace talvora {

std::string WithTrailingSlash(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

namespace {

char UpperCaseLetter(char letter) {
  // toupper is defined only for EOF and values an unsigned char can hold, so a negative char, such
  // as a byte above 127 where char is signed, is converted first.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

std::string DataPath() {
  char directory[PATH_MAX];
  // A path that does not fit in PATH_MAX bytes ends in the same failure as a removed directory.
  if (getcwd(directory, sizeof directory) == nullptr)
    throw Failure(FailureCode::PATH_NOT_FOUND, "",
                  std::string("current directory: ") + std::strerror(errno));
  return WithTrailingSlash(directory);
}

std::string ProgramPath() {
  char program[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0)
    throw Failure(FailureCode::DEVICE_IO_ERROR, "",
                  std::string("program directory: ") + std::strerror(errno));
  // readlink writes no terminating null, so the string is built from the returned length.
  std::string path(program, static_cast<std::size_t>(length));
  // Adding 1 keeps the slash: in "/opt/suite/menu" the last one is at 10, so the first 11
  // characters, "/opt/suite/", are returned.
  return path.substr(0, path.find_last_of('/') + 1);
}

bool NamesDrive(const std::string& path) {
  // The length is tested first, so path[1] is read only when it is there.
  if (path.size() < 2 || path[1] != ':') return false;
  char letter = UpperCaseLetter(path[0]);
  return letter == 'A' || letter == 'B';
}

std::string DriveDeviceName(char driveLetter) {
  return std::string(1, UpperCaseLetter(driveLetter)) + ":";
}

std::string DriveDirectory(char driveLetter) {
  char letter = UpperCaseLetter(driveLetter);
  // Any other letter leaves the setting null and so fails below as a drive that is not ready, for
  // instance "C:".
  const char* setting = letter == 'A'   ? std::getenv(DRIVE_A_SETTING)
                        : letter == 'B' ? std::getenv(DRIVE_B_SETTING)
                                        : nullptr;
  std::string device = DriveDeviceName(letter);
  if (setting == nullptr || *setting == '\0')
    throw Failure(FailureCode::DRIVE_NOT_READY, device, "no directory is set for this drive");
  struct stat information {};
  // stat follows symbolic links, so a link to a directory is accepted. Nothing is remembered
  // between calls, so a retry sees a disk mounted since.
  if (stat(setting, &information) != 0 || !S_ISDIR(information.st_mode))
    throw Failure(FailureCode::DRIVE_NOT_READY, device,
                  std::string(setting) + " is not a directory");
  return WithTrailingSlash(setting);
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  // Without this case "/LIST" would give an empty string, because the slash is at 0.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // A path that ends in "/" gives an empty name.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> ResolvedPath(const std::string& path) {
  std::error_code error;
  // With the error argument a failed lookup is reported in `error` instead of being thrown as a
  // filesystem_error.
  const std::filesystem::path whole = std::filesystem::weakly_canonical(path, error);
  if (error) return std::nullopt;
  return whole.string();
}

}  // namespace talvora
