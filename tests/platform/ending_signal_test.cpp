// Hang-up and termination noted for the next key wait, and a second one that ends the program.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/terminal_restoration.h"

namespace talvora {
namespace {

// Each case runs in a child of its own: the handlers are installed once per process.
template <typename Body>
int StatusOfChild(Body body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

bool Readable(int descriptor) {
  pollfd wait{descriptor, POLLIN, 0};
  return poll(&wait, 1, 0) == 1;
}

TEST(DeferHangUpAndTermination, TheSignalIsNotedAndWakesTheKeyWait) {
  for (int signalNumber : {SIGHUP, SIGTERM}) {
    const int status = StatusOfChild([signalNumber] {
      DeferHangUpAndTermination();
      if (NotedEndingSignal() != 0 || Readable(EndingSignalDescriptor())) return 1;
      raise(signalNumber);
      if (NotedEndingSignal() != signalNumber) return 2;
      if (!Readable(EndingSignalDescriptor())) return 3;
      return 0;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << signalNumber << " ended the program at once";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << signalNumber;
  }
}

TEST(DeferHangUpAndTermination, ASecondSignalEndsTheProgramAtOnce) {
  const int status = StatusOfChild([] {
    DeferHangUpAndTermination();
    raise(SIGTERM);
    raise(SIGTERM);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

TEST(EndWithSignal, EndsAsTheSignalWouldHaveEndedIt) {
  const int status = StatusOfChild([] {
    DeferHangUpAndTermination();
    EndWithSignal(SIGHUP);
    return 0;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

}  // namespace
}  // namespace talvora
