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

// The signals that end a session, ignored here while the child runs: they reach the child, which
// sees to them, and this process is still there when it ends.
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
  pid_t child = 0;
  if (const int error =
          posix_spawn(&child, program.c_str(), nullptr, nullptr, argumentPointers.data(), environ);
      error != 0) {
    throw Failure(FailureCodeFromErrno(error), DeviceNameOfDirectory(DirectoryOf(program)),
                  program + ": " + std::strerror(error));
  }
  const SessionSignalsLeftToTheChild leftToTheChild;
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
