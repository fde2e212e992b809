// Messages on row 25: a refusal shown until the operator moves on, one that stays until a key is
// pressed, and the demonstration warning made of one.
#pragma once

#include <string_view>

#include "console/console.h"
#include "console/program_context.h"
#include "console/screen_helpers.h"

namespace talvora {

inline constexpr std::string_view DEMONSTRATION_WARNING = "THIS OPTION IS NOT VALID IN DEMO MODE - PRESS ANY KEY";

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
void ShowBottomLineMessageUntilKey(Console& console, BottomLineSave& save, std::string_view message);

// The warning for a choice that is not valid in demonstration mode.
inline void ShowDemonstrationWarning(Console& console, BottomLineSave& save) {
  ShowBottomLineMessageUntilKey(console, save, DEMONSTRATION_WARNING);
}

}  // namespace talvora
