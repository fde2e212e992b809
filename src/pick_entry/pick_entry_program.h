// TVA from its start to its hand-back.
#pragma once

namespace talvora {

class ProgramContext;

// Ends at once unless TVR started it; otherwise enters picks until Esc hands the pool back to
// TVR, which does not return.
void RunPickEntryProgram(ProgramContext& context);

}  // namespace talvora
