// The screen of a program that enters the week's picks or results when the pool's week has
// nothing to enter: the season is over, or the week has no games yet.
#pragma once

#include <string_view>

namespace talvora {

class ProgramContext;

// The program's header with its title, the reason framed and highlighted in the middle of the
// screen and "ESC=EXIT" on row 25; the alert sounds when it is shown and at every key but Esc,
// which ends it.
void ShowNothingToEnter(ProgramContext& context, std::string_view title, std::string_view reason);

}  // namespace talvora
