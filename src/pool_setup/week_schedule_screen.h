// The week screen: one week of the schedule, a row per game slot.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Asks for a week (Page Up and Page Down step through them) and edits its games: first and second
// team, day code and date. F10 checks the week and stores it; Esc leaves the week as it was.
// A week already processed is stored only after a question.
void WeekScheduleScreen(ProgramContext& context);

}  // namespace talvora
