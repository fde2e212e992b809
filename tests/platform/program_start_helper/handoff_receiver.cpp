// A program that the program-start tests start in place of themselves: it takes the hand-off and
// writes what it was given to the file named by TALVORA_TEST_HANDOFF_OUTPUT. With
// TALVORA_TEST_LOCKED_DIRECTORY it also checks that it took over the lock on that directory.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/data_directory_lock.h"
#include "platform/program_start.h"

namespace {

enum ExitStatus {
  RECEIVED = 0,
  NOTHING_HANDED = 5,
  VARIABLE_LEFT_SET = 6,
  DESCRIPTOR_LEFT_OPEN = 7,
  NO_OUTPUT = 8,
  LOCK_NOT_HANDED = 9,
  LOCK_VARIABLE_LEFT_SET = 10,
  LOCK_PASSED_TO_CHILDREN = 11
};

// The handed lock is this process's now: a new lock on the directory is refused, naming it, and
// the descriptor would not reach a print command.
int CheckHandedLock(const char* directory) {
  const char* setting = std::getenv(talvora::DATA_DIRECTORY_LOCK_SETTING);
  if (setting == nullptr) return LOCK_NOT_HANDED;
  const int descriptor = std::atoi(setting);
  talvora::AdoptHandedOverDataDirectoryLock();
  if (std::getenv(talvora::DATA_DIRECTORY_LOCK_SETTING) != nullptr) return LOCK_VARIABLE_LEFT_SET;
  if ((fcntl(descriptor, F_GETFD) & FD_CLOEXEC) == 0) return LOCK_PASSED_TO_CHILDREN;
  const talvora::DirectoryLockResult again = talvora::LockDataDirectory(directory);
  if (again.outcome != talvora::DirectoryLockOutcome::IN_USE || again.holder != getpid())
    return LOCK_NOT_HANDED;
  return RECEIVED;
}

}  // namespace

int main() {
  const char* output = std::getenv("TALVORA_TEST_HANDOFF_OUTPUT");
  if (output == nullptr) return NO_OUTPUT;
  const char* setting = std::getenv(talvora::HAND_OFF_SETTING);
  int descriptor = setting != nullptr ? std::atoi(setting) : -1;

  std::optional<std::string> handOff = talvora::TakeHandOff();
  if (!handOff) return NOTHING_HANDED;
  if (std::getenv(talvora::HAND_OFF_SETTING) != nullptr) return VARIABLE_LEFT_SET;
  if (fcntl(descriptor, F_GETFD) != -1) return DESCRIPTOR_LEFT_OPEN;
  std::ofstream(output, std::ios::binary) << *handOff;
  if (const char* directory = std::getenv("TALVORA_TEST_LOCKED_DIRECTORY"))
    return CheckHandedLock(directory);
  return RECEIVED;
}
