// A program run to its end in a child process: how it ended, or why it could not start.
#include "platform/child_program.h"

#include <gtest/gtest.h>

#include <csignal>

#include "file_test_support.h"

namespace talvora {
namespace {

TEST(SystemChildProgramRunner, TellsAnExitStatusFromASignal) {
  SystemChildProgramRunner runner;
  struct Case {
    std::string script;
    int exitStatus;
    int signalNumber;
  };
  const Case cases[] = {
      {"exit 0", 0, 0},
      {"exit 3", 3, 0},
      {"kill -KILL $$", 0, SIGKILL},
      // A hang-up is left to the child: this process lives on, and the next child gets it.
      {"kill -HUP $PPID; exit 5", 5, 0},
      {"kill -HUP $$", 0, SIGHUP},
  };
  struct sigaction before {};
  sigaction(SIGHUP, nullptr, &before);
  for (const Case& test : cases) {
    const ChildProgramEnd end = runner.RunToItsEnd("/bin/sh", {"sh", "-c", test.script});
    EXPECT_EQ(end.exitStatus, test.exitStatus) << test.script;
    EXPECT_EQ(end.signalNumber, test.signalNumber) << test.script;
  }
  struct sigaction after {};
  sigaction(SIGHUP, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// Started under nohup, the suite's programs stay deaf to a hang-up as it is.
TEST(SystemChildProgramRunner, ASignalThisProcessIgnoresStaysIgnoredInTheChild) {
  SystemChildProgramRunner runner;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  sigaction(SIGHUP, &ignore, &before);
  const ChildProgramEnd end = runner.RunToItsEnd("/bin/sh", {"sh", "-c", "kill -HUP $$; exit 4"});
  struct sigaction after {};
  sigaction(SIGHUP, &before, &after);
  EXPECT_EQ(end.exitStatus, 4);
  EXPECT_EQ(end.signalNumber, 0);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

TEST(SystemChildProgramRunner, AProgramThatCannotStartIsAFailureThatNamesIt) {
  TemporaryDirectory directory;
  directory.Write("TVR", "not a program");
  SystemChildProgramRunner runner;
  struct Case {
    std::string program;
    std::string message;
  };
  const Case cases[] = {
      {directory / "missing", directory / "missing" + ": No such file or directory"},
      {directory / "TVR", directory / "TVR" + ": Permission denied"},
  };
  for (const Case& test : cases) {
    const std::optional<Failure> failure =
        FailureOf([&] { runner.RunToItsEnd(test.program, {"TVR"}); });
    ASSERT_TRUE(failure) << test.program;
    EXPECT_EQ(failure->detail(), test.message);
  }
}

}  // namespace
}  // namespace talvora
