// A row 25 message that waits for a key.
#include "console/bottom_line_message.h"

namespace talvora {

void ShowBottomLineMessageUntilKey(Console& console, BottomLineSave& save, std::string_view message) {
  SoundAlert(console);
  SaveBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  console.UseHighlightColours();
  console.ClearRow(BOTTOM_LINE_ROW);
  PrintCentred(console, BOTTOM_LINE_ROW, message);
  console.UseNormalColours();
  WaitForKey(console);
  RestoreBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
}

}  // namespace talvora
