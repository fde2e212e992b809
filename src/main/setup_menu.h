// The setup menu: pool setup, schedule and teams, clearing, schedule loading and the documents.
#pragma once

#include <span>

#include "console/program_flow.h"
#include "main/menu_entry.h"
#include "main/tvr_context.h"

namespace talvora {

// The entries 1 to 8, by the number typed.
std::span<const MenuEntry> SetupMenuEntries();

// Draws the setup menu and reads choices until one leads to a menu: Esc to the main menu, the
// other choices to this one drawn again.
MenuChoice SetupMenu(TvrContext& context);

}  // namespace talvora
