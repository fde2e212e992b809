// TVD from its start to its hand-back, and what its two menus share: the option field and the
// player program's own print options.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "console/field_editor.h"
#include "console/print_options.h"
#include "players/player_operations.h"

namespace talvora {

class TvdContext;

// The menu TVR asks for when it starts TVD (`playerProgramMode`).
enum class PlayerProgramMode : std::int16_t { RECORDS_AND_LISTS = 1, PICK_SHEETS = 2 };

// Ends at once, with nothing shown, when TVD was not started by TVR. Otherwise works out the
// page length and runs the menu of the mode TVR chose until Esc hands back to TVR, which does
// not return.
void RunPlayerProgram(TvdContext& context, const PlayerOperations& operations);

// The player list's and the labels' pair of print options, kept apart from the results
// program's pair.
PrintOptionChoices PlayerPrintOptions(TvdContext& context);
// The page length that pair gives for the pool's printer.
int PlayerLinesPerPage(TvdContext& context);

// What ended a menu's option field, and the whole number typed (0 for an empty field).
struct MenuOption {
  ExitKey exitKey = ExitKey::KEY_NONE;
  int number = 0;
};

// Reads a menu's option: one digit at the row's column 22, chosen as soon as it is typed, or one
// of the given keys. Enter is not among them, so an empty field cannot be chosen.
MenuOption ReadMenuOption(TvdContext& context, int row, std::initializer_list<ExitKey> keys);

}  // namespace talvora
