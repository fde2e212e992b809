// talvora without a subcommand: TVR in the current directory, with this process waiting for the
// suite.
#include "launcher/suite_start.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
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

// What the suite's end leaves to say: each program of the suite replaces the one before it in the
// child process, so the child ends only when the suite does. A program ended by a signal that it
// cannot catch has left the terminal as it was in the suite.
int StatusOfSuiteEnd(const ChildProgramEnd& end, const std::optional<termios>& shellModes,
                     std::ostream& errors) {
  if (end.signalNumber == 0) return end.exitStatus;
  const int signalNumber = end.signalNumber;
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
  output.flush();
  errors.flush();
  SystemChildProgramRunner runner;
  return RunSuite(*programs + "TVR", arguments, runner, errors);
}

int RunSuite(const std::string& program, const std::vector<std::string>& arguments,
             ChildProgramRunner& runner, std::ostream& errors) {
  // TVR is named by its own name, as the programs of the suite name each other.
  std::vector<std::string> commandLine{"TVR"};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  const std::optional<termios> shellModes = TerminalModes();
  ChildProgramEnd end;
  try {
    end = runner.RunToItsEnd(program, commandLine);
  } catch (const Failure& failure) {
    errors << "talvora cannot start " << failure.detail() << '\n';
    return 1;
  }
  return StatusOfSuiteEnd(end, shellModes, errors);
}

}  // namespace talvora
