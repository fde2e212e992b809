// The printer setup screen: the printer type and port of the loaded pool.
#pragma once

#include "console/program_context.h"

namespace talvora {

// Edits `printerType` and `printerPort` of the loaded pool until both are valid, sets the report
// version flags for the type and derives the printer control strings.
void PrinterSetupScreen(ProgramContext& context);

}  // namespace talvora
