// What the screens of TVE share: editing one field, the refusals on row 25, and amounts of money.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/bottom_line_message.h"
#include "console/field_editor.h"
#include "console/program_context.h"
#include "shared/typed_money.h"

namespace talvora {

// Edits a field of a TVE screen (see the console's EditFieldAt) with the program's editor. Money,
// percentages and counts are typed over: a number typed from the field's first key takes the place
// of the one shown, so that what is typed is what is meant.
inline ExitKey EditFieldAt(ProgramContext& context, const FieldPlace& place,
                           const std::string& value, const ExitKeySet& keys) {
  return EditFieldAt(context.editor, context.console, place, value, keys,
                     {.typing = NumberTyping::TYPED_OVER});
}

// A label followed by dots to the given width, so that the fields of a column line up.
std::string DottedLabel(std::string_view label, int width);

// The whole number a digits field holds; 0 for an empty one.
std::int32_t WholeNumberOf(std::string_view typed);

// An amount typed in a fee field as dollars and cents ("12.50", "5", ".75") in cents; nothing for
// a text with more than two decimals, more than one point, or above 9999.99. An empty field is 0.
std::optional<std::int32_t> CentsOfTypedAmount(std::string_view typed);

// A flag as the pool keeps it (-1 true, 0 false) from "Y" or "N", and back.
std::int32_t FlagOfAnswer(std::string_view answer);
std::string AnswerOfFlag(std::int32_t flag);

}  // namespace talvora
