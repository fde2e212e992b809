// talvora, the command the user starts: TVR in the current directory, or one of its subcommands.
#include <iostream>
#include <string>
#include <vector>

#include "launcher/launcher_commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> commandLine(argv + (argc > 0 ? 1 : 0), argv + argc);
  return talvora::RunLauncher(commandLine, std::cout, std::cerr);
}
