// The "MAINTAIN PLAYER RECORDS & LISTS" menu: its screen, its key line and its loop of choices.
#pragma once

#include "players/player_operations.h"

namespace talvora {

class TvdContext;

// Clears the screen and draws the whole menu, key line included.
void DrawRecordsAndListsMenu(TvdContext& context);

// Draws the menu and reads choices until Esc hands back to TVR, which does not return.
[[noreturn]] void RunRecordsAndListsMenu(TvdContext& context, const PlayerOperations& operations);

}  // namespace talvora
