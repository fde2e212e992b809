// Clearing chosen parts of the pool for a new season, or resetting it to the default data base.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// Setup menu 3. Six yes/no choices on one screen; F10 carries them out in memory (and deletes the
// prior-week and results files where a choice says so), Esc leaves without doing anything.
// Returns to the setup menu.
void ClearAndResetPool(TvrContext& context);

}  // namespace talvora
