// TVB's start and its hand-back to TVR.
#include "results_entry/results_entry_program.h"

#include "console/sibling_program.h"
#include "results_entry/results_entry_screen.h"

namespace talvora {

void RunResultsEntryProgram(ProgramContext& context) {
  RunSiblingProgram(context, "TVB", ResultsEntryScreen);
}

}  // namespace talvora
