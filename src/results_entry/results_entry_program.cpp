// TVB's start and its hand-back to TVR.
#include "results_entry/results_entry_program.h"

#include "console/program_flow.h"
#include "results_entry/results_entry_screen.h"

namespace talvora {

void RunResultsEntryProgram(ProgramContext& context) {
  // Only TVR starts the programs of the suite: without its hand-off there is no pool to work on.
  if (!context.handOff().initialised) throw EndProgram{"TVB is started from TVR.", 0};
  for (;;) {
    try {
      ResultsEntryScreen(context);
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // A write that was not retried, or TVR that could not be started: the screen again.
    }
  }
}

}  // namespace talvora
