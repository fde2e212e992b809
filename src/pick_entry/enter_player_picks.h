// Enter player picks: the player number screen from which each player's sheet is opened.
#pragma once

namespace talvora {

class ProgramContext;

// Asks for player numbers and opens each active player's entries until Esc. When the week has
// no games to pick, says so instead and waits for Esc.
void EnterPlayerPicks(ProgramContext& context);

}  // namespace talvora
