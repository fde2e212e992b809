// The screens shown when the pool has no results file of its own: nothing to print, Esc goes
// back to TVR.
#pragma once

namespace talvora {

class TvcContext;

// Keeps the menu heading, tells the operator there is nothing to print and hands back to TVR on
// Esc; does not return.
[[noreturn]] void MissingResultsScreen(TvcContext& context);

// The same for a results file of another week than the pool's: the two weeks named on row 22,
// and that nothing is printed from them.
[[noreturn]] void ResultsOfAnotherWeekScreen(TvcContext& context);

}  // namespace talvora
