// TVD, the player program of the suite.
#include "console/program_main.h"
#include "players/player_operations.h"
#include "players/player_program.h"
#include "players/tvd_context.h"

// Hands the program to RunSuiteProgram, whose callback ignores the command line and runs the
// player program with TvdOperations; the result is the exit code.
int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram<TvdContext>(
      argc, argv, ErrorHandlerVariant::SIBLING_MAIN,
      [](TvdContext& context, const CommandLine&) { RunPlayerProgram(context, TvdOperations()); });
}
