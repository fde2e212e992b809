// The warning for a choice that is not valid in demonstration mode.
#pragma once

#include "main/tvr_context.h"

namespace talvora {

// Sounds the tone and shows the warning on row 25 until a key is pressed; row 25 is then as it was.
void DemonstrationWarning(TvrContext& context);

}  // namespace talvora
