// The one program loop of TVA, TVB and TVE.
#include "console/sibling_program.h"

#include <string>

#include "console/program_context.h"
#include "console/program_flow.h"

namespace talvora {

void RunSiblingProgram(ProgramContext& context, std::string_view programName,
                       const std::function<void(ProgramContext&)>& screen) {
  if (!context.handOff().initialised)
    throw EndProgram{std::string(programName) + " is started from TVR.", 0};
  context.console.HideCursor();
  context.console.UseNormalColours();
  for (;;) {
    try {
      screen(context);
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // The error handler has said why; the screen again.
    }
  }
}

}  // namespace talvora
