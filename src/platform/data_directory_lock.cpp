// The data directory's lock: flock on an open descriptor of the directory, kept across exec.
#include "platform/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace talvora {
namespace {

// The descriptor that holds this session's lock, or -1.
int heldLockDescriptor = -1;

// The present flags are read first so that only this one changes. If they cannot be read, the
// descriptor stays as it is.
void SetCloseOnExec(int descriptor, bool closeOnExec) {
  int flags = fcntl(descriptor, F_GETFD);
  if (flags < 0) return;
  flags = closeOnExec ? (flags | FD_CLOEXEC) : (flags & ~FD_CLOEXEC);
  fcntl(descriptor, F_SETFD, flags);
}

std::optional<int> DescriptorNumber(const char* text) {
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  // strtol reports a number too large for a long only through errno, so an older error must be
  // cleared first.
  errno = 0;
  long number = std::strtol(text, &end, 10);
  // Text after the digits, as in "7x", is refused, and the upper bound keeps the cast to int
  // exact.
  if (errno != 0 || *end != '\0' || number < 0 || number > 1000000) return std::nullopt;
  return static_cast<int>(number);
}

// The lock list names files by device and inode, so both are taken from the open descriptor.
std::optional<pid_t> HolderOfLockOn(int descriptor) {
  struct stat information {};
  if (fstat(descriptor, &information) != 0) return std::nullopt;
  std::ifstream locks("/proc/locks");
  if (!locks) return std::nullopt;
  std::stringstream text;
  text << locks.rdbuf();
  return LockHolderIn(text.str(), information.st_dev, information.st_ino);
}

}  // namespace

DirectoryLockResult LockDataDirectory(const std::string& directory) {
  int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return {DirectoryLockOutcome::NOT_LOCKABLE, std::nullopt};
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    // The former lock is given up only once the new one is held, so a failed attempt leaves it in
    // place. A flock belongs to the opening of the directory: locking the same directory again
    // while it is held gives IN_USE, even within this process.
    if (heldLockDescriptor >= 0) close(heldLockDescriptor);
    heldLockDescriptor = descriptor;
    return {DirectoryLockOutcome::LOCKED, std::nullopt};
  }
  // Kept at once, since later calls may change errno.
  const int error = errno;
  DirectoryLockResult result{DirectoryLockOutcome::NOT_LOCKABLE, std::nullopt};
  if (error == EWOULDBLOCK) result = {DirectoryLockOutcome::IN_USE, HolderOfLockOn(descriptor)};
  close(descriptor);
  return result;
}

void ReleaseDataDirectoryLock() {
  if (heldLockDescriptor < 0) return;
  close(heldLockDescriptor);
  heldLockDescriptor = -1;
}

void AdoptHandedOverDataDirectoryLock() {
  std::optional<int> descriptor = DescriptorNumber(std::getenv(DATA_DIRECTORY_LOCK_SETTING));
  // Removed even when the value proves unusable, so that programs started later do not inherit it.
  unsetenv(DATA_DIRECTORY_LOCK_SETTING);
  if (!descriptor) return;
  struct stat information {};
  // Only a directory is taken: a number that names the terminal or another file is left alone.
  if (fstat(*descriptor, &information) != 0 || !S_ISDIR(information.st_mode)) return;
  // The descriptor had to come through exec without this flag. The flock came with it, so it is
  // not taken again.
  SetCloseOnExec(*descriptor, true);
  heldLockDescriptor = *descriptor;
}

void HandDataDirectoryLockToNextProgram() {
  if (heldLockDescriptor < 0) return;
  // Without this, exec would close the descriptor and the lock would end before the next program
  // could adopt it.
  SetCloseOnExec(heldLockDescriptor, false);
  setenv(DATA_DIRECTORY_LOCK_SETTING, std::to_string(heldLockDescriptor).c_str(), 1);
}

void KeepDataDirectoryLockHere() {
  unsetenv(DATA_DIRECTORY_LOCK_SETTING);
  if (heldLockDescriptor >= 0) SetCloseOnExec(heldLockDescriptor, true);
}

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 4242 08:02:1234567 0 EOF", the device's major
// and minor numbers in hexadecimal, the inode in decimal.
std::optional<pid_t> LockHolderIn(const std::string& procLocksText, dev_t device, ino_t inode) {
  std::istringstream lines(procLocksText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, file;
    long holder = 0;
    if (!(fields >> number >> kind)) continue;
    // The arrow stands where the kind is expected and shifts the later fields by one.
    if (kind == "->") continue;  // a waiter, not a holder
    if (!(fields >> mode >> access >> holder >> file)) continue;
    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned long long inodeNumber = 0;
    // "08:02:1234567" gives major 8, minor 2 and inode 1234567.
    if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inodeNumber) != 3) continue;
    // A holder of 0 or below names no process that could be shown.
    if (makedev(major, minor) == device && inodeNumber == inode && holder > 0)
      return static_cast<pid_t>(holder);
  }
  return std::nullopt;
}

}  // namespace talvora
