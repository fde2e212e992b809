// The start-up of TVE: the pool setup or the schedule and teams, then back to TVR.
#include "pool_setup/setup_program.h"

#include "console/program_flow.h"
#include "pool_setup/pool_setup_screen.h"
#include "pool_setup/schedule_counts_screen.h"

namespace talvora {

void RunSetupProgram(ProgramContext& context) {
  context.console.HideCursor();
  // Only TVR hands over a pool to work on; started any other way there is nothing to set up.
  if (!context.handOff().initialised) return;
  const auto mode = static_cast<SetupProgramMode>(context.handOff().setupProgramMode);
  for (;;) {
    if (mode == SetupProgramMode::SCHEDULE_AND_TEAMS) {
      ScheduleCountsScreen(context);
    } else {
      PoolSetupScreen(context);
    }
    try {
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // TVR could not be started; the error handler has said so.
    }
  }
}

}  // namespace talvora
