// The start-up of TVE: the pool setup or the schedule and teams, then back to TVR.
#include "pool_setup/setup_program.h"

#include "console/sibling_program.h"
#include "pool_setup/pool_setup_screen.h"
#include "pool_setup/schedule_counts_screen.h"

namespace talvora {

void RunSetupProgram(ProgramContext& context) {
  const auto mode = static_cast<SetupProgramMode>(context.handOff().setupProgramMode);
  RunSiblingProgram(
      context, "TVE",
      mode == SetupProgramMode::SCHEDULE_AND_TEAMS ? ScheduleCountsScreen : PoolSetupScreen);
}

}  // namespace talvora
