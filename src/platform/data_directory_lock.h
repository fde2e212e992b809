// The one session of the suite that may work on a data directory: an advisory lock held on the
// directory itself, passed from program to program of the session.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace talvora {

// The environment variable that names the descriptor of the lock handed to the next program.
constexpr const char* DATA_DIRECTORY_LOCK_SETTING = "TALVORA_LOCK_FD";

enum class DirectoryLockOutcome {
  LOCKED,
  // Another session holds the directory; `holder` is its process where the system tells it.
  IN_USE,
  // The directory cannot be opened or its file system keeps no locks; the session goes on
  // without one.
  NOT_LOCKABLE,
};

struct DirectoryLockResult {
  DirectoryLockOutcome outcome = DirectoryLockOutcome::NOT_LOCKABLE;
  std::optional<pid_t> holder;
};

// Takes the lock on the directory for this session, without waiting. The lock lives in an open
// descriptor of the directory: it goes when the session's last program ends, however it ends,
// and leaves no file behind.
DirectoryLockResult LockDataDirectory(const std::string& directory);

// Gives the directory up before this process ends: for a command that works on the directory for
// a moment, not for a session.
void ReleaseDataDirectoryLock();

// At start-up: takes over the lock that the program which started this one held, when there is
// one. The descriptor is kept from the print commands this program starts.
void AdoptHandedOverDataDirectoryLock();

// Just before the next program of the suite replaces this one: the lock goes with it. Undone by
// KeepDataDirectoryLockHere when the program could not be started.
void HandDataDirectoryLockToNextProgram();
void KeepDataDirectoryLockHere();

// The process that holds a lock on the file with this device and inode, as /proc/locks lists
// it, or nothing.
std::optional<pid_t> LockHolderIn(const std::string& procLocksText, dev_t device, ino_t inode);

}  // namespace talvora
