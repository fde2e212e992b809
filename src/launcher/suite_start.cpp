// talvora without a subcommand: TVR takes this process's place in the current directory.
#include "launcher/suite_start.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/failure.h"
#include "platform/paths.h"

namespace talvora {
namespace {

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

}  // namespace

std::optional<std::string> ProgramDirectoryOf(const std::string& commandDirectory) {
  for (const std::string& candidate : {commandDirectory + "../lib/talvora/", commandDirectory}) {
    if (IsExecutable(candidate + "TVR")) return candidate;
  }
  return std::nullopt;
}

int StartSuiteCommand(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
  std::string commandDirectory;
  try {
    commandDirectory = ProgramPath();
  } catch (const Failure& failure) {
    errors << "talvora cannot find its own directory: " << failure.what() << '\n';
    return 1;
  }
  const std::optional<std::string> programs = ProgramDirectoryOf(commandDirectory);
  if (!programs) {
    errors << "talvora cannot find TVR in " << commandDirectory << "../lib/talvora/: is the suite installed?\n";
    return 1;
  }
  const std::string program = *programs + "TVR";
  // TVR is named by its own name, as the programs of the suite name each other.
  std::vector<char*> argumentPointers{const_cast<char*>("TVR")};
  for (const std::string& argument : arguments) argumentPointers.push_back(const_cast<char*>(argument.c_str()));
  argumentPointers.push_back(nullptr);
  output.flush();
  execv(program.c_str(), argumentPointers.data());
  errors << "talvora cannot start " << program << ": " << std::strerror(errno) << '\n';
  return 1;
}

}  // namespace talvora
