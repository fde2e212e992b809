// The screen shown when the pool has no results file: nothing to print, Esc goes back to TVR.
#pragma once

namespace talvora {

class TvcContext;

// Keeps the menu heading, tells the operator there is nothing to print and hands back to TVR on
// Esc; does not return.
[[noreturn]] void MissingResultsScreen(TvcContext& context);

}  // namespace talvora
