// talvora without a subcommand: TVR in the current directory, with this process waiting for the
// suite.
#include "launcher/suite_start.h"

#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "platform/ncurses_terminal.h"
#include "platform/paths.h"

namespace talvora {
namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The line modes of the terminal the suite runs on, as the shell has them now.
std::optional<termios> TerminalModes() {
  termios modes{};
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &modes) != 0) return std::nullopt;
  return modes;
}

// The signals that the programs of the suite catch, and after which they have put the terminal
// back themselves (and, after a hang-up or termination, saved the pool as "X" does).
bool EndsThroughTheProgram(int signalNumber) {
  return signalNumber == SIGHUP || signalNumber == SIGTERM || signalNumber == SIGINT ||
         signalNumber == SIGQUIT || signalNumber == SIGABRT;
}

// Waits while the programs of the suite take turns in the child process: each replaces the one
// before it, so the child ends only when the suite does. The signals that end a session reach
// the programs, which see to them; this process lets them pass, so that it is there to put the
// terminal back when a program is ended by a signal it cannot catch.
int WaitForSuite(pid_t suite, const std::optional<termios>& shellModes, std::ostream& errors) {
  for (int signalNumber : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) signal(signalNumber, SIG_IGN);
  int status = 0;
  while (waitpid(suite, &status, 0) < 0) {
    if (errno != EINTR) return 1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  const int signalNumber = WTERMSIG(status);
  if (!EndsThroughTheProgram(signalNumber)) {
    if (shellModes) PutTerminalBackAfterLostProgram(*shellModes);
    const char* name = strsignal(signalNumber);
    errors << "talvora: the suite was ended by signal " << signalNumber << " ("
           << (name ? name : "unknown")
           << "); the terminal is put back, and the pool is as it was last stored.\n";
  }
  return 128 + signalNumber;
}

}  // namespace

std::optional<std::string> ProgramDirectoryOf(const std::string& commandDirectory) {
  for (const std::string& candidate : {commandDirectory + "../lib/talvora/", commandDirectory}) {
    if (IsExecutable(candidate + "TVR")) return candidate;
  }
  return std::nullopt;
}

int StartSuiteCommand(const std::vector<std::string>& arguments, std::ostream& output,
                      std::ostream& errors) {
  std::string commandDirectory;
  try {
    commandDirectory = ProgramPath();
  } catch (const Failure& failure) {
    errors << "talvora cannot find its own directory: " << failure.what() << '\n';
    return 1;
  }
  const std::optional<std::string> programs = ProgramDirectoryOf(commandDirectory);
  if (!programs) {
    errors << "talvora cannot find TVR in " << commandDirectory
           << "../lib/talvora/: is the suite installed?\n";
    return 1;
  }
  const std::string program = *programs + "TVR";
  // TVR is named by its own name, as the programs of the suite name each other.
  std::vector<char*> argumentPointers{const_cast<char*>("TVR")};
  for (const std::string& argument : arguments)
    argumentPointers.push_back(const_cast<char*>(argument.c_str()));
  argumentPointers.push_back(nullptr);
  output.flush();
  errors.flush();

  const std::optional<termios> shellModes = TerminalModes();
  const pid_t suite = fork();
  if (suite < 0) {
    errors << "talvora cannot start " << program << ": " << std::strerror(errno) << '\n';
    return 1;
  }
  if (suite == 0) {
    execv(program.c_str(), argumentPointers.data());
    const std::string message =
        "talvora cannot start " + program + ": " + std::strerror(errno) + "\n";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, message.data(), message.size());
    _exit(1);
  }
  return WaitForSuite(suite, shellModes, errors);
}

}  // namespace talvora
