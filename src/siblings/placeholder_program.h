// The programs of the suite that are still to be built: they take the hand-off and give it back.
#pragma once

#include <string>

#include "console/program_context.h"

namespace talvora {

// Ends at once unless started from TVR (`initialised` true); otherwise shows the program's name
// and "PRESS ANY KEY", then starts TVR again with the shared data exactly as they came.
void RunPlaceholderProgram(ProgramContext& context, const std::string& name);

// main() of such a program.
int RunPlaceholderProgramMain(int argc, char** argv, const std::string& name);

}  // namespace talvora
