// TVA from its start to its hand-back: the check that TVR started it, and the return to TVR.
#include "pick_entry/pick_entry_program.h"

#include "console/program_context.h"
#include "console/program_flow.h"
#include "pick_entry/enter_player_picks.h"

namespace talvora {

void RunPickEntryProgram(ProgramContext& context) {
  // Only TVR hands over a pool to enter picks into; started any other way there is none.
  if (!context.handOff().initialised) throw EndProgram{"TVA is started from TVR.", 0};
  context.console.HideCursor();
  context.console.UseNormalColours();
  for (;;) {
    EnterPlayerPicks(context);
    try {
      context.StartSuiteProgram("TVR");
    } catch (const ReturnToMenu&) {
      // TVR could not be started; the error handler has said so, and the picks go on.
    }
  }
}

}  // namespace talvora
