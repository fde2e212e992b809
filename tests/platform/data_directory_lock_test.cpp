// The data directory's lock: one session at a time, the holder named, nothing left behind.
#include "platform/data_directory_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "file_test_support.h"

namespace talvora {
namespace {

// Tests the lock on a data directory through its three outcomes: locked, in use and not lockable.
// The lock belongs to an open descriptor and ends with its process, so nothing is written into the
// directory. The holder's process number is looked up in a lock table laid out like /proc/locks,
// which LockHolderIn parses from plain text.
TEST(LockDataDirectory, ASecondLockIsRefusedNamingTheHolderAndNoFileIsMade) {
  TemporaryDirectory directory;
  ASSERT_EQ(LockDataDirectory(directory.path()).outcome, DirectoryLockOutcome::LOCKED);

  // A lock is held by an open descriptor: a second one, even in the same process, is refused.
  const DirectoryLockResult second = LockDataDirectory(directory.path());

  EXPECT_EQ(second.outcome, DirectoryLockOutcome::IN_USE);
  EXPECT_EQ(second.holder, getpid());
  EXPECT_TRUE(std::filesystem::is_empty(directory.path()));
}

TEST(LockDataDirectory, TheLockEndsWithItsProcess) {
  TemporaryDirectory directory;
  pid_t child = fork();
  if (child == 0) {
    // The child reports through its exit status; _exit skips the exit handlers and output buffers
    // copied from the parent.
    _exit(LockDataDirectory(directory.path()).outcome == DirectoryLockOutcome::LOCKED ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  EXPECT_EQ(LockDataDirectory(directory.path()).outcome, DirectoryLockOutcome::LOCKED);
}

TEST(LockDataDirectory, AMissingDirectoryCannotBeLockedAndTheSessionGoesOn) {
  TemporaryDirectory directory;
  EXPECT_EQ(LockDataDirectory(directory / "gone").outcome, DirectoryLockOutcome::NOT_LOCKABLE);
}

TEST(LockHolderIn, FindsTheHolderOfTheFileAmongOtherLocksAndWaiters) {
  const dev_t device = makedev(0x08, 0x02);
  const std::string locks =
      "1: POSIX  ADVISORY  WRITE 100 08:02:999 0 EOF\n"
      "2: FLOCK  ADVISORY  WRITE 4242 08:02:1234567 0 EOF\n"
      "2: -> FLOCK  ADVISORY  WRITE 4343 08:02:1234567 0 EOF\n"
      "3: FLOCK  ADVISORY  WRITE 77 fd:01:1234567 0 EOF\n"
      "damaged line\n";

  EXPECT_EQ(LockHolderIn(locks, device, 1234567), 4242);
  EXPECT_EQ(LockHolderIn(locks, makedev(0xfd, 0x01), 1234567), 77)
      << "major and minor are hexadecimal";
  EXPECT_EQ(LockHolderIn(locks, device, 1), std::nullopt);
  EXPECT_EQ(LockHolderIn("", device, 1234567), std::nullopt);
}

}  // namespace
}  // namespace talvora
