// The main menu: the programs of the suite, the pool's own steps, and the exit to DOS.
#pragma once

#include <span>

#include "console/program_flow.h"
#include "main/menu_entry.h"
#include "main/tvr_context.h"

namespace talvora {

// The entries 1 to 8, by the number typed.
std::span<const MenuEntry> MainMenuEntries();

// Draws the main menu and reads choices until one leads to a menu: the setup menu, or this one
// drawn again. "X" leaves the program.
MenuChoice MainMenu(TvrContext& context);

// Entry "X": saves the pool under `currentPoolFile` unless in demonstration mode, puts the
// colours found at the first start back, clears the screen and ends the program.
[[noreturn]] void SaveAndExitToDos(TvrContext& context);

}  // namespace talvora
