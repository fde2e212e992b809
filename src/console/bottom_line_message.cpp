// Row 25 messages: refusals, and a message that waits for a key.
#include "console/bottom_line_message.h"

namespace talvora {

// The row is saved only while no refusal is showing, and shown_ then stays set until Dismiss, so
// several refusals in a row need just one Dismiss.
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
  // Without a refusal showing, the slot holds nothing of this object's, and restoring it could
  // overwrite row 25 with old content.
  if (!shown_) return;
  RestoreBottomLine(context_.console, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  shown_ = false;
}

YesNoAnswer AskQuestion(ProgramContext& context, std::string_view question, YesNoAnswer proposed) {
  // The answer cell is the character before " (Y/N)": in " DROP THE CHANGES? N (Y/N) " that text
  // starts at index 20, so the offset is 19, the "N". Without it, the last character serves.
  const std::size_t letter = question.rfind(" (Y/N)");
  const int offset = letter == std::string_view::npos || letter == 0
                         ? static_cast<int>(question.size()) - 1
                         : static_cast<int>(letter) - 1;
  return AskBottomLineQuestion(context.console, context.editor, context.bottomLine, question,
                               CentredColumn(static_cast<int>(question.size())) + offset, proposed);
}

bool EscapeMayLeave(ProgramContext& context, PendingChanges changes, std::string_view question) {
  if (changes == PendingChanges::NONE) return true;
  return AskQuestion(context, question, YesNoAnswer::NO) == YesNoAnswer::YES;
}

void ShowBottomLineMessageUntilKey(Console& console, BottomLineSave& save,
                                   std::string_view message) {
  SoundAlert(console);
  // Saving has to come before ClearRow, or the restore after the key would bring back a blanked
  // row.
  SaveBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
  console.UseHighlightColours();
  console.ClearRow(BOTTOM_LINE_ROW);
  PrintCentred(console, BOTTOM_LINE_ROW, message);
  console.UseNormalColours();
  WaitForKey(console);
  RestoreBottomLine(console, save, BottomLineSlot::SLOT_SCREENS);
}

}  // namespace talvora
