// TVB, the results entry and processing program: its start from TVR and its way back.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Ends at once unless started from TVR. Shows the results entry screen; when the operator leaves
// it or the week has been processed, starts TVR again, which shows the menu it came from. Should
// TVR not start (the error handler has said why), the screen is shown again.
void RunResultsEntryProgram(ProgramContext& context);

}  // namespace talvora
