// A message on row 25 in place of the key legends.
#include "pick_entry/bottom_line_notice.h"

#include "console/screen_helpers.h"

namespace talvora {

void BottomLineNotice::Show(std::string_view message) {
  Console& console = context_.console;
  // A second message replaces the first; the legends kept are still those under the first.
  if (shown_) {
    ClearBottomLine(console);
  } else {
    SaveBottomLine(console, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  }
  shown_ = true;
  SoundAlert(console);
  console.UseHighlightColours();
  PrintCentred(console, BOTTOM_LINE_ROW, " " + std::string(message) + " ");
  console.UseNormalColours();
}

void BottomLineNotice::Withdraw() {
  if (!shown_) return;
  RestoreBottomLine(context_.console, context_.bottomLine, BottomLineSlot::SLOT_SCREENS);
  shown_ = false;
}

}  // namespace talvora
