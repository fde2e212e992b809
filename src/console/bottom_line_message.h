// A message on row 25 that stays until a key is pressed, and the demonstration warning made of one.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/screen_helpers.h"

namespace talvora {

inline constexpr std::string_view DEMONSTRATION_WARNING = "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY";

// Sounds the tone and shows the message centred on row 25 in the highlight colours until a key is
// pressed; row 25 is then as it was.
void ShowBottomLineMessageUntilKey(Console& console, BottomLineSave& save, std::string_view message);

// The warning for a choice that is not valid in demonstration mode.
inline void ShowDemonstrationWarning(Console& console, BottomLineSave& save) {
  ShowBottomLineMessageUntilKey(console, save, DEMONSTRATION_WARNING);
}

}  // namespace talvora
