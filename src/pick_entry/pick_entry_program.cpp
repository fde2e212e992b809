// TVA from its start to its hand-back: the player picks, then TVR again.
#include "pick_entry/pick_entry_program.h"

#include "console/sibling_program.h"
#include "pick_entry/enter_player_picks.h"

namespace talvora {

void RunPickEntryProgram(ProgramContext& context) {
  RunSiblingProgram(context, "TVA", EnterPlayerPicks);
}

}  // namespace talvora
