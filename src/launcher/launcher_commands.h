// The subcommands of the talvora command, one table that names them all and builds its help.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvora {

// A subcommand gets the arguments that follow its name and returns the command's exit status.
using LauncherCommandFunction = int (*)(const std::vector<std::string>& arguments,
                                        std::ostream& output, std::ostream& errors);

struct LauncherCommand {
  // The word typed after "talvora"; empty for what "talvora" alone (or with DEMO1 or DEMO2) does.
  std::string_view name;
  std::string_view arguments;
  std::string_view summary;
  LauncherCommandFunction run;
};

// Every subcommand, the default first.
std::span<const LauncherCommand> LauncherCommands();

// "talvora --help": the usage lines of the table, then where the programs and files are.
std::string LauncherHelp();

// Runs the command line of talvora (without the command's own name) and returns its exit status.
int RunLauncher(const std::vector<std::string>& commandLine, std::ostream& output,
                std::ostream& errors);

}  // namespace talvora
