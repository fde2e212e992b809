// The team list: the pool's teams by name, to pick one by its number.
#pragma once

#include <optional>

#include "console/program_context.h"

namespace talvora {

// Lists the teams that have a name in alphabetical order, a page at a time, and reads the number
// of the team picked; nothing when the operator leaves with Esc. The screen is the caller's to
// draw again.
std::optional<int> PickTeamFromList(ProgramContext& context);

}  // namespace talvora
