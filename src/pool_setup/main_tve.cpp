// TVE, the pool setup program of the suite: the pool's rules, and the schedule and teams.
#include "console/program_main.h"
#include "pool_setup/setup_program.h"

int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram<ProgramContext>(
      argc, argv, ErrorHandlerVariant::SIBLING_MAIN,
      [](ProgramContext& context, const CommandLine&) { RunSetupProgram(context); });
}
