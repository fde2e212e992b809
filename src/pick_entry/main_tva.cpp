// TVA, the pick entry program of the suite.
#include "console/program_main.h"
#include "pick_entry/pick_entry_program.h"

int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram<ProgramContext>(
      argc, argv, ErrorHandlerVariant::SIBLING_MAIN,
      [](ProgramContext& context, const CommandLine&) { RunPickEntryProgram(context); });
}
