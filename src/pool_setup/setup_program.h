// TVE from its start to its hand-back: the screen TVR asked for, then TVR again.
#pragma once

#include <cstdint>

#include "console/program_context.h"

namespace talvora {

// The screen TVR asks for when it starts TVE (`setupProgramMode`).
enum class SetupProgramMode : std::int16_t { SCHEDULE_AND_TEAMS = 1, POOL_SETUP = 2 };

// Ends at once, with nothing shown, when TVE was not started by TVR (see RunSiblingProgram).
// Otherwise runs the screen of the mode TVR chose and hands everything back to TVR, which does not
// return. Should TVR be missing, the handler says so and the screen is shown again.
void RunSetupProgram(ProgramContext& context);

}  // namespace talvora
