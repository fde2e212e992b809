// The pick entry screen: one player's picks, points, guess and options for the week.
#pragma once

#include "picks/week_entry.h"

namespace talvora {

class ProgramContext;

// How the operator left the screen.
enum class PickEntryOutcome { STORED, CLEARED, LEFT_UNCHANGED };

// Shows the player's entries of the week and edits them field by field. F10 checks the whole
// entry and stores it, F8 takes the player out of the week after the question, Esc leaves
// without storing. The screen is the caller's to draw again afterwards.
PickEntryOutcome PickEntryScreen(ProgramContext& context, const EntryWeek& week, int player);

}  // namespace talvora
