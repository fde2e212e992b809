// Printing pick sheets and game result sheets: the range screen, the test lines and the sheets.
#pragma once

#include <functional>
#include <string>

#include "players/player_operations.h"
#include "players/tvd_context.h"

namespace talvora {

// What F9 in a player field opens over the screen: the player name lookup.
using PlayerNameLookupOperation = std::function<void(TvdContext&)>;

// Options 1 to 5 of the pick-sheet menu: asks the range of players and weeks, and prints the
// sheets of each player and week in the chosen layout (or one game result sheet a week) to the
// printer or to the report file PickSheetFileName(choice). Several printings can be made before
// Esc returns to the menu, which draws itself anew.
void PrintPickSheets(TvdContext& context, PickSheetChoice choice);

// The same, with the lookup that F9 opens given (an empty one draws the screen again only).
void RunPickSheets(TvdContext& context, PickSheetChoice choice,
                   const PlayerNameLookupOperation& lookup);

// "PKSHT" + the option's digit + ".RPT".
std::string PickSheetFileName(PickSheetChoice choice);

}  // namespace talvora
