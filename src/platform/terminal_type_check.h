// What the terminal's description says it can do, read before the terminal is taken over.
#pragma once

namespace talvora {

enum class CursorPlacement { PLACES_CURSOR, CANNOT_PLACE_CURSOR, UNKNOWN_TERMINAL_TYPE };

// Whether the terminal type in TERM can move the cursor to a row and column (TERM=dumb cannot).
// Nothing is sent to the terminal.
CursorPlacement CursorPlacementOfTerminalType();

}  // namespace talvora
