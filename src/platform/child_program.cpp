// A child process started with posix_spawn, which reports a program that cannot be started to
// this process rather than leaving the child to say so.
#include "platform/child_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/failure.h"
#include "platform/paths.h"

extern char** environ;

namespace talvora {
namespace {

// The signals that end a session, ignored here from before the child starts until it ends: they
// reach the child, which sees to them, and this process is still there when it ends, even for a
// signal that comes in the instant after the start. The child has them as this process had them
// before: a signal this process ignored stays ignored, any other is the default again.
class SessionSignalsLeftToTheChild {
 public:
  SessionSignalsLeftToTheChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
      sigaction(SIGNALS[index], &ignore, &kept_[index]);
  }
  ~SessionSignalsLeftToTheChild() {
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
      sigaction(SIGNALS[index], &kept_[index], nullptr);
  }
  SessionSignalsLeftToTheChild(const SessionSignalsLeftToTheChild&) = delete;
  SessionSignalsLeftToTheChild& operator=(const SessionSignalsLeftToTheChild&) = delete;

  // The signals that the child starts with at their default.
  sigset_t DefaultInTheChild() const {
    sigset_t signals;
    sigemptyset(&signals);
    for (std::size_t index = 0; index < SIGNALS.size(); ++index)
      if (kept_[index].sa_handler != SIG_IGN) sigaddset(&signals, SIGNALS[index]);
    return signals;
  }

 private:
  static constexpr std::array<int, 4> SIGNALS{SIGHUP, SIGINT, SIGQUIT, SIGTERM};
  std::array<struct sigaction, 4> kept_{};
};

}  // namespace

ChildProgramEnd SystemChildProgramRunner::RunToItsEnd(const std::string& program,
                                                      const std::vector<std::string>& arguments) {
  std::vector<char*> argumentPointers;
  for (const std::string& argument : arguments)
    argumentPointers.push_back(const_cast<char*>(argument.c_str()));
  argumentPointers.push_back(nullptr);
  const SessionSignalsLeftToTheChild leftToTheChild;
  const sigset_t defaultInTheChild = leftToTheChild.DefaultInTheChild();
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &defaultInTheChild);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child = 0;
  const int error =
      posix_spawn(&child, program.c_str(), nullptr, &attributes, argumentPointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    throw Failure(FailureCodeFromErrno(error), DeviceNameOfDirectory(DirectoryOf(program)),
                  program + ": " + std::strerror(error));
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // Our own child can always be waited for; should the wait fail all the same, the program
    // counts as failed.
    if (errno != EINTR) return ChildProgramEnd{1, 0};
  }
  if (WIFSIGNALED(status)) return ChildProgramEnd{0, WTERMSIG(status)};
  return ChildProgramEnd{WEXITSTATUS(status), 0};
}

}  // namespace talvora
