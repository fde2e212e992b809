// Row 25 messages: refusals, and a message that waits for a key.
#include "console/bottom_line_message.h"

namespace talvora {

void BottomLineRefusal::Refuse(std::string_view message) {
  Console& console = context_.console;
  // A second refusal replaces the first; the kept row stays the screen's own.
  if (!shown_) SaveBottomLine(console, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  ClearBottomLine(console);
  SoundAlert(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, message);
  console.UseNormalColours();
  shown_ = true;
}

void BottomLineRefusal::Dismiss() {
  if (!shown_) return;
  RestoreBottomLine(context_.console, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  shown_ = false;
}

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
