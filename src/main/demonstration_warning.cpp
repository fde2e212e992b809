// The demonstration warning on row 25.
#include "main/demonstration_warning.h"

#include "console/screen_helpers.h"

namespace talvora {

void DemonstrationWarning(TvrContext& context) {
  Console& console = context.console;
  SoundAlert(console);
  SaveBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
  console.UseHighlightColours();
  console.ClearRow(BOTTOM_LINE_ROW);
  PrintCentred(console, BOTTOM_LINE_ROW, "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY");
  console.UseNormalColours();
  WaitForKey(console);
  RestoreBottomLine(console, context.bottomLine, BottomLineSlot::SLOT_SCREENS);
}

}  // namespace talvora
