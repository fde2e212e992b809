// TVC from its start to its hand-back: the start-up steps, then the report menu.
#pragma once

namespace talvora {

class TvcContext;

// Ends at once, with nothing shown, when TVC was not started by TVR. Otherwise loads the week's
// results when they are not in memory yet and runs the report menu until Esc hands back to TVR,
// which does not return.
void RunResultsProgram(TvcContext& context);

}  // namespace talvora
