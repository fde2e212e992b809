// The pool setup screen: the pool's title, fees, percentages, options, colours and report files.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Edits the pool's settings on one screen of labelled fields. F10 checks them all and stores
// them; Esc leaves the pool as it was. F7 runs the printer setup screen, whose choice is kept
// at once, as on a load.
void PoolSetupScreen(ProgramContext& context);

}  // namespace talvora
