// The hand-over to the next program: an in-memory file that survives exec, named in the
// environment.
#include "platform/program_start.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/data_directory_lock.h"
#include "platform/failure.h"
#include "platform/file_descriptor.h"
#include "platform/shell_modes_hand_over.h"
#include "platform/terminal_restoration.h"

namespace talvora {
namespace {

// The hand-off holds one pool and one week's results, far below this.
constexpr std::size_t MAXIMUM_HAND_OFF_SIZE = 64 * 1024 * 1024;

bool IsExecutableProgram(const std::string& path) {
  struct stat information {};
  return stat(path.c_str(), &information) == 0 && S_ISREG(information.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

std::optional<int> DescriptorNumber(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoi(text);
}

// Only an in-memory file is read: a number that names the terminal or any other open file is
// not a hand-off, and that descriptor is left alone.
bool IsInMemoryFile(int descriptor) {
  std::string link = "/proc/self/fd/" + std::to_string(descriptor);
  char target[PATH_MAX];
  ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  return length > 0 &&
         std::string_view(target, static_cast<std::size_t>(length)).starts_with("/memfd:");
}

FileDescriptor InMemoryFileHolding(std::string_view bytes, const std::string& device) {
  // Without MFD_CLOEXEC, so that the descriptor stays open across exec.
  FileDescriptor file(memfd_create("talvora hand-off", 0));
  if (!file.IsOpen())
    throw Failure(FailureCodeFromErrno(errno), device,
                  std::string("hand-off: ") + std::strerror(errno));
  std::size_t written = 0;
  if (int error = WriteAll(file.get(), bytes, written); error != 0)
    throw Failure(FailureCodeFromErrno(error), device,
                  std::string("hand-off: ") + std::strerror(error));
  return file;
}

}  // namespace

void StartProgram(const std::string& programPath, const std::string& name,
                  std::string_view handOffBytes, Terminal& terminal) {
  std::string program = programPath + name;
  std::string device = DeviceNameOfDirectory(programPath.empty() ? "." : programPath);
  if (!IsExecutableProgram(program))
    throw Failure(FailureCode::FILE_NOT_FOUND, device, program + " is not an executable program");

  FileDescriptor handOff = InMemoryFileHolding(handOffBytes, device);
  setenv(HAND_OFF_SETTING, std::to_string(handOff.get()).c_str(), 1);
  HandDataDirectoryLockToNextProgram();
  std::fflush(nullptr);
  terminal.SuspendForProgramStart();

  // A hang-up between here and the next program's handlers would end the session without the
  // save on the way out: it waits, pending, for the next program.
  BlockEndingSignalsForProgramStart();
  char* arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  execv(program.c_str(), arguments);

  int error = errno;
  UnblockEndingSignals();
  unsetenv(HAND_OFF_SETTING);
  KeepShellModesHere();
  KeepDataDirectoryLockHere();
  terminal.ResumeAfterFailedProgramStart();
  throw Failure(FailureCode::FILE_NOT_FOUND, device,
                program + " cannot be started: " + std::strerror(error));
}

std::optional<std::string> TakeHandOff() {
  const char* setting = std::getenv(HAND_OFF_SETTING);
  if (setting == nullptr) {
    TakeHandedOverShellModes(false);
    return std::nullopt;
  }
  std::optional<int> descriptor = DescriptorNumber(setting);
  unsetenv(HAND_OFF_SETTING);
  const bool handedOver = descriptor && IsInMemoryFile(*descriptor);
  TakeHandedOverShellModes(handedOver);
  if (!handedOver) return std::nullopt;

  FileDescriptor handOff(*descriptor);
  std::string bytes;
  if (lseek(handOff.get(), 0, SEEK_SET) != 0 ||
      ReadAll(handOff.get(), bytes, MAXIMUM_HAND_OFF_SIZE) != 0)
    return std::nullopt;
  return bytes;
}

void RecordingProgramStarter::Start(const std::string& programPath, const std::string& name,
                                    std::string_view handOffBytes) {
  for (const std::string& absent : missing) {
    if (absent == name) throw Failure(FailureCode::FILE_NOT_FOUND, name, "program not present");
  }
  throw ProgramStarted{programPath, name, std::string(handOffBytes)};
}

}  // namespace talvora
