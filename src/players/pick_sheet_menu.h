// The "PRINT PLAYER PICK SHEETS" menu: its screen, the mark of the last layout and its loop.
#pragma once

#include <cstdint>

#include "players/player_operations.h"

namespace talvora {

class TvdContext;

// The column of rows 4 to 10 that marks the layout chosen last.
inline constexpr int CHECK_MARK_COLUMN = 20;
// Character 251 of code page 437.
inline constexpr std::uint8_t CHECK_MARK = 251;

// Clears the screen and draws the whole menu, the check mark included.
void DrawPickSheetMenu(TvdContext& context);
// Blanks the mark column of the four layouts and marks the one in `pickSheetLayout`, if any.
void DrawPickSheetCheckMark(TvdContext& context);

// Draws the menu and reads choices until Esc hands back to TVR, which does not return.
[[noreturn]] void RunPickSheetMenu(TvdContext& context, const PlayerOperations& operations);

}  // namespace talvora
