// Putting the pool back to the prior-week copy that was kept before the last week was processed.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// Main menu 6. Shows the week the prior-week copy holds and, when the operator answers "Y",
// deletes the results file and loads the copy in place of the pool. Without a prior-week file it
// reports that there is no prior week to restore. Returns to the main menu.
void RestorePriorWeek(TvrContext& context);

}  // namespace talvora
