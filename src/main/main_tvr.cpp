// TVR, the main program of the suite.
#include "console/program_main.h"
#include "main/tvr_start_up.h"

int main(int argc, char** argv) {
  using namespace talvora;
  return RunSuiteProgram<TvrContext>(
      argc, argv, ErrorHandlerVariant::MAIN_PROGRAM,
      [](TvrContext& context, const CommandLine& commandLine) { RunTvr(context, commandLine); });
}
