// Starting the installed suite: TVR in the current directory, from the programs' own directory.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace talvora {

// The directory of the installed programs for a talvora command in `commandDirectory`: the
// "lib/talvora/" beside its "bin/", or, in a build tree, the directory of the command itself.
// Nothing when TVR is in neither.
std::optional<std::string> ProgramDirectoryOf(const std::string& commandDirectory);

// Replaces this process by TVR with the arguments (DEMO1, DEMO2); returns 1 after saying why on
// `errors` when TVR cannot be started.
int StartSuiteCommand(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace talvora
