// A program of the suite still to be built: its name on the screen, then back to TVR.
#include "siblings/placeholder_program.h"

#include "console/program_flow.h"
#include "console/program_main.h"
#include "console/screen_helpers.h"

namespace talvora {
namespace {

constexpr int NAME_ROW = 11;
constexpr int PROMPT_ROW = 14;

void DrawPlaceholderScreen(ProgramContext& context, const std::string& name) {
  Console& console = context.console;
  console.UseNormalColours();
  console.Clear();
  PrintEntryScreenHeader(console, context.Parameter(parameter::poolNumber),
                         context.Parameter(parameter::currentWeek), name);
  console.UseHighlightColours();
  PrintCentred(console, NAME_ROW, " " + name + " ");
  console.UseNormalColours();
  PrintCentred(console, PROMPT_ROW, "PRESS ANY KEY");
  DrawDoubleFrame(console, NAME_ROW - 2, 20, PROMPT_ROW + 2, 60);
}

}  // namespace

void RunPlaceholderProgram(ProgramContext& context, const std::string& name) {
  // Only TVR starts the programs of the suite: without its hand-off there is no pool to work on.
  if (!context.handOff().initialised) throw EndProgram{name + " is started from TVR.", 0};
  for (;;) {
    DrawPlaceholderScreen(context, name);
    WaitForKey(context.console);
    try {
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // TVR could not be started; the error handler has said so. The screen is shown again.
    }
  }
}

int RunPlaceholderProgramMain(int argc, char** argv, const std::string& name) {
  return RunSuiteProgram<ProgramContext>(argc, argv, ErrorHandlerVariant::SIBLING_MAIN,
                                         [&](ProgramContext& context, const CommandLine&) {
                                           RunPlaceholderProgram(context, name);
                                         });
}

}  // namespace talvora
