// TVC, the results program of the suite.
#include "console/program_main.h"
#include "results/results_program.h"
#include "results/tvc_context.h"

int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram(argc, argv, [](ProgramPieces& pieces, const CommandLine&) {
    TvcContext context(pieces.data, pieces.console, pieces.devices);
    RunResultsProgram(context);
  });
}
