// Starting another program in place of this one, and taking the data it was handed.
#include "platform/program_start.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "file_test_support.h"
#include "platform/data_directory_lock.h"
#include "platform/headless_terminal.h"

namespace talvora {
namespace {

// Counts the calls and leaves the real terminal alone. StartProgram is expected to suspend once it
// has accepted the program file, and to resume only if the start then fails.
class RecordingTerminal : public HeadlessTerminal {
 public:
  void SuspendForProgramStart() override { ++suspensions; }
  void ResumeAfterFailedProgramStart() override { ++resumptions; }
  int suspensions = 0;
  int resumptions = 0;
};

// The descriptor that reads the directory is counted as well. It is there in every call, so two
// counts can be compared but one alone is too high.
std::size_t OpenDescriptorCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

// Everything a pool hand-off may hold: binary values, line ends, zero bytes, and some size.
std::string HandOffBytes() {
  // The length 16 keeps what follows the zero byte; without it the text would end after
  // "initialised".
  std::string bytes = std::string("initialised\0\x01\xFF\r\n", 16);
  // Only the low byte is kept, and as 7 is odd all 256 values come up before any repeats: 0, 7, 14
  // and so on to 252, then 259, which is 3. With 300016 bytes in all, a single short read cannot
  // pass for the whole.
  for (int value = 0; value < 300000; ++value) bytes += static_cast<char>(value * 7);
  return bytes;
}

TEST(StartProgram, TheStartedProgramTakesExactlyTheBytesHandedOver) {
  TemporaryDirectory directory;
  std::string receiver = TALVORA_HANDOFF_RECEIVER;
  // The directory keeps its slash, as the + 1 counts it in; the name begins just behind it.
  std::string programPath = receiver.substr(0, receiver.find_last_of('/') + 1);
  std::string name = receiver.substr(receiver.find_last_of('/') + 1);
  std::string output = directory / "received";
  const std::string bytes = HandOffBytes();

  // A start that works replaces the calling process, so it is done in a forked copy while the test
  // waits for the exit status of the receiver.
  pid_t child = fork();
  if (child == 0) {
    // Set in the copy only: the started program inherits it, and the test's own environment stays
    // as it was.
    setenv("TALVORA_TEST_HANDOFF_OUTPUT", output.c_str(), 1);
    RecordingTerminal terminal;
    // An exception that got out of here would let the copy run on as a second test program. It is
    // swallowed, and status 90 tells that the start failed.
    try {
      StartProgram(programPath, name, bytes, terminal);
    } catch (...) {
    }
    _exit(90);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0)
      << "5 nothing handed, 6 variable left set, 7 descriptor left open, 90 not started";
  EXPECT_EQ(directory.Read("received"), bytes);
}

// The session's lock on its data directory goes with the hand-off, so that no other session can
// start while TVC or TVD works on the pool.
TEST(StartProgram, TheDataDirectoryLockGoesToTheStartedProgram) {
  TemporaryDirectory directory;
  std::string receiver = TALVORA_HANDOFF_RECEIVER;
  std::string programPath = receiver.substr(0, receiver.find_last_of('/') + 1);
  std::string name = receiver.substr(receiver.find_last_of('/') + 1);

  pid_t child = fork();
  if (child == 0) {
    setenv("TALVORA_TEST_HANDOFF_OUTPUT", (directory / "received").c_str(), 1);
    // This makes the receiver check the lock as well, after it has written the hand-off.
    setenv("TALVORA_TEST_LOCKED_DIRECTORY", directory.path().c_str(), 1);
    // The copy takes the lock itself, because the receiver expects to find its own process number
    // as the holder, and a program started in place of another keeps that number. Status 91 means
    // the lock could not be had.
    if (LockDataDirectory(directory.path()).outcome != DirectoryLockOutcome::LOCKED) _exit(91);
    RecordingTerminal terminal;
    try {
      StartProgram(programPath, name, "pool", terminal);
    } catch (...) {
    }
    _exit(90);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0)
      << "9 lock not handed, 10 variable left set, 11 lock passed to children";
}

TEST(StartProgram, AMissingOrNonExecutableProgramIsFileNotFoundBeforeTheTerminalIsTouched) {
  TemporaryDirectory directory;
  directory.Write("TVC", "#!/bin/sh\n");  // present, but not executable
  std::filesystem::create_directory(directory / "TVD");
  // TVA is missing, TVC lacks the execute right and TVD is a directory. A directory usually has
  // execute rights, so testing those alone would not turn it down.
  for (const char* name : {"TVA", "TVC", "TVD"}) {
    RecordingTerminal terminal;
    std::optional<Failure> failure =
        FailureOf([&] { StartProgram(directory.path(), name, "data", terminal); });
    ASSERT_TRUE(failure) << name;
    EXPECT_EQ(failure->code(), FailureCode::FILE_NOT_FOUND) << name;
    // The file is checked first, so the screen does not flicker for a program that could never
    // start.
    EXPECT_EQ(terminal.suspensions, 0) << name;
    EXPECT_EQ(std::getenv(HAND_OFF_SETTING), nullptr) << name;
  }
}

TEST(StartProgram, AProgramThatCannotBeStartedGivesTheTerminalBackAndLeavesNothingOpen) {
  TemporaryDirectory directory;
  // The file is there and executable, so it passes the early checks; it is the system that refuses
  // it, being neither a binary nor a script with a "#!" line. By then the terminal is suspended
  // and the hand-off prepared, and both have to be undone.
  directory.Write("TVE", "not a program of this machine\n");
  chmod((directory / "TVE").c_str(), 0755);
  RecordingTerminal terminal;
  std::size_t descriptorsBefore = OpenDescriptorCount();
  std::optional<Failure> failure =
      FailureOf([&] { StartProgram(directory.path(), "TVE", "data", terminal); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::FILE_NOT_FOUND);
  EXPECT_EQ(terminal.suspensions, 1);
  EXPECT_EQ(terminal.resumptions, 1);
  EXPECT_EQ(std::getenv(HAND_OFF_SETTING), nullptr);
  // An in-memory file left open after each failed start would add up over a long session.
  EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
}

TEST(TakeHandOff, ReadsClosesAndForgetsTheInMemoryFile) {
  int descriptor = memfd_create("hand-off", 0);
  ASSERT_GE(descriptor, 0);
  const std::string bytes = HandOffBytes();
  // Writing leaves the file position at the end, so TakeHandOff has to read from the start and not
  // from where the descriptor stands.
  ASSERT_EQ(write(descriptor, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ScopedSetting setting(HAND_OFF_SETTING, std::to_string(descriptor).c_str());

  std::optional<std::string> handOff = TakeHandOff();
  ASSERT_TRUE(handOff);
  EXPECT_EQ(*handOff, bytes);
  // fcntl fails only if the number no longer belongs to an open descriptor.
  EXPECT_EQ(fcntl(descriptor, F_GETFD), -1) << "the descriptor is still open";
  EXPECT_EQ(std::getenv(HAND_OFF_SETTING), nullptr);
}

TEST(TakeHandOff, GivesNothingWithoutAnInMemoryFileAndLeavesOtherDescriptorsAlone) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string pipeNumber = std::to_string(ends[0]);
  // In turn: unset, empty, no number, negative, too large for an int, a number not expected to be
  // open, a pipe, and standard input. The last two can be open descriptors, so being open is not
  // proof of a hand-off.
  for (const char* value : {static_cast<const char*>(nullptr), "", "abc", "-1", "99999999999",
                            "999", pipeNumber.c_str(), "0"}) {
    ScopedSetting setting(HAND_OFF_SETTING, value);
    EXPECT_FALSE(TakeHandOff()) << (value ? value : "unset");
    // The variable is removed even when its value was no use, so programs started later do not
    // inherit it.
    EXPECT_EQ(std::getenv(HAND_OFF_SETTING), nullptr);
  }
  EXPECT_NE(fcntl(ends[0], F_GETFD), -1) << "a descriptor that was not a hand-off was closed";
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace talvora
