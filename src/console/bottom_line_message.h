// Messages on row 25: a refusal shown until the operator moves on, one that stays until a key is
// pressed, and the demonstration warning made of one.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/program_context.h"
#include "console/screen_helpers.h"

namespace talvora {

inline constexpr std::string_view DEMONSTRATION_WARNING =
    "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY";
// Asked when Esc would leave a screen whose changes are not stored yet.
inline constexpr std::string_view DROP_CHANGES_QUESTION = " DROP THE CHANGES? N (Y/N) ";

// A refusal: the alert tone, and the message centred on row 25 in the highlight colours in place
// of the key legends, which are kept aside. They come back at the next Dismiss, that is when the
// operator has answered the refusal by leaving the field again.
class BottomLineRefusal {
 public:
  explicit BottomLineRefusal(ProgramContext& context) : context_(context) {}
  void Refuse(std::string_view message);
  void Dismiss();

 private:
  ProgramContext& context_;
  bool shown_ = false;
};

// Sounds the tone and shows the message centred on row 25 in the highlight colours until a key is
// pressed; row 25 is then as it was.
void ShowBottomLineMessageUntilKey(Console& console, BottomLineSave& save,
                                   std::string_view message);

// A Y/N question on row 25 whose proposed answer stands in it just before " (Y/N)" (as in
// " DROP THE CHANGES? N (Y/N) "), centred: the answer is read there, and Enter keeps the proposed
// one, after which row 25 is as it was. Destructive questions propose NO.
YesNoAnswer AskQuestion(ProgramContext& context, std::string_view question, YesNoAnswer proposed);

// Whether Esc may leave a screen: at once when nothing is changed, else when the operator drops
// the changes with "Y" to DROP_CHANGES_QUESTION (or the screen's own wording of it), "N" proposed.
enum class PendingChanges { NONE, SOME };
bool EscapeMayLeave(ProgramContext& context, PendingChanges changes,
                    std::string_view question = DROP_CHANGES_QUESTION);

// The warning for a choice that is not valid in demonstration mode.
inline void ShowDemonstrationWarning(Console& console, BottomLineSave& save) {
  ShowBottomLineMessageUntilKey(console, save, DEMONSTRATION_WARNING);
}

}  // namespace talvora
