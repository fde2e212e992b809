// TVB, the results entry and processing program of the suite.
#include "console/program_main.h"
#include "results_entry/results_entry_program.h"

int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram<ProgramContext>(
      argc, argv, ErrorHandlerVariant::SIBLING_SAVING,
      [](ProgramContext& context, const CommandLine&) { RunResultsEntryProgram(context); });
}
