// The options of the individual player results: the players to print and the message with them.
#pragma once

namespace talvora {

class TvcContext;

// Asks for the first and last player and whether to enter the message, then the message itself;
// leaves the menu's rows 18 to 25 blank but for the option row, which shows the chosen option.
void IndividualOptionsScreen(TvcContext& context);

}  // namespace talvora
