// Starting the installed suite: TVR in the current directory, from the programs' own directory,
// with the talvora command waiting for it.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/child_program.h"

namespace talvora {

// The directory of the installed programs for a talvora command in `commandDirectory`: the
// "lib/talvora/" beside its "bin/", or, in a build tree, the directory of the command itself.
// Nothing when TVR is in neither.
std::optional<std::string> ProgramDirectoryOf(const std::string& commandDirectory);

// Starts TVR with the arguments (DEMO1, DEMO2) in a child process and waits until the suite ends,
// returning its exit status (128 + the signal for a suite ended by a signal). When a signal that
// no program can catch (SIGKILL, as the out-of-memory killer sends) ends the suite, the terminal
// is put back as it was found and `errors` says so. Returns 1 after saying why on `errors` when
// TVR cannot be started.
int StartSuiteCommand(const std::vector<std::string>& arguments, std::ostream& output,
                      std::ostream& errors);

// The same for the TVR at `program`, run through `runner`.
int RunSuite(const std::string& program, const std::vector<std::string>& arguments,
             ChildProgramRunner& runner, std::ostream& errors);

}  // namespace talvora
