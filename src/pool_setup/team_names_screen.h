// The team names screen: up to 400 names, a page at a time.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Edits the team names page by page. A name the schedule uses cannot be blanked. F10 stores the
// names, with `teamCount` the highest name in use; Esc leaves them as they were.
void TeamNamesScreen(ProgramContext& context);

}  // namespace talvora
